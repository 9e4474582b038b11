// The tree pane from the keyboard: the arrow keys walk its nodes, a screen
// reader hears the node reached, Shift+F10 or the menu key opens the marks'
// menu for it, an arrow's head is picked with the keys, and the ring that
// shows it stays off every copy.

#include "AppFixture.h"

#include "app/ArrowHeadPicking.h"
#include "app/MainWindowMarks.h"
#include "app/TreeDiagram.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>

namespace {

struct KeyboardWindow {
    AppFixture f;
    Ui_MainWindow* w = nullptr;

    explicit KeyboardWindow(bool rtl = false, const QByteArray& marks = QByteArray())
    {
        if (!marks.isEmpty())
            f.writeFile("EnglishMarks.txt", marks);
        f.start(); // the dog barks
        w = f.window.get();
        if (rtl)
            w->checkboxRTL->setChecked(true);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();
    }

    void settle() const
    {
        w->treeDiagram->repaint();
        QCoreApplication::processEvents();
    }

    void focusTree() const
    {
        w->treeDiagram->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->treeDiagram));
        settle();
    }

    // "L", "R", "U" and "D" are the arrow keys.
    void press(const QString& keys) const
    {
        for (const QChar key : keys) {
            const Qt::Key arrow = key == 'L' ? Qt::Key_Left
                : key == 'R'                 ? Qt::Key_Right
                : key == 'U'                 ? Qt::Key_Up
                                             : Qt::Key_Down;
            QTest::keyClick(w->treeDiagram, arrow);
        }
        settle();
    }

    // Shift+F10, then "Arrow To…" chosen in the menu with the keys.
    bool arrowFromKeyboard() const
    {
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* arrow = menu ? menu->findChild<QAction*>("actionMarkArrow") : nullptr;
            if (!arrow) {
                if (menu)
                    menu->close();
                return;
            }
            menu->setActiveAction(arrow);
            QTest::keyClick(menu, Qt::Key_Return);
            chosen = true;
        });
        QTest::keyClick(w->treeDiagram, Qt::Key_F10, Qt::ShiftModifier);
        // Given back by the window manager, which the headless platform
        // does not have.
        w->activateWindow();
        QTest::qWaitForWindowActive(w);
        settle();
        return chosen;
    }

    QByteArray marksFile() { return f.readFile("EnglishMarks.txt"); }

    QString heard() const
    {
        return QAccessible::queryAccessibleInterface(w->treeDiagram)
            ->text(QAccessible::Description);
    }
};

// The clipboard's picture and vector drawing of the tree.
QByteArray copied(Ui_MainWindow* w)
{
    QGuiApplication::clipboard()->clear();
    w->copyTreeDiagram();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QImage image = qvariant_cast<QImage>(data->imageData());
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()))
        + data->data("image/svg+xml");
}

} // namespace

class TestTreeKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Tab into the pane starts at the top node; each arrow moves on and the
    // pane's description names the node reached.
    void arrowsWalkTheNodes_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("heard");
        QTest::newRow("the top first") << false << ""
                                       << "S over the dog barks";
        QTest::newRow("down to the subject") << false << "D"
                                             << "NP over the dog";
        QTest::newRow("across to its sister") << false << "DR"
                                              << "VP over barks";
        QTest::newRow("down to a word") << false << "DRDD"
                                        << "barks";
        QTest::newRow("up again") << false << "DRDDUU"
                                  << "VP over barks";
        QTest::newRow("no further right") << false << "DRR"
                                          << "VP over barks";
        // Right to left, the English clause does not parse: its words stand
        // side by side, the first drawn rightmost.
        QTest::newRow("mirrored: the first") << true << ""
                                             << "Det over the";
        QTest::newRow("mirrored: left to the next") << true << "L"
                                                    << "N over dog";
        QTest::newRow("mirrored: right back") << true << "LLLR"
                                              << "N over dog";
        QTest::newRow("mirrored: nothing right of the first") << true << "R"
                                                              << "Det over the";
    }
    void arrowsWalkTheNodes()
    {
        QFETCH(bool, rtl);
        QFETCH(QString, keys);
        QFETCH(QString, heard);
        KeyboardWindow k(rtl);
        k.focusTree();
        k.press(keys);
        QCOMPARE(k.heard(), heard);
        QVERIFY(k.w->treeDiagram->keyboard->current());
    }

    // Under a triangle the nodes are not drawn: the keys pass them by and
    // stay put where nothing drawn lies that way.
    void trianglesHideTheirNodes_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("heard");
        QTest::newRow("nothing drawn below") << "DRD"
                                             << "VP over barks";
        QTest::newRow("nothing drawn further along") << "DDRR"
                                                     << "N over dog";
    }
    void trianglesHideTheirNodes()
    {
        QFETCH(QString, keys);
        QFETCH(QString, heard);
        KeyboardWindow k(false, "roof VP 3\n");
        k.focusTree();
        k.press(keys);
        QCOMPARE(k.heard(), heard);
    }

    // The keyboard's menu is the marks' menu for the current node, opened
    // at the node; an entry chosen there marks that node.
    void keyboardMenuMarksTheCurrentNode_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("menuKey"); // else Shift+F10
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("triangle on the subject")
            << "D" << false << "actionMarkTriangle" << QByteArray("roof NP 1-2");
        QTest::newRow("dashed line over the verb")
            << "DRD" << true << "actionMarkDashed" << QByteArray("dashed V 3");
        QTest::newRow("italic word")
            << "DDD" << false << "actionMarkItalic" << QByteArray("italic 1");
    }
    void keyboardMenuMarksTheCurrentNode()
    {
        QFETCH(QString, keys);
        QFETCH(bool, menuKey);
        QFETCH(QString, entry);
        QFETCH(QByteArray, line);
        KeyboardWindow k;
        k.focusTree();
        k.press(keys);
        const NODE* current = k.w->treeDiagram->keyboard->current();
        QVERIFY(current);
        const auto nodeAt = k.w->treeDiagram->whereIs(current);
        QVERIFY(nodeAt);

        QStringList offered;
        QPoint openedAt;
        int menuWidth = 0;
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            openedAt = menu->pos();
            menuWidth = menu->width();
            for (QAction* action : menu->actions())
                offered << action->objectName();
            if (auto* chosen = menu->findChild<QAction*>(entry))
                chosen->trigger();
            menu->close();
        });
        if (menuKey)
            QTest::keyClick(k.w->treeDiagram, Qt::Key_Menu);
        else
            QTest::keyClick(k.w->treeDiagram, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(opened);
        QVERIFY2(offered.contains(entry), qPrintable(offered.join(", ")));
        QVERIFY(offered.contains("actionRemoveMarks"));
        // Just under the node's label, unless the screen's edge pushes it
        // to the left.
        const QPoint node = k.w->treeDiagram->mapToGlobal(*nodeAt);
        const int screenRight = k.w->screen()->geometry().right();
        QVERIFY2(openedAt.y() > node.y() && openedAt.y() <= node.y() + 30
                && (qAbs(openedAt.x() - node.x()) <= 2
                    || (openedAt.x() < node.x() && openedAt.x() + menuWidth >= screenRight)),
            qPrintable(QString("%1,%2 for %3,%4")
                           .arg(openedAt.x())
                           .arg(openedAt.y())
                           .arg(node.x())
                           .arg(node.y())));
        QCOMPARE(k.f.readFile("EnglishMarks.txt"), line + "\n");
    }

    // Arrow To… from the keyboard: the arrow keys go on from the tail to the
    // head, and Return, Enter or Space draws the arrow a click on the head
    // would have drawn.
    void arrowDrawnFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("toTail");
        QTest::addColumn<QString>("toHead");
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("word to the subject, Return")
            << "DRDD"
            << "UUL" << int(Qt::Key_Return) << QByteArray("arrow 3 -> NP 1-2");
        QTest::newRow("subject to the verb, Enter")
            << "D"
            << "RD" << int(Qt::Key_Enter) << QByteArray("arrow NP 1-2 -> V 3");
        QTest::newRow("word to the next word, Space")
            << "DDD"
            << "URD" << int(Qt::Key_Space) << QByteArray("arrow 1 -> 2");
    }
    void arrowDrawnFromTheKeyboard()
    {
        QFETCH(QString, toTail);
        QFETCH(QString, toHead);
        QFETCH(int, key);
        QFETCH(QByteArray, line);
        KeyboardWindow k;
        k.focusTree();
        k.press(toTail);
        const NODE* tail = k.w->treeDiagram->keyboard->current();
        const QImage before = k.w->treeDiagram->grab().toImage();
        QVERIFY(k.arrowFromKeyboard());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(k.w->treeDiagram));
        QVERIFY(k.w->marks()->arrowPicking->picking());
        QVERIFY(k.w->statusbar->currentMessage().contains("arrow keys"));
        // The tail is ringed while its head is picked.
        QCOMPARE(k.w->treeDiagram->keyboard->held(), tail);
        k.settle();
        QVERIFY(k.w->treeDiagram->grab().toImage() != before);
        k.press(toHead);
        const NODE* head = k.w->treeDiagram->keyboard->current();
        QTest::keyClick(k.w->treeDiagram, Qt::Key(key));
        k.settle();
        QCOMPARE(k.marksFile(), line + "\n");
        QVERIFY(!k.w->marks()->arrowPicking->picking());
        QVERIFY(!k.w->treeDiagram->keyboard->held());

        // Undone, then drawn with the mouse: the same line.
        k.w->findChild<QAction*>("actionUndo")->trigger();
        QCOMPARE(k.marksFile(), QByteArray("\n"));
        std::unique_ptr<QMenu> menu(k.w->marks()->menuAt(*k.w->treeDiagram->whereIs(tail)));
        menu->findChild<QAction*>("actionMarkArrow")->trigger();
        QTest::mouseClick(k.w->treeDiagram, Qt::LeftButton, {}, *k.w->treeDiagram->whereIs(head));
        QCOMPARE(k.marksFile(), line + "\n");
    }

    // Esc, another clause, or the focus gone elsewhere ends the picking:
    // no arrow, the status bar says so, and Return later draws nothing.
    void arrowPickingCancelled_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("next clause") << "next";
        QTest::newRow("clause added") << "add";
        QTest::newRow("rules pane focused") << "rules";
    }
    void arrowPickingCancelled()
    {
        QFETCH(QString, how);
        KeyboardWindow k;
        k.focusTree();
        k.press("D");
        const QImage before = k.w->treeDiagram->grab().toImage();
        QVERIFY(k.arrowFromKeyboard());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(k.w->treeDiagram));
        k.press("R");
        if (how == "esc")
            QTest::keyClick(k.w->treeDiagram, Qt::Key_Escape);
        else if (how == "next")
            k.w->clickedNextClause();
        else if (how == "add")
            k.w->clickedAddClause();
        else
            k.w->textEdit_psrs->setFocus(Qt::TabFocusReason);
        k.settle();
        QVERIFY(!k.w->marks()->arrowPicking->picking());
        QVERIFY(!k.w->treeDiagram->keyboard->held());
        QVERIFY2(k.w->statusbar->currentMessage().startsWith("No arrow was drawn"),
            qPrintable(k.w->statusbar->currentMessage()));
        if (how == "esc") {
            k.press("L");
            QCOMPARE(k.w->treeDiagram->grab().toImage(), before);
        }
        k.focusTree();
        QTest::keyClick(k.w->treeDiagram, Qt::Key_Return);
        k.settle();
        QVERIFY(!k.marksFile().contains("arrow"));
    }

    // The ring shows on screen while the pane has the focus, but neither the
    // image copy nor the clipboard's drawings hold it.
    void ringOnScreenOnly()
    {
        KeyboardWindow k;
        const QImage screenBefore = k.w->treeDiagram->grab().toImage();
        const QImage imageBefore = k.w->treeDiagram->grabTreeImage().toImage();
        const QByteArray copyBefore = copied(k.w);
        QVERIFY(!copyBefore.isEmpty());

        k.focusTree();
        k.press("D");
        QVERIFY(k.w->treeDiagram->keyboard->current());
        QVERIFY(k.w->treeDiagram->grab().toImage() != screenBefore);
        QCOMPARE(k.w->treeDiagram->grabTreeImage().toImage(), imageBefore);
        QCOMPARE(copied(k.w), copyBefore);
    }

    // A new tree for the same clause keeps the node reached; another
    // clause's tree starts again from its top.
    void currentNodeAcrossRebuilds()
    {
        KeyboardWindow k;
        k.focusTree();
        k.press("DR");
        k.w->DoBuild();
        k.settle();
        QCOMPARE(k.heard(), QString("VP over barks"));
        k.w->clickedNextClause();
        k.settle();
        QVERIFY(!k.w->treeDiagram->keyboard->current());
        k.press("D");
        QCOMPARE(k.heard(), QString("S over the big old dog chased a cat into the garden"));
    }
};

QTEST_MAIN(TestTreeKeyboard)
#include "tst_treekeyboard.moc"
