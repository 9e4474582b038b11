// The subcommands run in the test's own process, as the command line runs
// them: --dir names the folder they read and write, and the process stays
// where it was. A script or a program that runs them in its own process
// must not find itself moved, nor files left where it stands.

#include "cli/CommandLine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include "common/ProgramRun.h"

namespace {

CommandReport run(const QStringList& arguments)
{
    return runCommand(parseCommandLine(QStringList { "quorvane" } + arguments));
}

} // namespace

class TestSubcommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stayWhereTheyAreStarted_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %1 the folder, %2 the outputs', %3 the trees'
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<bool>("writesFolder");
        QTest::newRow("export a figure")
            << QStringList { "export", "--dir", "%1", "--clause", "1", "-o", "%2/t.svg" }
            << QStringList { "t.svg" } << false;
        QTest::newRow("export every figure")
            << QStringList { "export", "--dir", "%1", "--all", "-o", "%2/all" }
            << QStringList { "all/English-1.svg", "all/English-2.svg", "all/English-3.svg",
                   "all/English-4.svg", "all/English-5.svg", "all/English-6.svg" }
            << false;
        QTest::newRow("export bracketed trees") << QStringList { "export", "--dir", "%1",
            "--format", "penn", "--all", "-o", "%2/t.txt" }
                                                << QStringList { "t.txt" } << false;
        QTest::newRow("check") << QStringList { "check", "--dir", "%1", "--language", "English" }
                               << QStringList() << false;
        QTest::newRow("parses") << QStringList { "parses", "--dir", "%1", "--clause", "2" }
                                << QStringList() << false;
        QTest::newRow("import") << QStringList { "import", "--dir", "%1", "--language", "Cats",
            "--trees", "%3/trees.txt" }
                                << QStringList() << true;
    }

    // Run from a folder of its own, and from one removed meanwhile, which
    // the process could not go back to once it had left it.
    void stayWhereTheyAreStarted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, outputs);
        QFETCH(bool, writesFolder);
        QTemporaryDir folder;
        const QDir examples(QUORVANE_SOURCE_DIR "/examples");
        for (const QString& name : examples.entryList(QDir::Files))
            QVERIFY(QFile::copy(examples.filePath(name), folder.filePath(name)));
        QTemporaryDir out;
        QTemporaryDir given;
        QFile trees(given.filePath("trees.txt"));
        QVERIFY(trees.open(QIODevice::WriteOnly));
        trees.write("(S (NP (N cats)) (VP (V sleep)))\n");
        trees.close();
        for (QString& argument : arguments)
            argument.replace("%1", folder.path())
                .replace("%2", out.path())
                .replace("%3", given.path());
        const QString started = QDir::currentPath();

        for (const bool removed : { false, true }) {
            const auto before = folderSnapshot(folder.path());
            QTemporaryDir here;
            QVERIFY(QDir::setCurrent(here.path()));
            const QString where = QDir::currentPath();
            if (removed && !here.remove()) {
#ifdef Q_OS_WIN
                // Windows removes no folder that a program works in: there
                // is no vanished folder to start from.
                QVERIFY(QDir::setCurrent(started));
                continue;
#else
                QFAIL("the folder the run starts from could not be removed");
#endif
            }
            const CommandReport report = run(arguments);
            const QString after = QDir::currentPath();
            QVERIFY(QDir::setCurrent(started));
            QCOMPARE(report.errors, QStringList());
            QCOMPARE(report.exitStatus, 0);
            if (removed) {
                QVERIFY2(after != QDir(folder.path()).canonicalPath(), qPrintable(after));
            } else {
                QCOMPARE(after, where);
                QCOMPARE(folderSnapshot(where).keys(), QStringList());
            }
            QCOMPARE(folderSnapshot(out.path()).keys(), outputs);
            if (writesFolder)
                QVERIFY(folderSnapshot(folder.path()) != before);
            else
                QCOMPARE(folderSnapshot(folder.path()), before);
        }
    }
};

QTEST_MAIN(TestSubcommands)
#include "tst_subcommands.moc"
