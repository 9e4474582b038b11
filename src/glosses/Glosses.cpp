#include "glosses/Glosses.h"

namespace {

const QChar openQuote(0x2018);
const QChar closeQuote(0x2019);

QString cleaned(QString text)
{
    text.replace('\t', ' ').replace('\r', ' ').replace('\n', ' ');
    return text.trimmed();
}

bool isQuoted(const QString& field)
{
    return field.size() >= 2 && field.startsWith(openQuote) && field.endsWith(closeQuote);
}

bool isAbbreviationChar(QChar c)
{
    return c.isUpper() || c.isDigit();
}

bool isMorphemeBreak(QChar c)
{
    return c == '.' || c == '-' || c == '=' || c == ':' || c == '>' || c == '~';
}

// A run of capitals and digits is an abbreviation when it has two capitals
// (DEF, PL), a capital after a person's digit (3SG), or is a lone capital
// joined to another morpheme (the M of "3SG.M"); a lone capital on its own,
// as the gloss "I", is not.
bool isAbbreviation(const QString& run, bool joined)
{
    int capitals = 0;
    for (QChar c : run)
        capitals += c.isUpper() ? 1 : 0;
    return capitals >= 2 || (capitals == 1 && (run.front().isDigit() || joined));
}

} // namespace

ClauseGlosses normalizedGlosses(const QStringList& glosses, const QString& translation)
{
    ClauseGlosses result;
    for (const QString& gloss : glosses)
        result.glosses.append(cleaned(gloss));
    while (!result.glosses.isEmpty() && result.glosses.last().isEmpty())
        result.glosses.removeLast();
    result.translation = cleaned(translation);
    return result;
}

ClauseGlosses glossesFromLine(const QString& line)
{
    QString text = line;
    if (text.endsWith('\r'))
        text.chop(1);
    if (text.trimmed().isEmpty())
        return {};
    QStringList fields = text.split('\t');
    QString translation;
    if (isQuoted(fields.last()))
        translation = fields.takeLast().mid(1).chopped(1);
    return normalizedGlosses(fields, translation);
}

QString glossesLine(const ClauseGlosses& glosses)
{
    const ClauseGlosses g = normalizedGlosses(glosses.glosses, glosses.translation);
    QString line = g.glosses.join('\t');
    // A last gloss that looks like a translation is kept a gloss by an
    // empty translation after it.
    if (!g.translation.isEmpty() || (!g.glosses.isEmpty() && isQuoted(g.glosses.last())))
        line += '\t' + quotedTranslation(g.translation);
    return line;
}

QString quotedTranslation(const QString& translation)
{
    return openQuote + translation + closeQuote;
}

QVector<GlossRun> glossRuns(const QString& gloss)
{
    QVector<GlossRun> runs;
    auto append = [&runs](const QString& text, bool smallCaps) {
        if (text.isEmpty())
            return;
        if (!runs.isEmpty() && runs.last().smallCaps == smallCaps)
            runs.last().text += text;
        else
            runs.append({ text, smallCaps });
    };
    int i = 0;
    while (i < gloss.size()) {
        // A run of capitals and digits counts only as a whole word part:
        // not the "J" of "John", not the end of "McDONALD".
        const bool startsPart = i == 0 || !gloss.at(i - 1).isLetterOrNumber();
        int end = i;
        while (end < gloss.size() && isAbbreviationChar(gloss.at(end)))
            ++end;
        const bool endsPart = end == gloss.size() || !gloss.at(end).isLetterOrNumber();
        const bool joined = (i > 0 && isMorphemeBreak(gloss.at(i - 1)))
            || (end < gloss.size() && isMorphemeBreak(gloss.at(end)));
        if (end > i && startsPart && endsPart && isAbbreviation(gloss.mid(i, end - i), joined)) {
            append(gloss.mid(i, end - i), true);
            i = end;
        } else {
            const int stop = qMax(end, i + 1);
            append(gloss.mid(i, stop - i), false);
            i = stop;
        }
    }
    return runs;
}
