/*
 * Builds two kinds of test clause of a chosen length, each with its own small grammar, and hands
 * them out as tab-separated pane text or as the contents of a language's three files. Both forms
 * start from the same word and category lists, so for one length they hold the same clause.
 */
#include "LongClause.h"

#include "StressLanguage.h"

namespace longclause {

namespace {

struct Words {
    QStringList words;
    QStringList categories;
};

Words clause(int words)
{
    Words c;
    c.words << "the"
            << "man";
    c.categories << "Det"
                 << "N";
    // The three fixed words come off before the division, so lengths round down: 10 gives (10 - 3)
    // / 3 = 2 phrases and 9 words, and anything below 6 gives the bare three words.
    for (int i = 0; i < (words - 3) / 3; ++i) {
        c.words << "in"
                << "the"
                << "house";
        c.categories << "P"
                     << "Det"
                     << "N";
    }
    c.words << "sleeps";
    c.categories << "V";
    return c;
}

QString bracketedOf(const Words& c)
{
    QString text;
    for (int i = 0; i < c.words.size(); ++i)
        text += "(" + c.categories[i] + "(" + c.words[i] + "))";
    return text;
}

} // namespace

QStringList rules()
{
    return { "S <- NP VP", "NP <- Det N (PP)", "PP <- P NP", "VP <- V" };
}

QString paneText(int words)
{
    const Words c = clause(words);
    return c.words.join('\t') + "\n" + c.categories.join('\t');
}

QString bracketed(int words)
{
    return bracketedOf(clause(words));
}

QMap<QString, QByteArray> files(int words)
{
    return { { "StressPSRs.txt", stress::ruleFileBytes(rules()) },
        { "StressClauses.txt", stress::clauseFileBytes({ bracketed(words) }) },
        { "Quorvane.opt", stress::settingsBytes(0) } };
}

QStringList loopRules()
{
    return { "B <- A", "A <- B" };
}

namespace {

Words loopClause(int words)
{
    Words c;
    // Neither loop rule mentions X, so only the final A can enter the cycle between them.
    for (int i = 0; i < words - 1; ++i) {
        c.words << "x";
        c.categories << "X";
    }
    c.words << "a";
    c.categories << "A";
    return c;
}

} // namespace

QString loopPaneText(int words)
{
    const Words c = loopClause(words);
    return c.words.join('\t') + "\n" + c.categories.join('\t');
}

QMap<QString, QByteArray> loopFiles(int words)
{
    return { { "StressPSRs.txt", stress::ruleFileBytes(loopRules()) },
        { "StressClauses.txt", stress::clauseFileBytes({ bracketedOf(loopClause(words)) }) },
        { "Quorvane.opt", stress::settingsBytes(0) } };
}

} // namespace longclause
