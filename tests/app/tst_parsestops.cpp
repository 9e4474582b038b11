// A parse stopped by a limit, as the user meets it in the window: the box
// opens once for a state of the rules and the clause and never takes the
// keys typed after it; the Steps dock and the clauses overview say which
// limit stopped the parse.

#include "AppFixture.h"

#include "app/ClausesOverview.h"
#include "app/MyTextEdit.h"
#include "app/StepsView.h"
#include "workbench/OverviewModel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>

namespace {

const QString loopRules = "B <- A\nA <- B";
const QString fixedRules = "B <- A";

// 50 words and then the one that loops: the step limit stops the parse.
QString loopingClause(const QString& lastWord = "a")
{
    return QString("x\t").repeated(50) + lastWord + "\n" + QString("X\t").repeated(50) + "A";
}

// Counts the message boxes that appear on the screen.
class BoxWatch : public QObject {
public:
    QStringList shown; // "title: text"

    BoxWatch() { qApp->installEventFilter(this); }
    ~BoxWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                shown << box->windowTitle() + ": " + box->text();
        }
        return false;
    }
};

// A key as the platform delivers it: to the window that has the focus.
void typeKey(char letter)
{
    QWindow* focused = QGuiApplication::focusWindow();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key(Qt::Key_A + (letter - 'a')), Qt::NoModifier);
}

QString wordsLine(Ui_MainWindow& w)
{
    return w.textEdit_sentence->document()->firstBlock().text();
}

void showAndFocusClausePane(AppFixture& f)
{
    Ui_MainWindow& w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    w.textEdit_sentence->setFocus();
    QTextCursor cursor(w.textEdit_sentence->document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    w.textEdit_sentence->setTextCursor(cursor);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.textEdit_sentence));
}

} // namespace

class TestParseStops : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Typing on in a clause whose rules loop: every letter reaches the pane,
    // the box opens once, and the later stops are said in the status bar.
    void typingIntoALoopKeepsEveryLetter()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.textEdit_psrs->setPlainText(fixedRules);
        w.textEdit_sentence->setPlainText(loopingClause());
        showAndFocusClausePane(f);

        // The rules change while the user is in the clause pane: the box
        // opens there and then.
        BoxWatch boxes;
        w.textEdit_psrs->setPlainText(loopRules);
        QCOMPARE(f.parser->limitReached, Parser::Limit::Steps);
        QCOMPARE(boxes.shown, QStringList { "Parser: Error: Infinite loop" });

        for (char letter : QByteArray("bcdefg")) {
            QCoreApplication::processEvents();
            typeKey(letter);
        }
        QCoreApplication::processEvents();
        QCOMPARE(wordsLine(w).right(8), QString("\tabcdefg"));
        QCOMPARE(f.parser->limitReached, Parser::Limit::Steps);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.textEdit_sentence));
        QCOMPARE(w.statusbar->currentMessage(), QString("Error: Infinite loop"));
        // No box that waits for an answer was asked for.
        QVERIFY(f.dialogs.shown.isEmpty());
        // The one box is still there to be read and closed.
        const QList<QMessageBox*> open = w.findChildren<QMessageBox*>();
        QCOMPARE(open.size(), 1);
        QVERIFY(open.first()->isVisible());
        QVERIFY(!open.first()->isModal());
    }

    // A state of the rules and the clause has its box once in a session;
    // the loop made again in a new state after a parse that completed has
    // its own.
    void oneBoxPerState()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        BoxWatch boxes;
        w.textEdit_psrs->setPlainText(loopRules);
        w.textEdit_sentence->setPlainText(loopingClause("a"));
        QCOMPARE(boxes.shown.size(), 1);

        // The loop mended and made again: the same state, no second box.
        w.textEdit_psrs->setPlainText(fixedRules);
        QCOMPARE(f.parser->limitReached, Parser::Limit::None);
        w.textEdit_psrs->setPlainText(loopRules);
        QCOMPARE(f.parser->limitReached, Parser::Limit::Steps);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(w.statusbar->currentMessage(), QString("Error: Infinite loop"));

        // Another clause parsed with the mended rules, then the loop again:
        // a new state after a parse that went through.
        w.textEdit_psrs->setPlainText(fixedRules);
        w.textEdit_sentence->setPlainText(loopingClause("z"));
        QCOMPARE(f.parser->limitReached, Parser::Limit::None);
        w.textEdit_psrs->setPlainText(loopRules);
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(w.findChildren<QMessageBox*>().size(), 1);
    }

    // The dock and the overview say which limit stopped the parse, and
    // with the level limit the status bar names the limit in force.
    void viewsSayWhichLimitStopped_data()
    {
        QTest::addColumn<QString>("clause");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("status");
        QTest::newRow("step limit") << loopingClause()
                                    << "then stopped by the step limit of 7803 steps; the "
                                       "clause is left in 51 constituents."
                                    << "stopped by the step limit";
        QTest::newRow("level limit")
            << "a\nA"
            << "then stopped by the level limit of 30 levels; the clause is left as one "
               "constituent."
            << "stopped by the level limit";
    }
    void viewsSayWhichLimitStopped()
    {
        QFETCH(QString, clause);
        QFETCH(QString, summary);
        QFETCH(QString, status);
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.findChild<QAction*>("actionParseSteps")->trigger();
        w.findChild<QAction*>("actionClausesOverview")->trigger();
        w.textEdit_psrs->setPlainText(loopRules);
        w.textEdit_sentence->setPlainText(clause);

        const QString steps = w.findChild<StepsView*>()->summary->text();
        QVERIFY2(steps.endsWith(summary), qPrintable(steps));
        QVERIFY(!steps.contains("comes to one constituent"));

        auto* model = qobject_cast<OverviewModel*>(w.findChild<ClausesOverview*>()->table->model());
        QTRY_VERIFY(model->isIdle());
        const QModelIndex cell
            = model->index(w.document().currentIndex(), OverviewModel::StatusColumn);
        QCOMPARE(model->data(cell).toString(), status);
        QVERIFY(model->data(cell, Qt::ToolTipRole).toString().contains("may loop"));
    }
};

QTEST_MAIN(TestParseStops)
#include "tst_parsestops.moc"
