// The steps view in the window: closed at start, the same trace and files
// with it open, steps that follow every edit, a rule's line selected from
// its step, a step's constituents drawn and the final tree back; and the
// help shown over a red rule line.

#include "AppFixture.h"

#include "app/MyTextEdit.h"
#include "app/RuleLineTips.h"
#include "app/StepsView.h"
#include "app/TreeDiagram.h"
#include "grammar/RuleHelp.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>

namespace {

StepsView* dockOf(AppFixture& f)
{
    return f.window->findChild<StepsView*>();
}

void openSteps(AppFixture& f)
{
    f.window->findChild<QAction*>("actionParseSteps")->trigger();
    QVERIFY(!dockOf(f)->isHidden());
}

QStringList column(QTableWidget* table, int column)
{
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r)
        cells << table->item(r, column)->text();
    return cells;
}

const QString workedRules = "NP <- (Det) N\nVP <- V (NP)\nS <- NP VP";
const QString workedClause = "the\tdog\tsaw\tthe\tcat\nDet\tN\tV\tDet\tN";

// The window shown with the steps of the worked example listed.
void showWorkedExample(AppFixture& f)
{
    f.start();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    openSteps(f);
    f.window->textEdit_psrs->setPlainText(workedRules);
    f.window->textEdit_sentence->setPlainText(workedClause);
    QCOMPARE(dockOf(f)->table->rowCount(), 5);
}

// What one action leaves behind, with or without the view open.
struct Outcome {
    QString trace;
    QMap<QString, int> writes;
    QByteArray rules, clauses, settings;
};

Outcome runAction(const QString& what, bool steps)
{
    AppFixture f;
    f.start();
    if (steps)
        openSteps(f);
    f.resetCounts();
    Ui_MainWindow& w = *f.window;
    if (what == "rules")
        QTest::keyClicks(w.textEdit_psrs, "X");
    else if (what == "clause")
        QTest::keyClicks(w.textEdit_sentence, "X");
    else if (what == "next")
        w.pushButton_nextClause->click();
    return Outcome { f.capture.text(), f.store.writes, f.readFile("EnglishPSRs.txt"),
        f.readFile("EnglishClauses.txt"), f.readFile("Quorvane.opt") };
}

} // namespace

