// Under a dark palette every pane stays legible, and the tree pane keeps the
// figure's paper-white background, as it will print.

#include "AppFixture.h"

#include "app/Highlighter.h"
#include "app/MyTextEdit.h"
#include "app/OutputPane.h"
#include "app/TreeDiagram.h"
#include "export/HouseStyle.h"

#include <QApplication>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTextEdit>

namespace {

// Builds a dark palette, puts it on the whole application before any window exists, and measures
// the colours the panes then end up with. Text is judged by its contrast with the ground behind
// it, and the tree pane by pixels of what it really draws. The palette is shared by all tests of
// the class, so it is set once at the start and the earlier one put back at the end.
QPalette darkPalette()
{
    QPalette p;
    // White text reaches about 12:1 on this grey and nearly 16:1 on the base by the WCAG formula,
    // so the palette's own text colours leave ample room above the limit.
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// Text a person reads: at least 4.5:1 against what it stands on.
constexpr double legible = 4.5;

} // namespace

class TestDarkPalette : public QObject {
    Q_OBJECT
    QPalette before;

private Q_SLOTS:
    void initTestCase()
    {
        before = QApplication::palette();
        // Fusion draws from the palette, where a native style may take colours from the system
        // instead. The palette is set after it, so that changing the style cannot disturb it.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    void cleanupTestCase() { QApplication::setPalette(before); }

    void panesStayLegible()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        const QColor rulesBase = w.textEdit_psrs->palette().color(QPalette::Base);
        // Makes sure the dark palette reached the pane; on a light ground the contrasts below
        // would prove nothing about dark mode.
        QVERIFY(rulesBase.lightness() < 128);
        // The rules pane's three line colours: read, in error, not read.
        for (const QTextCharFormat* format : { &Highlighter::lineCorrectFormat,
                 &Highlighter::lineIncorrectFormat, &Highlighter::lineUnreadFormat }) {
            const QColor text = format->foreground().color();
            QVERIFY2(contrastBetween(text, rulesBase) >= legible,
                qPrintable(text.name() + " on " + rulesBase.name()));
        }
        for (QWidget* pane : std::initializer_list<QWidget*> {
                 w.textEdit_sentence, w.textEdit_parsed, w.statusbar }) {
            const QPalette p = pane->palette();
            // Each widget is asked which palette roles it uses, since a status bar and a text pane
            // need not share them.
            const QColor text = p.color(pane->foregroundRole());
            const QColor ground = p.color(pane->backgroundRole());
            QVERIFY2(contrastBetween(text, ground) >= legible,
                qPrintable(pane->objectName() + ": " + text.name() + " on " + ground.name()));
        }
    }

    void treePaneStaysPaperWhite()
    {
        AppFixture f;
        f.start();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QImage pane = f.window->treeDiagram->grab().toImage();
        // Samples lie one pixel in from two opposite corners, where the background shows rather
        // than the very edge.
        QCOMPARE(QColor(pane.pixel(1, 1)), QColor(Qt::white));
        QCOMPARE(QColor(pane.pixel(pane.width() - 2, pane.height() - 2)), QColor(Qt::white));
    }
};

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
