// Clauses > Suggest Rules from Expected Parses…: the report and the rules as
// they would be offered, put in the rules pane as one step Undo takes back.

#include "AppFixture.h"

#include <QAction>
#include <QTextEdit>
#include <QtTest>

class TestSuggestRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void offeredAppliedAndUndone()
    {
        AppFixture f;
        // The verb phrase of the second clause is expected with its object.
        f.writeFile("EnglishPSRs.txt", "S <- NP VP\nNP <- (Det) N\nVP <- V\n");
        f.writeFile("EnglishClauses.txt",
            "(Det(the)) (N(dog)) (V(barks))\n"
            "(Det(the)) (N(dog)) (V(chased)) (Det(a)) (N(cat))\n");
        f.writeFile("EnglishExpected.txt",
            "(S(NP(Det(the))(N(dog)))(VP(V(barks))))\n"
            "(S(NP(Det(the))(N(dog)))(VP(V(chased))(NP(Det(a))(N(cat)))))\n");
        f.start();
        QTextEdit* rules = f.window->textEdit_psrs;
        const QString before = rules->toPlainText();

        const QString edited("S <- NP VP\nNP <- (Det) N\nVP <- V (NP) # from the trees");
        f.dialogs.texts << edited;
        f.window->findChild<QAction*>("actionSuggestRules")->trigger();
        QCOMPARE(f.dialogs.editOpenedOn, QStringList { "S <- NP VP\nNP <- (Det) N\nVP <- V (NP)" });
        const QString report = f.dialogs.editLabels.value(0);
        QVERIFY2(
            report.startsWith("line 3: VP <- V\n   now: VP <- V (NP)\n   makes clause 2 match"),
            qPrintable(report));
        // What the user made of the offer is what the pane holds, and saves.
        QCOMPARE(rules->toPlainText(), edited);
        QCOMPARE(QString::fromUtf8(f.readFile("EnglishPSRs.txt")).replace("\r\n", "\n"), edited);
        QCOMPARE(f.window->textEdit_parsed->toPlainText(),
            QString("(S(NP(Det(the))(N(dog)))(VP(V(barks))))"));

        rules->undo();
        QCOMPARE(rules->toPlainText(), before);
    }

    void nothingToSuggest()
    {
        AppFixture f;
        f.start();
        // The examples keep no expected parse.
        f.window->findChild<QAction*>("actionSuggestRules")->trigger();
        QCOMPARE(f.dialogs.editOpenedOn, QStringList());
        QCOMPARE(f.dialogs.shown, QStringList());
    }
};

QTEST_MAIN(TestSuggestRules)
#include "tst_suggestrules.moc"