class TestStepsView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void closedAtStartAndLayoutKept()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        StepsView* dock = dockOf(f);
        QVERIFY(dock->isHidden());
        QVERIFY(!f.parser->observer);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect central = w.centralwidget->geometry();
        const QSize size = w.size();

        openSteps(f);
        QVERIFY(f.parser->observer);
        QTRY_VERIFY(dock->isVisible());
        QTRY_VERIFY(w.centralwidget->width() < central.width());
        dock->close();
        QVERIFY(!w.findChild<QAction*>("actionParseSteps")->isChecked());
        QVERIFY(!f.parser->observer);
        QTRY_COMPARE(w.centralwidget->geometry(), central);
        QCOMPARE(w.size(), size);
    }

    // Watching the parse writes no file and no trace of its own.
    void sameTraceAndFilesWithTheView_data()
    {
        QTest::addColumn<QString>("action");
        for (const char* a : { "rules", "clause", "next" })
            QTest::newRow(a) << QString(a);
    }
    void sameTraceAndFilesWithTheView()
    {
        QFETCH(QString, action);
        const Outcome without = runAction(action, false);
        const Outcome with = runAction(action, true);
        QVERIFY(!without.trace.isEmpty());
        QCOMPARE(with.trace, without.trace);
        QCOMPARE(with.writes, without.writes);
        QCOMPARE(with.rules, without.rules);
        QCOMPARE(with.clauses, without.clauses);
        QCOMPARE(with.settings, without.settings);
    }

    void stepsFollowEdits()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        openSteps(f);
        StepsView* dock = dockOf(f);
        w.textEdit_psrs->setPlainText(workedRules);
        w.textEdit_sentence->setPlainText(workedClause);
        QCOMPARE(column(dock->table, StepsView::RuleColumn),
            QStringList({ "1: NP <- (Det) N", "2: VP <- V (NP)", "3: S <- NP VP",
                "1: NP <- (Det) N", "2: VP <- V (NP)" }));
        QCOMPARE(column(dock->table, StepsView::PassColumn),
            QStringList({ "head-driven", "head-driven", "head-driven", "head-driven",
                "forward attachment" }));
        QCOMPARE(dock->table->item(2, StepsView::JoinedColumn)->text(),
            QString("(NP(Det(the))(N(dog))) (VP(V(saw)))  \u2192  S"));
        QVERIFY(dock->whyNot->toPlainText().isEmpty());

        // Without the rule for S the clause ends in two constituents.
        QTextCursor cursor(w.textEdit_psrs->document()->findBlockByNumber(2));
        cursor.select(QTextCursor::BlockUnderCursor);
        w.textEdit_psrs->setTextCursor(cursor);
        QTest::keyClick(w.textEdit_psrs, Qt::Key_Delete);
        QCOMPARE(dock->table->rowCount(), 4);
        QCOMPARE(dock->summary->text(), QString("4 steps; the clause ends in 2 constituents."));
        QCOMPARE(dock->whyNot->toPlainText(),
            QString("No rule has its head among the final constituents."));

        // A rule that needs a noun phrase right after the verb.
        w.textEdit_psrs->setPlainText("VP <- V NP");
        QCOMPARE(dock->table->rowCount(), 0);
        QCOMPARE(dock->whyNot->toPlainText(),
            QString("Line 1, \u201cVP <- V NP\u201d, did not combine at V (constituent 3): after "
                    "V it needs NP, but finds Det there."));
    }

    // A clause-final preposition projects its phrase alone: the parse is
    // complete, and the view says what the phrase lacks; an edit that gives
    // it its noun phrase takes the sentence away.
    void completeButLacking()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        openSteps(f);
        StepsView* dock = dockOf(f);
        w.textEdit_psrs->setPlainText("NP <- (Det) N\nVP <- V (NP) (PP)\nS <- NP VP\nPP <- P NP");
        w.textEdit_sentence->setPlainText("he\twalked\tinto\nN\tV\tP");
        QCOMPARE(w.textEdit_parsed->toPlainText(),
            QString("(S(NP(N(he)))(VP(V(walked))(PP(P(into)))))"));
        QCOMPARE(dock->summary->text(), QString("5 steps; the clause comes to one constituent."));
        QCOMPARE(dock->whyNot->toPlainText(),
            QString("The clause is complete, but PP over \"into\" lacks the NP its rule, line 4, "
                    "requires."));

        w.textEdit_sentence->setPlainText("he\twalked\tinto\tit\nN\tV\tP\tN");
        QCOMPARE(w.textEdit_parsed->toPlainText(),
            QString("(S(NP(N(he)))(VP(V(walked))(PP(P(into))(NP(N(it))))))"));
        QCOMPARE(dock->whyNot->toPlainText(), QString());
    }

    void stepsDrawnAndRuleLineSelected()
    {
        AppFixture f;
        showWorkedExample(f);
        Ui_MainWindow& w = *f.window;
        StepsView* dock = dockOf(f);
        QCOMPARE(w.treeDiagram->topNode->child.size(), size_t(1));

        // Clicking the rule of step 3 selects its line and draws that step.
        QTableWidget* table = dock->table;
        const auto clickRuleOf = [table](int row) {
            QTableWidgetItem* rule = table->item(row, StepsView::RuleColumn);
            table->scrollToItem(rule);
            QTest::mouseClick(
                table->viewport(), Qt::LeftButton, {}, table->visualItemRect(rule).center());
        };
        clickRuleOf(2);
        QCOMPARE(w.textEdit_psrs->textCursor().selectedText(), QString("S <- NP VP"));
        QCOMPARE(w.textEdit_psrs->textCursor().block().blockNumber(), 2);
        QCOMPARE(dock->shownStep(), 2);
        // After step 3: S, then the Det and N of "the cat" side by side.
        QCOMPARE(w.treeDiagram->topNode->child.size(), size_t(3));
        QCOMPARE(w.treeDiagram->topNode->child[0]->str, QString("S"));
        QCOMPARE(w.groupBox_tree_diagram->title(), QString("Tree Diagram: after step 3 of 5"));

        // Up and Down move through the steps.
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Up);
        QCOMPARE(dock->shownStep(), 1);
        QCOMPARE(w.treeDiagram->topNode->child.size(), size_t(4)); // NP VP Det N
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(dock->shownStep(), 3);
        QCOMPARE(w.treeDiagram->topNode->child.size(), size_t(2)); // S NP

        // The control returns to the final tree.
        dock->finalTree->click();
        QCOMPARE(dock->shownStep(), -1);
        QCOMPARE(w.treeDiagram->topNode->child.size(), size_t(1));
        QCOMPARE(w.groupBox_tree_diagram->title(), QString("Tree Diagram"));

        // An edit while a step is shown draws the new final tree.
        clickRuleOf(2);
        QCOMPARE(w.treeDiagram->topNode->child.size(), size_t(3));
        QTest::keyClicks(w.textEdit_sentence, "s");
        QCOMPARE(dock->shownStep(), -1);
        QCOMPARE(w.treeDiagram->topNode->child.size(), size_t(1));
        QCOMPARE(w.groupBox_tree_diagram->title(), QString("Tree Diagram"));
    }

    // A line inserted above the rules moves every rule down: the list quotes
    // each rule at its new line, and clicking a step selects that line. An
    // edit of a rule's text shows in its steps too.
    void stepsFollowALineInsertedAbove()
    {
        AppFixture f;
        showWorkedExample(f);
        Ui_MainWindow& w = *f.window;
        StepsView* dock = dockOf(f);

        w.textEdit_psrs->setFocus();
        w.textEdit_psrs->moveCursor(QTextCursor::Start);
        QTest::keyClick(w.textEdit_psrs, Qt::Key_Return);
        QTest::keyClick(w.textEdit_psrs, Qt::Key_Up);
        QTest::keyClicks(w.textEdit_psrs, "# phrases");
        QCOMPARE(column(dock->table, StepsView::RuleColumn),
            QStringList({ "2: NP <- (Det) N", "3: VP <- V (NP)", "4: S <- NP VP",
                "2: NP <- (Det) N", "3: VP <- V (NP)" }));

        QTableWidget* table = dock->table;
        QTableWidgetItem* rule = table->item(2, StepsView::RuleColumn);
        QTest::mouseClick(
            table->viewport(), Qt::LeftButton, {}, table->visualItemRect(rule).center());
        QCOMPARE(w.textEdit_psrs->textCursor().selectedText(), QString("S <- NP VP"));
        QCOMPARE(w.textEdit_psrs->textCursor().block().blockNumber(), 3);

        w.textEdit_psrs->moveCursor(QTextCursor::EndOfBlock);
        QTest::keyClicks(w.textEdit_psrs, " # clause");
        QCOMPARE(table->item(2, StepsView::RuleColumn)->text(), QString("4: S <- NP VP # clause"));
    }

    // The status bar takes a rule's error back once the line is mended; a
    // message of another kind stays.
    void statusBarFollowsTheMendedRule()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.textEdit_psrs->setPlainText("NP <- (Det) N\nVP \u2192 V NP");
        QCOMPARE(
            w.statusbar->currentMessage(), QString("Invalid PSR VP \u2192 V NP missing arrow."));
        QTextCursor arrow(w.textEdit_psrs->document()->findBlockByNumber(1));
        arrow.setPosition(arrow.position() + 3);
        arrow.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        w.textEdit_psrs->setTextCursor(arrow);
        QTest::keyClicks(w.textEdit_psrs, "<");
        QCOMPARE(w.statusbar->currentMessage(), QString("Invalid PSR VP < V NP missing arrow."));
        QTest::keyClicks(w.textEdit_psrs, "-");
        QVERIFY(f.parser->PSRErrors.isEmpty());
        QCOMPARE(w.statusbar->currentMessage(), QString());

        w.statusBarMsg("Zoom 150 %");
        QTest::keyClicks(w.textEdit_psrs, " ");
        QCOMPARE(w.statusbar->currentMessage(), QString("Zoom 150 %"));
    }

    // Hovering a red line gives its help; the status bar keeps its text.
    void helpOverRedRuleLine()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.textEdit_psrs->setPlainText("NP <- (Det) N\nVP \u2192 V NP");
        QCOMPARE(
            w.statusbar->currentMessage(), QString("Invalid PSR VP \u2192 V NP missing arrow."));
        auto* tips = w.findChild<RuleLineTips*>();
        QVERIFY(tips);
        QAbstractTextDocumentLayout* layout = w.textEdit_psrs->document()->documentLayout();
        const auto pointOver = [&](int line) {
            const QRectF r
                = layout->blockBoundingRect(w.textEdit_psrs->document()->findBlockByNumber(line));
            return QPoint(int(r.left()) + 8, int(r.center().y()));
        };
        QCOMPARE(tips->helpAt(pointOver(1)),
            ruleLineHelp(f.parser->ruleLineErrors.front(),
                w.textEdit_psrs->toPlainText().split('\n'), false));
        QVERIFY(tips->helpAt(pointOver(1)).startsWith("The arrow \u2192 is one character"));
        QCOMPARE(tips->helpAt(pointOver(0)), QString());
    }
};

QTEST_MAIN(TestStepsView)
#include "tst_stepsview.moc"
