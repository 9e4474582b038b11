// The docks beside the panes: with either open at the window's first size
// no pane lies over another, and a restart opens those that were open when
// the window closed.

#include "AppFixture.h"
#include "common/LineEnds.h"

#include "app/ClausesOverview.h"
#include "app/StepsView.h"

#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QTextEdit>

namespace {

// Looks an action up by its object name anywhere below the window. The result is null when no
// action has that name, so the two names used here must match the object names set in the window.
QAction* entry(Ui_MainWindow& w, const char* name)
{
    return w.findChild<QAction*>(name);
}

// These object names serve twice: the tests trigger the actions by them, and the data rows list
// them, so that contains() on a row tells whether its dock should be open.
const char* const overviewEntry = "actionClausesOverview";
const char* const stepsEntry = "actionParseSteps";

// Every pane and open dock, each whole inside the window and over no other.
void checkNothingOverlaps(Ui_MainWindow& w)
{
    QList<QWidget*> parts { w.groupBox_psrs, w.groupBox_tree_diagram, w.groupBox_sentence,
        w.textEdit_parsed };
    // findChildren also returns docks that are closed. Those hold no place in the layout, so their
    // rectangles would give false overlaps.
    for (QDockWidget* dock : w.findChildren<QDockWidget*>())
        if (dock->isVisible())
            parts << dock;
    for (int i = 0; i < parts.size(); ++i) {
        // The parts can have different parents, so their own geometry() values are not comparable.
        // Mapping the top left corner to the window puts all the rectangles in one coordinate
        // system.
        const QRect a(parts[i]->mapTo(&w, QPoint()), parts[i]->size());
        QVERIFY2(w.rect().contains(a), qPrintable(parts[i]->objectName() + " outside the window"));
        // As a layout takes it: the least height set, else the widget's own.
        const int least = parts[i]->minimumHeight() > 0 ? parts[i]->minimumHeight()
                                                        : parts[i]->minimumSizeHint().height();
        QVERIFY2(parts[i]->height() >= least, qPrintable(parts[i]->objectName() + " squeezed"));
        // Starting at i + 1 compares each pair once: four panes and two docks give 15 pairs.
        // Neighbours that merely touch pass, since a QRect 100 wide from x 0 ends at 99 and the
        // next starts at 100.
        for (int j = i + 1; j < parts.size(); ++j) {
            const QRect b(parts[j]->mapTo(&w, QPoint()), parts[j]->size());
            QVERIFY2(!a.intersects(b),
                qPrintable(parts[i]->objectName() + " over " + parts[j]->objectName()));
        }
    }
}

} // namespace

class TestDocks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void panesKeepTheirRoomWithADockOpen_data()
    {
        QTest::addColumn<QStringList>("docks");
        QTest::newRow("clauses overview") << QStringList { overviewEntry };
        QTest::newRow("steps") << QStringList { stepsEntry };
        QTest::newRow("both") << QStringList { overviewEntry, stepsEntry };
        // The order of opening is a case of its own, because the second dock is fitted into a
        // layout that the first has already changed.
        QTest::newRow("both, the other way round") << QStringList { stepsEntry, overviewEntry };
    }
    void panesKeepTheirRoomWithADockOpen()
    {
        QFETCH(QStringList, docks);
        // A new folder: the window at its first size.
        AppFixture f(false);
        f.start();
        Ui_MainWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Both values are taken before any dock opens; they are what the end of the test compares
        // with.
        const QSize before = w.size();
        const QRect rules = w.groupBox_psrs->geometry();
        for (const QString& dock : docks)
            entry(w, qPrintable(dock))->trigger();
        // The comparison runs both ways: a dock in the row must appear, and one not in the row
        // must stay hidden.
        QTRY_VERIFY(w.findChild<ClausesOverview*>()->isVisible() == docks.contains(overviewEntry)
            && w.findChild<StepsView*>()->isVisible() == docks.contains(stepsEntry));
        QTest::qWait(50); // the layout settles
        checkNothingOverlaps(w);
        // A failed QVERIFY2 inside the helper returns from the helper alone, so the test has to
        // ask for the failure and stop itself.
        if (QTest::currentTestFailed())
            return;

        // Closed again, the window is as it was.
        for (const QString& dock : docks)
            entry(w, qPrintable(dock))->trigger();
        // The same actions toggle, so a second trigger closes the docks. The sizes follow through
        // later layout events, which is why both comparisons are retried.
        QTRY_COMPARE(w.size(), before);
        QTRY_COMPARE(w.groupBox_psrs->geometry(), rules);
    }

    // What is open when the window closes is open at the next start, and
    // kept with the window's place in the settings file.
    void docksReopenAfterRestart_data()
    {
        // The docks in "opened" are triggered once and those in "closedAgain" a second time;
        // "line" is the settings line expected after the close, and an empty one means that the
        // key must be missing.
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("closedAgain");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("none") << QStringList() << QStringList() << QByteArray();
        QTest::newRow("clauses overview")
            << QStringList { overviewEntry } << QStringList() << QByteArray("OpenDocks=clauses\n");
        QTest::newRow("steps") << QStringList { stepsEntry } << QStringList()
                               << QByteArray("OpenDocks=steps\n");
        QTest::newRow("both") << QStringList { overviewEntry, stepsEntry } << QStringList()
                              << QByteArray("OpenDocks=clauses,steps\n");
        QTest::newRow("one closed again before the close") << QStringList { overviewEntry,
            stepsEntry } << QStringList { overviewEntry } << QByteArray("OpenDocks=steps\n");
    }
    void docksReopenAfterRestart()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, closedAgain);
        QFETCH(QByteArray, line);
        AppFixture f;
        f.start();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        for (const QString& dock : opened)
            entry(*f.window, qPrintable(dock))->trigger();
        for (const QString& dock : closedAgain)
            entry(*f.window, qPrintable(dock))->trigger();
        QVERIFY(f.window->close());
        const QByteArray settings = f.readFile("Quorvane.opt");
        // The expected text starts with the DisplayBuild line, which pins the place of OpenDocks
        // as well as its value: it must follow directly.
        if (line.isEmpty())
            QVERIFY(!settings.contains("OpenDocks="));
        else
            QVERIFY2(settings.contains(
                         lineEnds::written("Quorvane.opt", "\nDisplayBuild=false\n" + line)),
                settings.constData());

        // The same fixture starts again in the same folder, so it reads the settings just written.
        // The window reference is bound only after this start.
        f.start();
        Ui_MainWindow& w = *f.window;
        // In the last row both docks were opened and the overview closed again, so overview is
        // false and steps is true.
        const bool overview
            = opened.contains(overviewEntry) && !closedAgain.contains(overviewEntry);
        const bool steps = opened.contains(stepsEntry) && !closedAgain.contains(stepsEntry);
        // Checked before show(), because a child of a hidden window is never visible: at this
        // point the action's checked state is what tells whether the choice was restored.
        QCOMPARE(entry(w, overviewEntry)->isChecked(), overview);
        QCOMPARE(entry(w, stepsEntry)->isChecked(), steps);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.findChild<ClausesOverview*>()->isVisible(), overview);
        QCOMPARE(w.findChild<StepsView*>()->isVisible(), steps);
        // The key must also be accepted on reading, not merely written.
        QVERIFY(f.opt->readProblems.isEmpty());
        checkNothingOverlaps(w);
    }
};

QTEST_MAIN(TestDocks)
#include "tst_docks.moc"
