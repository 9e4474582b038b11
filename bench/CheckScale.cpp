/*
 * Builds a temporary folder of English settings, rules, numbered clauses and expected parses, then
 * times runCheck over it. The clause shapes are parsed once each, and both the clause and its
 * expected parse are made by putting the same numbered noun into the shape, so the two files stay
 * in step line for line. The setup lies outside the timed part, and each repeat is given the same
 * folder.
 */
#include "CheckScale.h"
#include "BenchFiles.h"

#include "grammar/Parser.h"
#include "workbench/CheckCommand.h"
#include "workbench/ClauseCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace {

// Nine and ten words; the noun numbered in each so no two are the same.
const QStringList shapes {
    QStringLiteral("(Det(the)) (Adj(big)) (Adj(old)) (N(NOUN)) (V(chased)) (Det(a)) (N(cat)) "
                   "(P(into)) (Det(the)) (N(garden))"),
    QStringLiteral("(Det(the)) (Adv(very)) (Adj(small)) (N(NOUN)) (V(saw)) (Det(the)) (N(cat)) "
                   "(P(in)) (Det(the)) (N(park))"),
    QStringLiteral("(Aux(does)) (Det(the)) (N(NOUN)) (V(chase)) (Det(a)) (Adj(big)) (N(cat)) "
                   "(P(into)) (N(gardens))"),
};

} // namespace

std::vector<double> timeCheck(int clauses, int repeats, QString* summary)
{
    QTemporaryDir dir;
    benchfiles::writeFile(dir, "Quorvane.opt", benchfiles::exampleFile("Quorvane.opt"));
    const QByteArray rules = benchfiles::exampleFile("EnglishPSRs.txt");
    benchfiles::writeFile(dir, "EnglishPSRs.txt", rules);

    // Each shape parsed once; its numbered copies give the same parse.
    const QStringList ruleLines = QString::fromUtf8(rules).split(QLatin1Char('\n'));
    QStringList parses;
    Parser parser;
    for (const QString& shape : shapes)
        parses << checkClause(parser, ruleLines, false, shape).parse;

    QByteArray clauseFile = "\xC3\xAF\xC2\xBB\xC2\xBF"; // as the program writes it
    QByteArray expectedFile;
    for (int i = 0; i < clauses; ++i) {
        const QString noun = QStringLiteral("dog") + QString::number(i);
        // Clause 19, for example, takes shape 19 % 3 = 1 and the noun dog19, and since 19 % 10 is
        // 9 its expected parse is altered below.
        const int shape = i % shapes.size();
        clauseFile += QString(shapes[shape]).replace(QLatin1String("NOUN"), noun).toUtf8() + '\n';
        QString expected = QString(parses[shape]).replace(QLatin1String("NOUN"), noun);
        if (i % 10 == 9) // a VP expected where the parse has none
            expected.replace(QLatin1String("(VP"), QLatin1String("(XP"));
        expectedFile += expected.toUtf8() + '\n';
    }
    benchfiles::writeFile(dir, "EnglishClauses.txt", clauseFile);
    benchfiles::writeFile(dir, "EnglishExpected.txt", expectedFile);

    CheckParameters p;
    p.language = QStringLiteral("English");
    p.dir = dir.path();
    std::vector<double> samples;
    for (int r = 0; r < repeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        const CheckReport report = runCheck(p);
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        // Only Trouble ends the run, since the mismatches planted above are part of the input.
        if (report.exitStatus == CheckReport::Trouble)
            qFatal("the check failed: %s", qPrintable(report.errors.join(QLatin1Char('\n'))));
        // The output ends with a newline, so its last section is empty and the one before it is
        // the last line; a later repeat overwrites an earlier one's.
        if (summary)
            *summary = report.output.section(QLatin1Char('\n'), -2, -2);
    }
    return samples;
}
