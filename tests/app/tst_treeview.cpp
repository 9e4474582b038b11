// The tree pane scrolls and zooms; at full size a tree that fits is drawn
// as before, and Copy is the same whatever the zoom.

#include "AppFixture.h"

#include "app/MyTextEdit.h"
#include "app/TreeDiagram.h"
#include "app/TreeView.h"

#include "tree/LabelMetrics.h"
#include "tree/TreeBuilder.h"

#include <QClipboard>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>

namespace {

QString longClause(int words)
{
    QStringList w, c;
    for (int i = 0; i < words; ++i) {
        w << "word" + QString::number(i);
        c << (i % 2 ? "N" : "Det");
    }
    return w.join('\t') + "\n" + c.join('\t');
}

QImage copiedImage(Ui_MainWindow& w)
{
    w.copyTreeDiagram();
    return QGuiApplication::clipboard()->image();
}

} // namespace

class TestTreeView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The pane at full size with a tree that fits: the diagram has the whole
    // pane, the tree is centred in it, and it paints what the diagram alone
    // paints at that size.
    void fittingTreeAtFullSizeIsDrawnAsBefore()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TreeDiagram& diagram = *w.treeDiagram;
        QCOMPARE(diagram.zoom(), 1.0);
        QCOMPARE(diagram.size(), w.treeView->viewport()->size());
        QCOMPARE(diagram.size(), w.treeView->size());
        diagram.repaint();
        QCOMPARE(diagram.xOfst, (diagram.width() - diagram.topNode->width) / 2);
        QVERIFY(!w.treeView->horizontalScrollBar()->isVisible());

        // The same tree in a diagram of the same size, outside any pane.
        TreeDiagram alone;
        alone.resize(diagram.size());
        alone.setStyleSheet(diagram.styleSheet());
        alone.ensurePolished();
        alone.setAutoFillBackground(true);
        alone.style = diagram.style;
        TreeBuilder builder;
        alone.setTree(builder.buildTreeFromParsed(w.textEdit_parsed->toPlainText(),
            FontLabelMetrics(w.terminalNodeFont, w.otherNodeFont), w.spacerPixels, {}));
        QCOMPARE(alone.grab().toImage(), diagram.grab().toImage());
    }

    // A tree wider than the pane scrolls instead of being cut at both sides;
    // Ctrl+0 fits it into the pane and goes back to full size.
    void wideTreeScrollsAndFits()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.resize(900, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.textEdit_sentence->setPlainText(longClause(27));
        TreeDiagram& diagram = *w.treeDiagram;
        diagram.repaint();
        QVERIFY(diagram.topNode->width > w.treeView->viewport()->width());
        QVERIFY(diagram.width() >= diagram.topNode->width);
        QVERIFY(diagram.xOfst >= 0);
        QTRY_VERIFY(w.treeView->horizontalScrollBar()->isVisible());

        const QImage fullSize = copiedImage(w);
        QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(diagram.zoom() < 1.0);
        QVERIFY(diagram.width() <= w.treeView->maximumViewportSize().width());
        QVERIFY(diagram.height() <= w.treeView->maximumViewportSize().height());
        QTRY_VERIFY(!w.treeView->horizontalScrollBar()->isVisible());
        QCOMPARE(copiedImage(w), fullSize);

        QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(diagram.zoom(), 1.0);
        QCOMPARE(copiedImage(w), fullSize);
    }

    void zoomKeysAndWheel()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage fullSize = copiedImage(w);
        const QSize natural = w.treeDiagram->naturalSize();

        QTest::keyClick(&w, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(w.treeDiagram->zoom(), 1.25);
        QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(w.treeDiagram->zoom(), 0.8);

        const QPoint at = w.treeView->viewport()->rect().center();
        QWheelEvent up(at, w.treeView->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 240),
            Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.treeView->viewport(), &up);
        QCOMPARE(w.treeDiagram->zoom(), 0.8 * 1.25 * 1.25);
        QVERIFY(w.statusbar->currentMessage().startsWith("Zoom "));

        // Zoomed in far, the tree gets room for all of it.
        w.treeView->setZoom(4.0);
        QVERIFY(w.treeDiagram->width() >= natural.width() * 4);
        QTRY_VERIFY(w.treeView->verticalScrollBar()->isVisible()
            || w.treeView->horizontalScrollBar()->isVisible());
        QCOMPARE(copiedImage(w), fullSize);
    }
};

QTEST_MAIN(TestTreeView)
#include "tst_treeview.moc"
