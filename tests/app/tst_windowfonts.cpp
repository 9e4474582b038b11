// The window as the fonts of the machine make it: the language tabs' labels
// whole whatever the height of the system font. Runs again on Windows' own
// platform, whose system font is the one the machine (or wine) gives.

#include "AppFixture.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

class TestWindowFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each tab's label (centred in its tab, a line of the bar's font high)
    // lies inside the tab strip: at the window's font, with a tall system
    // font from the start, and with the font made taller while the window is
    // open.
    void tabLabelsAreWhole_data()
    {
        QTest::addColumn<int>("startPoints");
        QTest::addColumn<int>("laterPoints");
        QTest::newRow("system font") << 0 << 0;
        QTest::newRow("tall font from the start") << 24 << 0;
        QTest::newRow("font made taller while open") << 0 << 24;
    }
    void tabLabelsAreWhole()
    {
        QFETCH(int, startPoints);
        QFETCH(int, laterPoints);
        const QFont systemFont = QApplication::font();
        auto restore = qScopeGuard([&] { QApplication::setFont(systemFont); });
        QFont tall = systemFont;
        if (startPoints > 0) {
            tall.setPointSize(startPoints);
            QApplication::setFont(tall);
        }
        AppFixture f;
        f.start();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        if (laterPoints > 0) {
            tall.setPointSize(laterPoints);
            QApplication::setFont(tall);
        }
        QCoreApplication::processEvents();
        QTabWidget* tabs = f.window->tabWidget;
        QTabBar* bar = tabs->tabBar();
        QTRY_COMPARE(bar->height(), bar->sizeHint().height());
        const QRect strip = tabs->rect();
        const int lineHeight = bar->fontMetrics().height();
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab(bar->mapTo(tabs, bar->tabRect(i).topLeft()), bar->tabRect(i).size());
            const QRect label(
                tab.left(), tab.center().y() - lineHeight / 2, tab.width(), lineHeight);
            QVERIFY2(strip.contains(label),
                qPrintable(QString("tab %1 (%2): its label from %3 to %4, the strip %5 high")
                               .arg(i)
                               .arg(bar->tabText(i))
                               .arg(label.top())
                               .arg(label.bottom())
                               .arg(strip.height())));
        }
    }
};

QTEST_MAIN(TestWindowFonts)
#include "tst_windowfonts.moc"
