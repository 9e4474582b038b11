// The language tabs' close buttons: one on every tab, the "+" tab's closing
// nothing, each language's removing its own language, the cross drawn in the
// palette's text colour.

#include "AppFixture.h"

#include <QAbstractButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

QAbstractButton* closeButtonOf(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    const auto side = QTabBar::ButtonPosition(
        bar->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
    return qobject_cast<QAbstractButton*>(bar->tabButton(index, side));
}

QStringList tabTitles(QTabWidget* tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

} // namespace

class TestTabClose : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each button names and removes its own tab's language, also once a tab
    // was added before the "+" tab; the "+" tab's button removes nothing.
    void eachLanguageHasItsOwn_data()
    {
        QTest::addColumn<QString>("added");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("language");
        QTest::newRow("first") << QString() << 0 << "English";
        QTest::newRow("second") << QString() << 1 << "Arabic";
        QTest::newRow("one added") << "Urdu" << 2 << "Urdu";
        QTest::newRow("before one added") << "Urdu" << 1 << "Arabic";
    }
    void eachLanguageHasItsOwn()
    {
        QFETCH(QString, added);
        QFETCH(int, tab);
        QFETCH(QString, language);
        AppFixture f;
        f.start();
        QTabWidget* tabs = f.window->tabWidget;
        if (!added.isEmpty()) {
            f.dialogs.texts << added;
            tabs->setCurrentIndex(tabs->count() - 1);
            QCOMPARE(tabs->tabText(tabs->count() - 2), added);
        }
        QAbstractButton* plusButton = closeButtonOf(tabs, tabs->count() - 1);
        QVERIFY(plusButton);
        const QStringList before = tabTitles(tabs);
        const int asked = f.dialogs.shown.size();
        plusButton->click();
        QCOMPARE(tabTitles(tabs), before);
        QCOMPARE(f.dialogs.shown.size(), asked);
        QAbstractButton* button = closeButtonOf(tabs, tab);
        QVERIFY(button);
        QCOMPARE(button->accessibleName(), "Close " + language);

        f.dialogs.okAnswers << true;
        button->click();
        QCOMPARE(
            f.dialogs.shown.last(), "Remove Language: Do you want to remove language " + language);
        QVERIFY(!tabTitles(tabs).contains(language));
        QVERIFY(closeButtonOf(tabs, tabs->count() - 1));
    }

    // Drawn for the size asked at the button's own text colour, so it
    // shows on a dark tab bar as on a light one.
    void crossFollowsThePalette_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::newRow("light") << QColor(Qt::black) << QColor(0xef, 0xef, 0xef);
        QTest::newRow("dark") << QColor(Qt::white) << QColor(0x35, 0x35, 0x35);
    }
    void crossFollowsThePalette()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        AppFixture f;
        f.start();
        QPalette palette = f.window->palette();
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Button, background);
        palette.setColor(QPalette::Window, background);
        f.window->setPalette(palette);
        QAbstractButton* button = closeButtonOf(f.window->tabWidget, 0);
        QVERIFY(button);
        const QImage cross
            = button->icon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(cross.size(), QSize(32, 32));
        QRgb strongest = 0;
        for (int y = 0; y < cross.height(); ++y)
            for (int x = 0; x < cross.width(); ++x)
                if (qAlpha(cross.pixel(x, y)) > qAlpha(strongest))
                    strongest = cross.pixel(x, y);
        QCOMPARE(qAlpha(strongest), 255);
        QCOMPARE(QColor(strongest).name(), text.name());
        QCOMPARE(qAlpha(cross.pixel(0, 0)), 0); // the tab shows through around it
    }
};

QTEST_MAIN(TestTabClose)
#include "tst_tabclose.moc"
