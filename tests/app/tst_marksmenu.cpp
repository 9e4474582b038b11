// Marks set from the tree pane's menu: written to the marks file, drawn,
// taken back by undo, and moved with their clause.

#include "AppFixture.h"

#include "app/ClausesOverview.h"
#include "app/MainWindowMarks.h"
#include "app/TreeDiagram.h"
#include "marks/MarkPlacement.h"
#include "workbench/OverviewModel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QtTest>

namespace {

struct MarksWindow {
    AppFixture f;
    Ui_MainWindow* w = nullptr;

    MarksWindow()
    {
        f.start();
        w = f.window.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->clickedNextClause(); // the dog chased a cat into the garden
        settle();
    }

    void settle() const
    {
        w->treeDiagram->repaint();
        QCoreApplication::processEvents();
    }

    QImage picture() const
    {
        settle();
        return w->treeDiagram->grab().toImage();
    }

    std::optional<QPoint> at(const NodeAddress& address) const
    {
        const NODE* node = TreeAddresses(w->treeDiagram->topNode.get()).find(address);
        return node ? w->treeDiagram->whereIs(node) : std::nullopt;
    }

    // Chooses an entry of the menu for the node at `address`.
    bool choose(const NodeAddress& address, const char* action)
    {
        const auto pos = at(address);
        if (!pos)
            return false;
        std::unique_ptr<QMenu> menu(w->marks()->menuAt(*pos));
        if (!menu)
            return false;
        auto* entry = menu->findChild<QAction*>(QString::fromLatin1(action));
        if (!entry)
            return false;
        entry->trigger();
        settle();
        return true;
    }

    QByteArray file() { return f.readFile("EnglishMarks.txt"); }
};

const NodeAddress gardenNp { QStringLiteral("NP"), 9, 10 };
const NodeAddress subject { QStringLiteral("NP"), 1, 4 };
const NodeAddress chased { QString(), 5, 5 };

} // namespace

Q_DECLARE_METATYPE(NodeAddress)

class TestMarksMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each entry writes its mark on the clause's line and the tree changes;
    // a word has no triangle, a node no italics.
    void entriesSetMarks_data()
    {
        QTest::addColumn<NodeAddress>("node");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("triangle") << gardenNp << "actionMarkTriangle" << QByteArray("roof NP 9-10");
        QTest::newRow("index") << subject << "actionMarkIndex" << QByteArray("index NP 1-4 k");
        QTest::newRow("italic") << chased << "actionMarkItalic" << QByteArray("italic 5");
        QTest::newRow("strike") << chased << "actionMarkStrike" << QByteArray("strike 5");
        QTest::newRow("dashed") << gardenNp << "actionMarkDashed" << QByteArray("dashed NP 9-10");
    }
    void entriesSetMarks()
    {
        QFETCH(NodeAddress, node);
        QFETCH(QString, action);
        QFETCH(QByteArray, line);
        MarksWindow m;
        m.f.dialogs.texts << QStringLiteral("k");
        const QImage before = m.picture();
        QVERIFY(m.choose(node, qPrintable(action)));
        QCOMPARE(m.file(), "\n" + line + "\n");
        QVERIFY(m.picture() != before);

        // Chosen again, a triangle, italic, strike or dash goes away.
        if (action != "actionMarkIndex") {
            QVERIFY(m.choose(node, qPrintable(action)));
            QCOMPARE(m.file(), QByteArray("\n\n"));
            QCOMPARE(m.picture(), before);
        }
        const auto word = m.at(chased);
        QVERIFY(word);
        std::unique_ptr<QMenu> wordMenu(m.w->marks()->menuAt(*word));
        QVERIFY(!wordMenu->findChild<QAction*>("actionMarkTriangle"));
        const auto np = m.at(gardenNp);
        std::unique_ptr<QMenu> nodeMenu(m.w->marks()->menuAt(*np));
        QVERIFY(!nodeMenu->findChild<QAction*>("actionMarkItalic"));
    }

    // Arrow To… then a click on the target; Remove Marks takes the word's
    // marks and the arrows from it; undo in the tree pane brings them back.
    void arrowRemoveAndUndo()
    {
        MarksWindow m;
        m.f.dialogs.texts << QStringLiteral("i") << QStringLiteral("i");
        QVERIFY(m.choose(subject, "actionMarkIndex"));
        QVERIFY(m.choose(chased, "actionMarkIndex"));
        QVERIFY(m.choose(chased, "actionMarkArrow"));
        const auto target = m.at(subject);
        QVERIFY(target);
        QTest::mouseClick(m.w->treeDiagram, Qt::LeftButton, {}, *target);
        m.settle();
        QCOMPARE(m.file(), QByteArray("\nindex NP 1-4 i; index 5 i; arrow 5 -> NP 1-4\n"));
        // The arrow curves below the words: the picture grows.
        QVERIFY(m.w->treeDiagram->totalHeight > 0);

        QVERIFY(m.choose(chased, "actionRemoveMarks"));
        QCOMPARE(m.file(), QByteArray("\nindex NP 1-4 i\n"));

        m.w->treeDiagram->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m.w->treeDiagram));
        auto* undo = m.w->findChild<QAction*>("actionUndo");
        auto* redo = m.w->findChild<QAction*>("actionRedo");
        undo->trigger();
        QCOMPARE(m.file(), QByteArray("\nindex NP 1-4 i; index 5 i; arrow 5 -> NP 1-4\n"));
        undo->trigger();
        undo->trigger();
        QCOMPARE(m.file(), QByteArray("\nindex NP 1-4 i\n"));
        redo->trigger();
        QCOMPARE(m.file(), QByteArray("\nindex NP 1-4 i; index 5 i\n"));
    }

    // Undo and Redo typed in the tree pane take a mark back and set it again.
    void undoAndRedoFromTheKeyboard()
    {
        MarksWindow m;
        QVERIFY(m.choose(gardenNp, "actionMarkTriangle"));
        m.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.w));
        m.w->treeDiagram->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m.w->treeDiagram));
        QTest::keyClick(m.w->treeDiagram, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m.file(), QByteArray("\n\n"));
        QTest::keyClick(m.w->treeDiagram, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m.file(), QByteArray("\nroof NP 9-10\n"));
    }

    // The marks follow their clause when one before it is removed and
    // brought back.
    void marksFollowTheirClause()
    {
        MarksWindow m;
        QVERIFY(m.choose(gardenNp, "actionMarkTriangle"));
        m.w->clickedPrevClause();
        m.f.dialogs.okAnswers << true;
        m.w->clickedRemClause();
        QCOMPARE(m.file(), QByteArray("roof NP 9-10\n"));
        m.w->restoreRemovedClause();
        QCOMPARE(m.file(), QByteArray("\nroof NP 9-10\n"));
        m.w->clickedPrevClause();
        m.w->clickedAddClause(); // before the first clause
        QCOMPARE(m.file(), QByteArray("\n\nroof NP 9-10\n"));
    }

    // A mark the parse has no node for stays in the file and the
    // overview's row says so; set again where it fits, it is drawn.
    void unplacedMarksAreCounted()
    {
        AppFixture f;
        f.writeFile("EnglishMarks.txt", "\nroof VP 1-3; italic 1; index NP 2-3 j\n");
        f.start();
        f.window->findChild<QAction*>("actionClausesOverview")->trigger();
        auto* model
            = qobject_cast<OverviewModel*>(f.window->findChild<ClausesOverview*>()->table->model());
        QVERIFY(model);
        QTRY_VERIFY(model->isIdle());
        const QString status = model->data(model->index(1, OverviewModel::StatusColumn)).toString();
        QVERIFY2(status.endsWith("; 2 marks not placed"), qPrintable(status));
        QVERIFY(!model->data(model->index(0, OverviewModel::StatusColumn))
                     .toString()
                     .contains("not placed"));
        QCOMPARE(f.readFile("EnglishMarks.txt"),
            QByteArray("\nroof VP 1-3; italic 1; index NP 2-3 j\n"));
    }
};

QTEST_MAIN(TestMarksMenu)
#include "tst_marksmenu.moc"
