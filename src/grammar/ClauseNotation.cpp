#include "grammar/ClauseNotation.h"

#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QRegularExpression>
#include <QStringList>
#include <QThreadStorage>

#include <algorithm>
#include <vector>

namespace {

const QChar rlm(0x200F);

bool onlyTabsAndLineFeeds(const QString& text)
{
    for (QChar c : text) {
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            return false;
    }
    return true;
}

} // namespace

namespace {

QString bracketedOfTabbed(const QString& text)
{
    QString clause = text;
    clause.remove(rlm);
    // The glosses and translation below are not part of the clause.
    const QStringList lines = clause.split(QLatin1Char('\n')).mid(0, bracketedClauseLines);
    if (onlyTabsAndLineFeeds(lines.join(QLatin1Char('\n'))))
        return QString();

    const QStringList words = lines.at(0).split(QLatin1Char('\t'));
    if (lines.size() == 1)
        return QStringLiteral("(-(") + Parser::join(QStringLiteral("))(-("), words)
            + QStringLiteral("))");

    const QStringList categories = lines.at(1).split(QLatin1Char('\t'));
    QString out;
    out.reserve(clause.size() + 6 * std::max(words.size(), categories.size()));
    for (int i = 0; i < words.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(' ');
        out += QLatin1Char('(');
        if (i < categories.size() && !categories.at(i).isEmpty())
            out += categories.at(i);
        else
            out += QLatin1Char('-');
        out += QLatin1Char('(');
        out += words.at(i);
        out += QLatin1String("))");
    }
    for (int i = words.size(); i < categories.size(); ++i) {
        out += QLatin1String(" (");
        out += categories.at(i);
        out += QLatin1String("(-))");
    }
    return out;
}

// Every rebuild reads the clause pane again, and most find it as the last
// one did: the rules pane was typed in, or the rebuild is the one nested in
// another. Kept per thread, as workers read clauses too; in Qt's storage
// rather than thread_local, whose destructors the Windows toolchain runs at
// a worker's end after its thread's storage is gone.
struct LastClause {
    bool valid = false;
    QString in;
    QString out;
    std::vector<ClauseItem> items;
};

LastClause& lastTabbed()
{
    static QThreadStorage<LastClause> last;
    return last.localData();
}

LastClause& lastBracketed()
{
    static QThreadStorage<LastClause> last;
    return last.localData();
}

} // namespace

QString fromTabbedText(const QString& text)
{
    LastClause& last = lastTabbed();
    if (!last.valid || last.in != text) {
        last.out = bracketedOfTabbed(text);
        last.in = text;
        last.valid = true;
    }
    return last.out;
}

bool holdsTextBeyondClauseLines(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = tabbedClauseLines; i < lines.size(); ++i) {
        for (QChar c : lines.at(i)) {
            if (!c.isSpace() && c != rlm)
                return true;
        }
    }
    return false;
}

QString toTabbedText(const QString& text, bool rtl,
    const std::function<void(const QString& title, const QString& text)>& msg)
{
    if (text.isEmpty())
        return QStringLiteral("\n\n");
    trace::write(QStringLiteral("toTabbedText ") + text + QLatin1Char('\n'));

    QString clause = text;
    // Order matters: items two blanks or a line feed apart stay one piece.
    clause.replace(QLatin1String(") ("), QLatin1String(")("));
    clause.replace(QLatin1String(")("), QLatin1String(")\t("));
    clause.remove(QLatin1Char('\n'));

    static const QRegularExpression leading(QStringLiteral("^\\s*\\(+"));
    static const QRegularExpression trailing(QStringLiteral("\\)+\\s*$"));

    QString wordsLine;
    QString categoriesLine;
    const QStringList pieces = clause.split(QLatin1Char('\t'));
    for (int i = 0; i < pieces.size(); ++i) {
        QString piece = pieces.at(i);
        if (QString(piece).remove(rlm).isEmpty())
            continue;
        const QString separator = i > 0 ? QStringLiteral("\t") : QString();
        if (piece == QLatin1String("(())")) {
            wordsLine += separator;
            categoriesLine += separator;
            continue;
        }
        piece.remove(leading);
        piece.remove(trailing);
        piece.replace(QLatin1Char('('), QLatin1Char('\t'));
        trace::write(QStringLiteral("Word ") + piece + QLatin1Char('\n'));
        const QStringList parts = piece.split(QLatin1Char('\t'));
        if (parts.size() == 2) {
            categoriesLine += separator + parts.at(0);
            wordsLine += separator + parts.at(1);
        } else {
            const QString error = QStringLiteral("Error: failed to convert ") + piece
                + QStringLiteral(" to tabbed text");
            trace::write(QStringLiteral("toTabbedText ") + error + QLatin1Char('\n'));
            if (msg)
                msg(QStringLiteral("toTabbedText"), error);
        }
    }

    const QString mark = rtl ? QString(rlm) : QString();
    return mark + wordsLine + QLatin1Char('\n') + mark + categoriesLine;
}

namespace {

// Where the word of "(category(word))" starts and how long it is: an opening
// bracket, one or more characters none of them an opening bracket, an
// opening bracket, one or more characters none of them a closing bracket, and
// exactly two closing brackets at the very end. False for anything else, and
// for text that is not valid UTF-16, which a regular expression refuses.
bool wordOfItem(const QString& item, int* start, int* length)
{
    const int n = item.size();
    if (n < 6 || item.at(0) != QLatin1Char('(') || !item.isValidUtf16())
        return false;
    const int second = item.indexOf(QLatin1Char('('), 1);
    if (second < 2)
        return false;
    const int close = item.indexOf(QLatin1Char(')'), second + 1);
    if (close < second + 2 || close != n - 2 || item.at(n - 1) != QLatin1Char(')'))
        return false;
    *start = second + 1;
    *length = close - *start;
    return true;
}

} // namespace

ClauseItem readClauseItem(const QString& item)
{
    ClauseItem read;
    const int second = item.startsWith(QLatin1Char('(')) ? item.indexOf(QLatin1Char('('), 1) : -1;
    read.category = (second > 1 ? item.mid(1, second - 1) : item).trimmed();
    int start = 0;
    int length = 0;
    read.word = (wordOfItem(item, &start, &length) ? item.mid(start, length) : item).trimmed();
    return read;
}

QStringList clauseItems(const QString& bracketedClause)
{
    QString clause = bracketedClause;
    clause.replace(QLatin1String(") ("), QLatin1String(")\t("));
    clause.replace(QLatin1String(")("), QLatin1String(")\t("));
    return clause.split(QLatin1Char('\t'));
}

const std::vector<ClauseItem>& readClauseItems(const QString& bracketedClause)
{
    LastClause& last = lastBracketed();
    if (!last.valid || last.in != bracketedClause) {
        last.items.clear();
        for (const QString& item : clauseItems(bracketedClause))
            last.items.push_back(readClauseItem(item));
        last.in = bracketedClause;
        last.valid = true;
    }
    return last.items;
}
