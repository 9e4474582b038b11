// File > Import Trees… and Edit > Copy as Bracketed Tree in the window.

#include "AppFixture.h"
#include "common/LineEnds.h"

#include "app/ImportTrees.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

QAction* action(AppFixture& f, const char* name)
{
    return f.window->findChild<QAction*>(name);
}

} // namespace

class TestImportTrees : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The trees become a new language the window turns to, each clause with
    // its tree as the expected parse.
    void importsIntoANewLanguage()
    {
        AppFixture f;
        f.start();
        f.writeFile("trees.mrg",
            "( (S (NP-SBJ (Det the) (N cat)) (VP (V sleeps) (NP (-NONE- *T*-1)))) )\n"
            "( (NP (N Mary)) (VP (V sings)) )\n");
        f.dialogs.fileAnswers << f.dir.filePath("trees.mrg");
        f.dialogs.texts << QString("Cats");
        action(f, "actionImportTrees")->trigger();

        QCOMPARE(f.window->tabWidget->tabText(2), QString("Cats"));
        QCOMPARE(f.window->tabWidget->currentIndex(), 2);
        QCOMPARE(f.opt->LanguageName, QString("Cats"));
        QCOMPARE(f.clauses->clauses,
            QStringList({ "(Det(the)) (N(cat)) (V(sleeps))", "(N(Mary)) (V(sings))" }));
        QCOMPARE(f.readFile("CatsExpected.txt"),
            QByteArray("(S(NP(Det(the))(N(cat)))(VP(V(sleeps))))\n(NP(N(Mary)))(VP(V(sings)))\n"));
        QCOMPARE(f.window->statusbar->currentMessage(),
            QString("2 clauses imported from trees.mrg into Cats, each with its tree as the "
                    "expected parse"));
        QVERIFY(f.readFile("Quorvane.opt")
                    .contains(lineEnds::written("Quorvane.opt", "Language=Cats\n")));
    }

    void refusesWithoutWriting_data()
    {
        QTest::addColumn<QByteArray>("trees");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("malformed") << QByteArray("(S (N a))\n(S the (N dog))") << "Cats"
                                   << "Import Trees: trees.mrg, line 2, column 4: the word \"the\" "
                                      "has no category of its own (S holds more than it). Nothing "
                                      "was imported.";
        QTest::newRow("a language already there")
            << QByteArray("(S (N a))") << "Arabic"
            << "Import Trees: Language Arabic is already defined. Choose a new name: the trees "
               "become a language of their own.";
    }

    void refusesWithoutWriting()
    {
        QFETCH(QByteArray, trees);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        AppFixture f;
        f.start();
        f.writeFile("trees.mrg", trees);
        f.dialogs.fileAnswers << f.dir.filePath("trees.mrg");
        f.dialogs.texts << name;
        const QByteArray arabic = f.readFile("ArabicClauses.txt");
        action(f, "actionImportTrees")->trigger();
        QVERIFY2(f.dialogs.shown.contains(shown), qPrintable(f.dialogs.shown.join('\n')));
        QCOMPARE(f.window->tabWidget->count(), 3); // English, Arabic and "+"
        QVERIFY(!QFile::exists(f.dir.filePath("CatsClauses.txt")));
        QCOMPARE(f.readFile("ArabicClauses.txt"), arabic);
        QVERIFY(!QFile::exists(f.dir.filePath("ArabicExpected.txt")));
    }

    void copiesTheTreeAsPenn()
    {
        AppFixture f;
        f.start();
        action(f, "actionCopyBracketedTree")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QString("(S (NP (Det the) (N dog)) (VP (V barks)))"));
        QCOMPARE(f.window->statusbar->currentMessage(), QString("Tree copied as a bracketed tree"));
    }
};

QTEST_MAIN(TestImportTrees)
#include "tst_importtrees.moc"
