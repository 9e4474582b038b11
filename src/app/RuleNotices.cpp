/*
 * Keeps the underlines, the hover tips and the status bar in step with the last reading of the
 * rules. follow() stores the lines, finds their warnings and underlines them, then words a message
 * for errors, for warnings or for neither. The tips read the same stored lines and warnings later,
 * so the two must come from one reading. The last message is remembered so that it can be
 * recognised and taken back.
 */
#include "app/RuleNotices.h"

#include "app/RuleLineTips.h"
#include "document/LanguageDocument.h"
#include "grammar/Parser.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStatusBar>
#include <QTextEdit>

namespace {

// In milliseconds.
const int shownFor = 4000; // as every status bar message

} // namespace

RuleNotices::RuleNotices(
    QTextEdit& rulesPane, QStatusBar& statusBar, const LanguageDocument& language)
    : QObject(&rulesPane)
    , pane(rulesPane)
    , bar(statusBar)
    , language(language)
    , rtl([this] { return this->language.rtl(); })
{
    // No pointer is kept: the object makes itself a child of the pane, which deletes it.
    new RuleLineTips(pane, language.parser(), rtl,
        [this](const QString& lineText) { return warningsFor(lineText); });
}

QStringList RuleNotices::textsOn(int line) const
{
    QStringList texts;
    for (const RuleLineWarning& w : found.all()) {
        if (w.line == line)
            texts << w.text;
    }
    return texts;
}

// The first warned line with this text decides, so identical lines show the same sentences.
QStringList RuleNotices::warningsFor(const QString& lineText) const
{
    for (const RuleLineWarning& w : found.all()) {
        if (lines.value(w.line) == lineText)
            return textsOn(w.line);
    }
    return QStringList();
}

void RuleNotices::follow(const QStringList& readLines, const QString& readingShown)
{
    // An edit of the rules tells their warning again; a rebuild for the
    // clause does not.
    const bool edited = readLines != lines;
    // Must follow the comparison above, which needs the lines of the previous rebuild.
    lines = readLines;
    const std::vector<RuleLineWarning>& warned
        = found.find(lines, rtl(), language.parser().rulesStoppedAt);
    underline(lines);

    // Both are saved before notice and the bar change, since the branches below compare against
    // the old state.
    const QString current = bar.currentMessage();
    const QString before = notice;
    const Parser& parser = language.parser();
    if (!parser.ruleLineErrors.empty()) {
        // The reading told the last error; its line's warnings say what
        // lies behind it.
        notice = readingShown;
        // Lines count from 0 here and from 1 in the message. The bar is rewritten only while it
        // still shows the reading's own message, so another message is not overwritten.
        const int line = parser.ruleLineErrors.back().line;
        const QStringList texts = textsOn(line);
        if (!texts.isEmpty() && !readingShown.isEmpty() && current == readingShown) {
            notice = tr("Line %1: %2").arg(line + 1).arg(texts.join(QLatin1Char(' ')))
                + QLatin1Char(' ') + readingShown;
            bar.showMessage(notice, shownFor);
        }
    } else if (!warned.empty()) {
        const int line = warned.front().line;
        notice = tr("Line %1: %2").arg(line + 1).arg(textsOn(line).join(QLatin1Char(' ')));
        // An unchanged warning is not shown again after it has timed out, unless the rules were
        // edited.
        if (notice != before || edited)
            bar.showMessage(notice, shownFor);
    } else {
        notice.clear();
        // What was told of the rules is taken back once every line reads well.
        if (!current.isEmpty() && (current == before || current == readingShown))
            bar.clearMessage();
    }
}

void RuleNotices::underline(const QStringList& readLines)
{
    if (found.all().empty()) {
        if (!pane.extraSelections().isEmpty())
            pane.setExtraSelections({});
        return;
    }
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    // Lightness runs from 0 to 255; below the middle the pane counts as dark and gets the brighter
    // colour.
    const bool dark = QGuiApplication::palette().color(QPalette::Base).lightness() < 128;
    format.setUnderlineColor(dark ? QColor(0xff, 0xb0, 0x40) : QColor(0xd0, 0x70, 0x00));
    QList<QTextEdit::ExtraSelection> marks;
    // The pane's positions are the plain text's: one per character, one per line end.
    int lineStart = 0;
    int line = 0;
    // The count includes the closing paragraph end, so the last usable position is one less. A
    // mark beyond it, when the pane holds less than was read, ends the loop.
    const int end = pane.document()->characterCount() - 1;
    for (const RuleLineWarning& w : found.all()) {
        for (; line < w.line; ++line)
            lineStart += readLines.at(line).size() + 1;
        const int from = lineStart + w.from;
        if (from + w.length > end)
            break;
        QTextCursor cursor(pane.document());
        cursor.setPosition(from);
        cursor.setPosition(from + w.length, QTextCursor::KeepAnchor);
        marks.push_back({ cursor, format });
    }
    pane.setExtraSelections(marks);
}
