#include "grammar/ClauseNotation.h"

#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QRegularExpression>
#include <QStringList>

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

QString fromTabbedText(const QString& text)
{
    QString clause = text;
    clause.remove(rlm);
    if (onlyTabsAndLineFeeds(clause))
        return QString();

    const QStringList lines = clause.split(QLatin1Char('\n'));
    const QStringList words = lines.at(0).split(QLatin1Char('\t'));
    if (lines.size() == 1)
        return QStringLiteral("(-(") + Parser::join(QStringLiteral("))(-("), words)
            + QStringLiteral("))");

    const QStringList categories = lines.at(1).split(QLatin1Char('\t'));
    QString out;
    for (int i = 0; i < words.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(' ');
        const QString category = categories.value(i);
        out += QLatin1Char('(') + (category.isEmpty() ? QStringLiteral("-") : category)
            + QLatin1Char('(') + words.at(i) + QStringLiteral("))");
    }
    for (int i = words.size(); i < categories.size(); ++i)
        out += QStringLiteral(" (") + categories.at(i) + QStringLiteral("(-))");
    return out;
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

ClauseItem readClauseItem(const QString& item)
{
    static const QRegularExpression wordItem(
        QRegularExpression::anchoredPattern(QStringLiteral("\\([^(]+\\(([^)]+)\\)\\)")));

    ClauseItem read;
    const int second = item.startsWith(QLatin1Char('(')) ? item.indexOf(QLatin1Char('('), 1) : -1;
    read.category = (second > 1 ? item.mid(1, second - 1) : item).trimmed();
    const QRegularExpressionMatch m = wordItem.match(item);
    read.word = (m.hasMatch() ? m.captured(1) : item).trimmed();
    return read;
}

QStringList clauseItems(const QString& bracketedClause)
{
    QString clause = bracketedClause;
    clause.replace(QLatin1String(") ("), QLatin1String(")\t("));
    clause.replace(QLatin1String(")("), QLatin1String(")\t("));
    return clause.split(QLatin1Char('\t'));
}
