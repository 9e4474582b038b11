// Inputs far past what anyone types, where the window's work must grow with
// the input, not with its square: a rules pane of hundreds of lines whose
// colours change at once, and hundreds of language tabs.

#include "AppFixture.h"

#include "app/Highlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

namespace {

QByteArray manyRules(int count)
{
    QByteArray rules = "S <- NP VP\nNP <- (Det) N\nVP <- V (NP)\n";
    for (int i = 0; i < count; ++i)
        rules += "X" + QByteArray::number(i) + "P <- (Adv) X" + QByteArray::number(i) + "\n";
    return rules;
}

QByteArray manyLanguages(int count)
{
    QByteArray settings = "CurrentLanguage=Language0\n";
    for (int i = 0; i < count; ++i)
        settings += "Language=Language" + QByteArray::number(i)
            + "\nFontName=Times New Roman\nFontSize=18\nKeyboard=en\nRTL=false\nCurrentClause=0\n";
    return settings;
}

// How many lines of the pane have the given colour.
int linesColoured(QTextEdit* pane, const QTextCharFormat& format)
{
    int n = 0;
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next()) {
        const auto formats = b.layout()->formats();
        if (formats.size() == 1 && formats[0].format == format)
            ++n;
    }
    return n;
}

} // namespace

class TestHugeInputs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A keystroke that stops the reading on the first line turns the 300
    // lines below it grey, and the next one turns them back: each time the
    // pane is laid out once or so, not once per line re-coloured, which on a
    // rule file of thousands of lines took seconds per keystroke.
    void recolouringLaysOutOnce()
    {
        AppFixture f;
        f.writeFile("EnglishPSRs.txt", manyRules(300));
        f.start();
        f.window->show();
        QTextEdit* pane = f.window->textEdit_psrs;
        const int lines = pane->document()->blockCount();
        QCOMPARE(linesColoured(pane, Highlighter::lineCorrectFormat), 303);

        int layouts = 0;
        connect(pane->document()->documentLayout(), &QAbstractTextDocumentLayout::update, this,
            [&] { ++layouts; });
        QTextCursor cursor(pane->document());
        cursor.setPosition(2);
        pane->setTextCursor(cursor);
        QTest::keyClick(pane, Qt::Key_X); // "S x<- NP VP": no arrow, the reading stops
        QCOMPARE(f.parser->rulesStoppedAt, 0);
        QCOMPARE(linesColoured(pane, Highlighter::lineUnreadFormat), 302);
        QCOMPARE(linesColoured(pane, Highlighter::lineIncorrectFormat), 1);
        QVERIFY2(layouts <= 4, qPrintable(QString::number(layouts) + " layouts"));

        layouts = 0;
        QTest::keyClick(pane, Qt::Key_Backspace);
        QCOMPARE(f.parser->rulesStoppedAt, -1);
        QCOMPARE(linesColoured(pane, Highlighter::lineCorrectFormat), 303);
        QVERIFY2(layouts <= 4, qPrintable(QString::number(layouts) + " layouts"));
        QCOMPARE(pane->document()->blockCount(), lines);
    }

    // Each close button given lays out every tab again: with hundreds of
    // languages only the tabs in view get theirs at start, and a tab gets
    // its own, named for its language, once it comes into view.
    void closeButtonsOfManyTabsComeInView()
    {
        AppFixture f;
        f.writeFile("Quorvane.opt", manyLanguages(500));
        f.start();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTabBar* bar = f.window->tabWidget->tabBar();
        QCOMPARE(bar->count(), 501);
        QCoreApplication::processEvents();
        const auto side = QTabBar::ButtonPosition(
            bar->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
        const int made = bar->findChildren<QToolButton*>("tabCloseButton").size();
        QVERIFY2(made < 100, qPrintable(QString::number(made) + " buttons made"));
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabRect(i).intersects(bar->rect()))
                QVERIFY2(bar->tabButton(i, side), qPrintable(bar->tabText(i)));
        }

        f.window->tabWidget->setCurrentIndex(450);
        QCOMPARE(f.opt->LanguageName, QString("Language450"));
        QCoreApplication::processEvents();
        bar->repaint();
        QWidget* button = bar->tabButton(450, side);
        QVERIFY(button);
        QCOMPARE(button->accessibleName(), QString("Close Language450"));

        f.dialogs.okAnswers << true;
        qobject_cast<QToolButton*>(button)->click();
        QCOMPARE(bar->count(), 500);
        QVERIFY(!f.opt->LanguageName.isEmpty());
        QVERIFY(bar->tabText(450) != "Language450");
    }
};

QTEST_MAIN(TestHugeInputs)
#include "tst_hugeinputs.moc"
