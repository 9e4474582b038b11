/*
 * Generates a grammar of numbered rule families, clauses whose words run through those families,
 * and the bytes of the rule, clause and settings files. Clauses and rules number their categories
 * in the same way, which is what lets the rules apply to the words.
 */
#include "StressLanguage.h"

#include <QDir>
#include <QFile>

namespace stress {
namespace {

const int clauseFamilies = 40;

QString clauseOf(const QStringList& pattern, int words)
{
    QStringList items;
    for (int i = 0; i < words; ++i) {
        // Each full pass through the pattern moves on one family, going back to 0 after 39. With
        // the ten-word pattern, word 23 is family 2, position 3, giving (V2(w23)); with a one-word
        // pattern the family changes at every word, so word 40 is R0 again.
        const int family = (i / pattern.size()) % clauseFamilies;
        items << QStringLiteral("(%1%2(w%3))").arg(pattern[i % pattern.size()]).arg(family).arg(i);
    }
    return items.join(QLatin1Char(' '));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

QStringList rules(int families)
{
    QStringList out { QStringLiteral(
        "# Stress grammar: families of five rules, every head distinct.") };
    for (int k = 0; k < families; ++k) {
        const QString n = QString::number(k);
        out << "N" + n + "P <- (D" + n + ") (A" + n + "P)* N" + n + " (P" + n + "P)*"
            << "A" + n + "P <- (R" + n + "P) A" + n //
            << "R" + n + "P <- R" + n //
            << "V" + n + "P <- V" + n + " (N" + n + "P) (P" + n + "P|R" + n + "P)*"
            << "P" + n + "P <- P" + n + " N" + n + "P";
    }
    return out;
}

QString parsingClause(int words)
{
    return clauseOf({ "D", "A", "N", "V", "D", "N", "P", "D", "N", "R" }, words);
}

QString loopingClause(int words)
{
    return clauseOf({ "R" }, words);
}

QByteArray ruleFileBytes(const QStringList& rules)
{
    return rules.join(QStringLiteral("\r\n")).toUtf8();
}

// Encoding the mark's three characters one by one gives six bytes at the start, not the usual
// three. Unlike the rule text, the last line here ends in a newline too.
QByteArray clauseFileBytes(const QStringList& clauses)
{
    // Clause files begin with the mangled byte-order mark.
    QByteArray bytes = QStringLiteral("\u00EF\u00BB\u00BF").toUtf8();
    for (const QString& clause : clauses)
        bytes += clause.toUtf8() + '\n';
    return bytes;
}

QByteArray settingsBytes(int currentClause)
{
    return "CurrentLanguage=Stress\nCurrentFolder=\nWindowRect=16,16,1280,760\n"
           "SplitterPosnVertical=306,173\nSplitterPosnHorizontal=380,878\n"
           "TerminalNodeColor=#0000ff\nOtherNodeColor=#00ff00\nLineColor=#000000\n"
           "DisplayBuild=false\nLanguage=Stress\nFontName=Times New Roman\nFontSize=18\n"
           "Keyboard=en\nRTL=false\nCurrentClause="
        + QByteArray::number(currentClause) + "\n";
}

bool writeFiles(const QString& folder)
{
    // The first failure stops the chain, and files written before it stay in the folder.
    const QDir dir(folder);
    return writeFile(dir.filePath("StressPSRs.txt"), ruleFileBytes(rules(40)))
        && writeFile(dir.filePath("StressClauses.txt"),
            clauseFileBytes({ parsingClause(40), loopingClause(60) }))
        && writeFile(dir.filePath("Quorvane.opt"), settingsBytes(0));
}

} // namespace stress
