#include "workbench/ExpectedParseText.h"

#include "grammar/TreeText.h"
#include "workbench/ParseDifference.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>

namespace {

bool isBracket(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char(')');
}

// The text without the blanks and line ends that touch a bracket, with the
// place in the given text of each character kept.
struct Tightened {
    QString text;
    QVector<int> origin; // one more entry than text: where the end is
};

Tightened tighten(const QString& text)
{
    Tightened out;
    int i = 0;
    while (i < text.size()) {
        if (!text[i].isSpace()) {
            out.text += text[i];
            out.origin << i;
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && text[end].isSpace())
            ++end;
        const bool touchesBracket = out.text.isEmpty() || end == text.size()
            || isBracket(out.text.back()) || isBracket(text[end]);
        if (!touchesBracket) {
            // Inside a label or word: kept as given.
            for (int k = i; k < end; ++k) {
                out.text += text[k];
                out.origin << k;
            }
        }
        i = end;
    }
    out.origin << text.size();
    return out;
}

// "column 12", or "line 2, column 5" when the text has several lines.
QString placeOf(const QString& text, int index)
{
    // lastIndexOf from -1 would search from the end.
    const int lineStart = index > 0 ? text.lastIndexOf(QLatin1Char('\n'), index - 1) + 1 : 0;
    const int column = index - lineStart + 1;
    if (!text.contains(QLatin1Char('\n')))
        return QCoreApplication::translate("ExpectedParseText", "column %1").arg(column);
    const int line = text.left(index).count(QLatin1Char('\n')) + 1;
    return QCoreApplication::translate("ExpectedParseText", "line %1, column %2")
        .arg(line)
        .arg(column);
}

// One pass over both values: a word in the reason may hold a "%".
QString notWellFormed(const QString& place, const QString& reason)
{
    return QCoreApplication::translate("ExpectedParseText", "not well formed at %1: %2")
        .arg(place, reason);
}

ExpectedParseText refused(const QString& problem)
{
    ExpectedParseText result;
    result.problem = problem;
    return result;
}

QString wordsProblem(const QStringList& given, const QStringList& clause)
{
    int i = 0;
    while (i < given.size() && i < clause.size() && given[i] == clause[i])
        ++i;
    if (i < given.size() && i < clause.size())
        return QCoreApplication::translate(
            "ExpectedParseText", "word %1 is \"%2\", the clause has \"%3\"")
            .arg(i + 1)
            .arg(given[i], clause[i]);
    if (i < clause.size())
        return QCoreApplication::translate(
            "ExpectedParseText", "the parse ends after word %1; the clause goes on with \"%2\"")
            .arg(i)
            .arg(clause[i]);
    if (i < given.size())
        // Singular and plural whole, so each language words the count its own way.
        return (clause.size() == 1 ? QCoreApplication::translate(
                    "ExpectedParseText", "word %1 \"%2\" is not in the clause, which has %3 word")
                                   : QCoreApplication::translate("ExpectedParseText",
                                       "word %1 \"%2\" is not in the clause, which has %3 words"))
            .arg(i + 1)
            .arg(given[i])
            .arg(clause.size());
    return QString();
}

// Each word stands alone under a category of its own, as in (N(dog)).
QString wordWithoutCategory(const QString& tight)
{
    int word = 0;
    for (int i = 0; i < tight.size(); ++i) {
        if (tight[i] != QLatin1Char('('))
            continue;
        int end = i + 1;
        while (end < tight.size() && !isBracket(tight[end]))
            ++end;
        if (end >= tight.size() || tight[end] != QLatin1Char(')'))
            continue; // a phrase: its label runs up to its first daughter
        ++word;
        const bool underItsCategory = i > 0 && !isBracket(tight[i - 1]) && end + 1 < tight.size()
            && tight[end + 1] == QLatin1Char(')');
        if (!underItsCategory)
            return QCoreApplication::translate(
                "ExpectedParseText", "word %1 \"%2\" has no category of its own over it")
                .arg(word)
                .arg(tight.mid(i + 1, end - i - 1));
    }
    return QString();
}

// The parser's notation has a word alone in its brackets, "(dog)", or a label
// right against its first daughter, "NP(": Penn has neither.
bool isOwnNotation(const QString& text, const QString& tight)
{
    static const QRegularExpression loneWord(QStringLiteral("\\([^()\\s]+\\)"));
    static const QRegularExpression labelAgainstDaughter(QStringLiteral("[^()\\s]\\("));
    if (text.trimmed().startsWith(QLatin1Char('[')))
        return false;
    return tight.contains(loneWord) || text.contains(labelAgainstDaughter);
}

// A tree in Penn or square brackets, as papers and treebanks write it. Its
// labels are the grammar's own, so none is stripped.
ExpectedParseText readOtherNotation(const QString& text, const QStringList& clauseWords)
{
    TreeTextOptions options;
    options.keepLabels = true;
    const ClauseTreeRead read = readClauseTree(text, options);
    if (read.error.isError()) {
        const QString place = text.contains(QLatin1Char('\n'))
            ? QCoreApplication::translate("ExpectedParseText", "line %1, column %2")
                  .arg(read.error.line)
                  .arg(read.error.column)
            : QCoreApplication::translate("ExpectedParseText", "column %1").arg(read.error.column);
        return refused(notWellFormed(place, read.error.reason));
    }
    const QString words = wordsProblem(read.tree.words(), clauseWords);
    if (!words.isEmpty())
        return refused(words);
    ExpectedParseText result;
    result.parse = parseNotation(read.tree);
    return result;
}

} // namespace

ExpectedParseText readExpectedParseText(const QString& text, const QStringList& clauseWords)
{
    const Tightened tight = tighten(text);
    if (tight.text.isEmpty())
        return refused(QCoreApplication::translate("ExpectedParseText", "no parse was given"));
    if (!isOwnNotation(text, tight.text))
        return readOtherNotation(text, clauseWords);
    const ReadParse read = readBracketedParse(tight.text);
    if (!read.ok)
        return refused(notWellFormed(
            placeOf(text, tight.origin.value(read.errorAt, text.size())), read.error));
    for (int i = 0; i + 1 < tight.text.size(); ++i) {
        if (tight.text[i] == QLatin1Char('(') && isBracket(tight.text[i + 1]))
            return refused(notWellFormed(placeOf(text, tight.origin[i]),
                QCoreApplication::translate(
                    "ExpectedParseText", "a bracket without a label or word")));
    }
    const QString alone = wordWithoutCategory(tight.text);
    if (!alone.isEmpty())
        return refused(alone);
    const QString words = wordsProblem(read.words, clauseWords);
    if (!words.isEmpty())
        return refused(words);
    ExpectedParseText result;
    result.parse = tight.text;
    return result;
}
