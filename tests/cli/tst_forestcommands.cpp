// quorvane parses and suggest-rules, run in the test's process over folders of
// their own.

#include "cli/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks the parses and suggest-rules commands by calling the command-line code directly and
// comparing the whole report: errors, exit status and output text. Each test writes a folder for
// one small language with writeLanguage, names it to the command with --dir, and hands the
// arguments to run, which puts the program's name before them as a command line has it. The _data
// slots supply the rows for the tests of the same name, so a column and its QFETCH must agree in
// name and type.
CommandReport run(const QStringList& arguments)
{
    return runCommand(parseCommandLine(QStringList { "quorvane" } + arguments));
}

// A folder with one language, Toy, of these rules and clauses.
void writeLanguage(const QString& folder, const QString& rules, const QString& clauses,
    const QByteArray& expected = QByteArray())
{
    // A failed QVERIFY in here returns from the lambda alone, so the failure is recorded while
    // writeLanguage goes on. The file closes as the lambda ends, before a command reads it.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    QFile settings(QUORVANE_SOURCE_DIR "/examples/Quorvane.opt");
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QByteArray opt = settings.readAll();
    // The settings must name the language by the same word that begins the file names below.
    opt.replace("English", "Toy");
    write("Quorvane.opt", opt);
    write("ToyPSRs.txt", rules.toUtf8());
    write("ToyClauses.txt", clauses.toUtf8());
    // With nothing expected the file is not made at all, rather than made empty.
    if (!expected.isEmpty())
        write("ToyExpected.txt", expected);
}

} // namespace

class TestForestCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lists_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("clause");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");

        // A PP may hang under NP or under VP, so "with glasses" has two places in the clause
        // below: NP over "the man with glasses", or VP over "saw", "the man" and the PP.
        const QString attachment
            = "S <- NP VP\nNP <- (Det) N (PP)*\nVP <- V NP (PP)*\nPP <- P NP\n";
        const QString saw = "(N(we))(V(saw))(Det(the))(N(man))(P(with))(N(glasses))\n";
        QTest::newRow("two attachments, the rules' own first")
            << attachment << saw << QStringList()
            << "# Toy clause 1: 2 trees the rules allow; the rules' parse is tree 1\n"
               "(S (NP (N we)) (VP (V saw) (NP (Det the) (N man) (PP (P with) (NP (N "
               "glasses))))))\n"
               "(S (NP (N we)) (VP (V saw) (NP (Det the) (N man)) (PP (P with) (NP (N "
               "glasses)))))\n";
        // The limit cuts the list, not the count: the first line still says 2 trees, and a second
        // tells which were listed.
        QTest::newRow("a limit, in square brackets")
            << attachment << saw << QStringList { "--limit", "1", "--format", "brackets" }
            << "# Toy clause 1: 2 trees the rules allow; the rules' parse is tree 1\n"
               "# trees 1 to 1 of 2; --limit lists more\n"
               "[S [NP [N we]] [VP [V saw] [NP [Det the] [N man] [PP [P with] [NP [N "
               "glasses]]]]]]\n";
        // The head projects its PP without the NP its rule requires.
        QTest::newRow("the rules' parse not among them")
            << "S <- NP VP\nVP <- V (PP)\nPP <- P NP\nNP <- N\n"
            << "(N(she))(V(went))(P(into))\n"
            << QStringList()
            << "# Toy clause 1: no tree the rules allow under S; the rules' parse is not among "
               "them\n";
        // A over B over A over B can go on for ever above x, so there is no count to give. The one
        // tree without a repeat, A over B over x, is still listed.
        QTest::newRow("a loop of single daughters")
            << "S <- Z A\nA <- B\nB <- A\n"
            << "(Z(z))(B(x))\n"
            << QStringList { "--limit", "1" }
            << "# Toy clause 1: infinitely many trees the rules allow (A <- B <- A loops); the "
               "rules' parse is not one tree\n"
               "# listed: the trees that do not go round the loop\n"
               "# trees 1 to 1 of infinitely many; --limit lists more\n"
               "(S (Z z) (A (B x)))\n";
    }
    void lists()
    {
        QFETCH(QString, rules);
        QFETCH(QString, clause);
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QTemporaryDir folder;
        writeLanguage(folder.path(), rules, clause);
        const CommandReport report = run(
            QStringList { "parses", "--dir", folder.path(), "--language", "Toy" } + arguments);
        // Errors are compared before the status, so a failure shows the message.
        QCOMPARE(report.errors, QStringList());
        QCOMPARE(report.exitStatus, 0);
        QCOMPARE(report.output, output);
    }

    void mistakes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("error");
        // The status is 1 for a clause the language does not have and 2 for an option value that
        // cannot be used.
        QTest::newRow("clause out of range")
            << QStringList { "--clause", "9" } << 1 << "clause 9 is out of range: Toy has 1 clause";
        QTest::newRow("unknown format") << QStringList { "--format", "xml" } << 2
                                        << "--format is penn or brackets, not \"xml\"";
        QTest::newRow("negative limit") << QStringList { "--limit", "-1" } << 2
                                        << "--limit wants a whole number from 0 on, not \"-1\"";
    }
    void mistakes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitStatus);
        QFETCH(QString, error);
        QTemporaryDir folder;
        // The folder itself is in order, so the row's argument is the sole mistake.
        writeLanguage(folder.path(), "NP <- N\n", "(N(cats))\n");
        const CommandReport report = run(
            QStringList { "parses", "--dir", folder.path(), "--language", "Toy" } + arguments);
        QCOMPARE(report.exitStatus, exitStatus);
        QCOMPARE(report.errors, QStringList { error });
        QCOMPARE(report.output, QString());
    }

    // The report names the rule line to change and the clause it fixes; the
    // rules it prints read as the report says.
    void suggestsRules()
    {
        QTemporaryDir folder;
        // Line n of the expected file belongs to clause n. Its empty first line leaves clause 1
        // without an expected tree, hence "1 of 1" in the report. Clause 2 has an object, which VP
        // <- V cannot take.
        writeLanguage(folder.path(), "S <- NP VP\nNP <- N\nVP <- V\n",
            "(N(dogs))(V(bark))\n(N(dogs))(V(chase))(N(cats))\n",
            "\n(S(NP(N(dogs)))(VP(V(chase))(NP(N(cats)))))\n");
        const CommandReport report
            = run({ "suggest-rules", "--dir", folder.path(), "--language", "Toy", "--rules" });
        QCOMPARE(report.errors, QStringList());
        QCOMPARE(report.exitStatus, 0);
        QCOMPARE(report.output,
            QStringLiteral("line 3: VP <- V\n"
                           "   now: VP <- V NP\n"
                           "   makes clause 2 match\n"
                           "With the suggested rules 1 of 1 expected trees are allowed, and the "
                           "program's parser gives 1 of them (now 0).\n"
                           "\n"
                           "S <- NP VP\nNP <- N\nVP <- V NP\n"));
    }
};

QTEST_GUILESS_MAIN(TestForestCommands)
#include "tst_forestcommands.moc"
