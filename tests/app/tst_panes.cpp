// The panes for real work: words over their categories, the notation shown
// where it is used, undo, and the shortcuts.

#include "AppFixture.h"

#include "app/ClauseColumns.h"
#include "app/Highlighter.h"
#include "app/MyTextEdit.h"
#include "app/NotationHelp.h"
#include "app/OutputPane.h"
#include "app/TreeDiagram.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QGlyphRun>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QWindow>

namespace {

// Where each word of a line begins as the pane draws it: the left edge of
// its ink, or the right edge in a right-to-left line. Words are told apart
// by the gaps between columns, wider than any gap inside a word.
QList<int> itemStarts(QTextEdit* pane, int line, bool rtl)
{
    const QImage image = pane->viewport()->grab().toImage();
    const QTextBlock block = pane->document()->findBlockByNumber(line);
    const QRectF box = pane->document()->documentLayout()->blockBoundingRect(block);
    const int top = int(box.top()) - pane->verticalScrollBar()->value();
    const int left = -pane->horizontalScrollBar()->value();
    QList<int> inked;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = qMax(0, top); y < qMin(image.height(), top + int(box.height())); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                inked << x - left;
                break;
            }
        }
    }
    QList<QPair<int, int>> words;
    for (int x : inked) {
        if (words.isEmpty() || x - words.last().second > 8)
            words << qMakePair(x, x);
        else
            words.last().second = x;
    }
    QList<int> starts;
    for (const auto& word : words)
        starts << (rtl ? word.second : word.first);
    if (rtl)
        std::reverse(starts.begin(), starts.end());
    return starts;
}

} // namespace

class TestPanes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabStops_data()
    {
        QTest::addColumn<QList<qreal>>("words");
        QTest::addColumn<QList<qreal>>("categories");
        QTest::addColumn<QList<qreal>>("stops");
        QTest::newRow("word wider")
            << QList<qreal> { 50, 20 } << QList<qreal> { 10, 30 } << QList<qreal> { 54 };
        QTest::newRow("category wider")
            << QList<qreal> { 5, 20, 7 } << QList<qreal> { 30, 10, 9 } << QList<qreal> { 34, 58 };
        QTest::newRow("more categories than words")
            << QList<qreal> { 10 } << QList<qreal> { 12, 8, 20 } << QList<qreal> { 16, 28 };
        QTest::newRow("one column") << QList<qreal> { 10 } << QList<qreal>() << QList<qreal>();
    }
    void tabStops()
    {
        QFETCH(QList<qreal>, words);
        QFETCH(QList<qreal>, categories);
        QFETCH(QList<qreal>, stops);
        QCOMPARE(clauseTabStops(words, categories, 4), stops);
    }

    // Each word stands over its category as the user types, whichever of
    // the two is wider, in both directions.
    void wordsStandOverTheirCategories_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("categories");
        QTest::newRow("left to right") << 0 << "a\textraordinarily\tdog\tx"
                                       << "Det\tAdj\tNounPhraseHead\tV";
        QTest::newRow("right to left")
            << 1 << QString::fromUtf8("ال\tالكتابالجديدجدا\tب") << "Det\tN\tAdjectivePhrase";
        QTest::newRow("shipped right-to-left clause, as loaded") << 1 << QString() << QString();
        QTest::newRow("shipped right-to-left clause, at start-up") << 2 << QString() << QString();
    }
    void wordsStandOverTheirCategories()
    {
        QFETCH(int, tab);
        QFETCH(QString, words);
        QFETCH(QString, categories);
        AppFixture f;
        if (tab == 2) {
            QByteArray settings = f.readFile("Quorvane.opt");
            settings.replace("CurrentLanguage=English", "CurrentLanguage=Arabic");
            f.writeFile("Quorvane.opt", settings);
            tab = 1;
        }
        f.start();
        Ui_MainWindow& w = *f.window;
        w.tabWidget->setCurrentIndex(tab);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString mark = tab == 1 ? QString(QChar(0x200F)) : QString();
        if (!words.isEmpty()) {
            w.textEdit_sentence->setPlainText(mark + words + "\n" + mark);
            w.textEdit_sentence->moveCursor(QTextCursor::End);
            QTest::keyClicks(w.textEdit_sentence, categories);
        }
        const QList<int> top = itemStarts(w.textEdit_sentence, 0, tab == 1);
        const QList<int> bottom = itemStarts(w.textEdit_sentence, 1, tab == 1);
        QCOMPARE(top.size(), bottom.size());
        for (int i = 0; i < top.size(); ++i)
            // Ink starts a pixel or a few from a letter's advance.
            QVERIFY2(qAbs(top[i] - bottom[i]) <= 6,
                qPrintable(QString("column %1: %2 over %3").arg(i).arg(top[i]).arg(bottom[i])));
        // Right to left, the columns run from the right.
        if (tab == 1)
            QVERIFY(top.first() > top.last());
    }

    // A clause stands at the side its language is read from, whichever
    // language was current when the window opened.
    void clauseSideFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QList<int>>("tabs"); // chosen in turn
        QTest::newRow("right to left at start") << "Arabic" << QList<int> { 1 };
        QTest::newRow("right to left after left to right") << "English" << QList<int> { 1 };
        QTest::newRow("left to right after right to left") << "Arabic" << QList<int> { 0 };
        QTest::newRow("there and back") << "English" << QList<int> { 1, 0, 1 };
        // -1: a new clause (put before the shown one), then on to the next.
        QTest::newRow("right to left after a new clause") << "Arabic" << QList<int> { 1, -1 };
        QTest::newRow("right to left after a new clause, from left to right")
            << "English" << QList<int> { 1, -1 };
    }
    void clauseSideFollowsTheLanguage()
    {
        QFETCH(QString, atStart);
        QFETCH(QList<int>, tabs);
        AppFixture f;
        QByteArray settings = f.readFile("Quorvane.opt");
        settings.replace("CurrentLanguage=English", "CurrentLanguage=" + atStart.toUtf8());
        f.writeFile("Quorvane.opt", settings);
        f.start();
        Ui_MainWindow& w = *f.window;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int tab : tabs) {
            if (tab >= 0) {
                w.tabWidget->setCurrentIndex(tab);
                continue;
            }
            w.clickedAddClause();
            QVERIFY(w.textEdit_sentence->holdsNoClause());
            w.clickedNextClause();
        }
        const bool rtl = f.opt->LanguageName == "Arabic";
        QTextEdit* pane = w.textEdit_sentence;
        const int width = pane->viewport()->width();
        for (int line = 0; line < 2; ++line) {
            const QList<int> starts = itemStarts(pane, line, rtl);
            QVERIFY(!starts.isEmpty());
            // The first word's edge is near its own side, far from the other.
            const int fromItsSide = rtl ? width - starts.first() : starts.first();
            QVERIFY2(fromItsSide < 40,
                qPrintable(
                    QString("line %1 starts %2 px from its side").arg(line).arg(fromItsSide)));
        }
    }

    // Brackets beside right-to-left words are shown where they stand in the
    // text, read left to right; the pane's text, which the tree and the
    // trace are made from, is left as it was.
    void outputPaneIsolatesRightToLeftLabels_data()
    {
        const QString word1 = QString::fromUtf8("قرأ");
        const QString word2 = QString::fromUtf8("الولد");
        const QString noun = QString::fromUtf8("اسم");
        QTest::addColumn<QByteArray>("clauses");
        QTest::addColumn<QString>("parse");
        QTest::addColumn<QString>("isolated");
        QTest::newRow("words without categories")
            << ("(-(" + word1 + ")) (-(" + word2 + "))\n").toUtf8()
            << "(-(" + word1 + "))(-(" + word2 + "))"
            << "(-(\u2068" + word1 + "\u2069))(-(\u2068" + word2 + "\u2069))";
        QTest::newRow("right-to-left categories")
            << ("(" + noun + "(" + word1 + ")) (Adv(" + word2 + "))\n").toUtf8()
            << "(" + noun + "(" + word1 + "))(Adv(" + word2 + "))"
            << "(\u2068" + noun + "\u2069(\u2068" + word1 + "\u2069))(Adv(\u2068" + word2
                + "\u2069))";
    }
    void outputPaneIsolatesRightToLeftLabels()
    {
        QFETCH(QByteArray, clauses);
        QFETCH(QString, parse);
        QFETCH(QString, isolated);
        QCOMPARE(OutputPane::isolatedLabels(parse), isolated);
        QCOMPARE(OutputPane::isolatedLabels("(S(NP(N(dog))))\t(V(runs))"),
            QString("(S(NP(N(dog))))\t(V(runs))"));

        AppFixture f;
        f.writeFile("ArabicClauses.txt", clauses);
        f.start();
        Ui_MainWindow& w = *f.window;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.tabWidget->setCurrentIndex(1);
        QCOMPARE(w.textEdit_parsed->toPlainText(), parse);
        QVERIFY(f.capture.text().contains("-------------------------\n" + parse + "\n"));
        QVERIFY(!f.capture.text().contains(QChar(0x2068)));

        // Read left to right, every bracket stands after the one before it.
        QTextLayout layout(isolated, w.textEdit_parsed->font());
        QTextOption leftToRight;
        leftToRight.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(leftToRight);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        qreal previous = -1;
        for (int i = 0; i < isolated.size(); ++i) {
            if (isolated[i] != '(' && isolated[i] != ')')
                continue;
            const qreal x = line.cursorToX(i);
            QVERIFY2(x > previous, qPrintable(QString("bracket at %1").arg(i)));
            previous = x;
        }

        // That is what the pane shows, not the text as the editor would lay
        // it out on its own.
        const auto picture = [&](const QString& text, Qt::LayoutDirection direction) {
            QTextEdit pane;
            pane.setFont(w.textEdit_parsed->font());
            pane.setLineWrapMode(QTextEdit::NoWrap);
            pane.resize(w.textEdit_parsed->size());
            QTextOption option = pane.document()->defaultTextOption();
            option.setTextDirection(direction);
            pane.document()->setDefaultTextOption(option);
            pane.setPlainText(text);
            pane.show();
            return pane.viewport()->grab().toImage();
        };
        const QImage shown = w.textEdit_parsed->viewport()->grab().toImage();
        QCOMPARE(shown, picture(isolated, Qt::LeftToRight));
        QVERIFY(shown != picture(parse, Qt::LayoutDirectionAuto));
    }

    // However small the window system makes the window, it comes back to
    // the size where every pane has room, and no pane lies over another.
    void panesNeverOverlap()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QSize least = w.minimumSize();
        QVERIFY(least.height() > 300);
        // As a window system without a window manager does it: the window
        // is given the size, the widget's minimum notwithstanding.
        w.windowHandle()->resize(400, 300);
        QTRY_COMPARE(w.size(), QSize(400, 300).expandedTo(least));
        const QList<QWidget*> panes { w.groupBox_psrs, w.groupBox_tree_diagram, w.groupBox_sentence,
            w.textEdit_parsed };
        for (int i = 0; i < panes.size(); ++i) {
            const QRect a(panes[i]->mapTo(&w, QPoint()), panes[i]->size());
            QVERIFY(w.rect().contains(a));
            for (int j = i + 1; j < panes.size(); ++j) {
                const QRect b(panes[j]->mapTo(&w, QPoint()), panes[j]->size());
                QVERIFY2(!a.intersects(b),
                    qPrintable(panes[i]->objectName() + " over " + panes[j]->objectName()));
            }
        }
    }

    void spacesWithoutTabsGetAHint()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.textEdit_sentence->clear();
        QTest::keyClicks(w.textEdit_sentence, "the big dog");
        QVERIFY(w.statusbar->currentMessage().contains("Tab"));
        QVERIFY(w.statusbar->currentMessage().contains("\"the big dog\""));
        w.textEdit_sentence->clear();
        QTest::keyClicks(w.textEdit_sentence, "the\tdog");
        QVERIFY(!w.statusbar->currentMessage().contains("Tab"));
    }

    void emptyClauseShowsTheNotation()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.clickedAddClause(); // a new clause: two invisible lines
        QVERIFY(w.textEdit_sentence->holdsNoClause());
        w.resize(900, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage withHint = w.textEdit_sentence->viewport()->grab().toImage();
        QTest::keyClicks(w.textEdit_sentence, " ");
        QVERIFY(!w.textEdit_sentence->holdsNoClause());
        const QImage typed = w.textEdit_sentence->viewport()->grab().toImage();
        // The hint sits at the bottom of the pane, where typed text is not.
        const int y = withHint.height() - 12;
        bool differs = false;
        for (int x = 0; x < withHint.width() && !differs; ++x)
            differs = withHint.pixel(x, y) != typed.pixel(x, y);
        QVERIFY(differs);
        QVERIFY(MyTextEdit::notationHint().contains("Tab"));
    }

    // Undo brings a removed clause back to its place, and the file is as it
    // was before the removal.
    void undoOfARemovedClause_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("fromMenu");
        const QByteArray bom("\xc3\xaf\xc2\xbb\xc2\xbf");
        QTest::newRow("a middle clause, Ctrl+Z in the pane") << bom
                + "(N(a))\n(N(b))(V(odd))\n(N(c))\n" << 1 << false;
        QTest::newRow("the only clause, from the menu") << bom + "(N(a)) (V(b))\n" << 0 << true;
        QTest::newRow("the last clause, from the menu") << bom + "(N(a))\n(N(b))\n" << 1 << true;
    }
    void undoOfARemovedClause()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, shown);
        QFETCH(bool, fromMenu);
        AppFixture f;
        f.writeFile("EnglishClauses.txt", file);
        f.start();
        Ui_MainWindow& w = *f.window;
        for (int i = 0; i < shown; ++i)
            w.clickedNextClause();
        const QByteArray before = f.readFile("EnglishClauses.txt");
        const QString pane = w.textEdit_sentence->toPlainText();
        f.dialogs.okAnswers << true;
        w.clickedRemClause();
        QVERIFY(f.readFile("EnglishClauses.txt") != before);

        if (fromMenu) {
            w.pushButton_remClause->setFocus();
            w.findChild<QAction*>("actionUndo")->trigger();
        } else {
            w.textEdit_sentence->setFocus();
            QTest::keyClick(w.textEdit_sentence, Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(f.readFile("EnglishClauses.txt"), before);
        QCOMPARE(w.document().currentIndex(), shown);
        QCOMPARE(w.textEdit_sentence->toPlainText(), pane);
        // Once only.
        w.findChild<QAction*>("actionUndo")->trigger();
        QCOMPARE(f.readFile("EnglishClauses.txt"), before);
    }

    // Each language keeps the rules pane's undo history while the window is
    // open, with its lines coloured by its own rules.
    void rulesUndoKeptPerLanguage()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        QTextEdit* rules = w.textEdit_psrs;
        const auto typeLine = [rules](const QString& line) {
            rules->moveCursor(QTextCursor::End);
            QTest::keyClick(rules, Qt::Key_Return);
            QTest::keyClicks(rules, line);
        };
        const auto undoAll = [rules] {
            for (int i = 0; i < 20 && rules->document()->isUndoAvailable(); ++i)
                QTest::keyClick(rules, Qt::Key_Z, Qt::ControlModifier);
        };
        const QString english = rules->toPlainText();
        const QByteArray englishFile = f.readFile("EnglishPSRs.txt");
        typeLine("AP <- Adj");
        w.tabWidget->setCurrentIndex(1);
        const QString arabic = rules->toPlainText();
        QVERIFY(arabic != english);
        typeLine("Adj -> AP");
        w.tabWidget->setCurrentIndex(0);
        QCOMPARE(rules->toPlainText(), english + "\nAP <- Adj");
        QCOMPARE(w.highLighter->document(), rules->document());

        // The switches left no step of their own: each press takes back a
        // piece of what was typed.
        QTest::keyClick(rules, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rules->toPlainText(), english + "\n");
        QTest::keyClick(rules, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rules->toPlainText(), english);
        QCOMPARE(f.readFile("EnglishPSRs.txt"), englishFile);
        // Green, by the English rules, once the tab is back.
        const QTextBlock first = rules->document()->firstBlock();
        QCOMPARE(
            first.layout()->formats().value(0).format.foreground().color(), QColor(Qt::darkGreen));

        w.tabWidget->setCurrentIndex(1);
        QCOMPARE(rules->toPlainText(), arabic + "\nAdj -> AP");
        undoAll();
        QCOMPARE(rules->toPlainText(), arabic);
    }

    void shortcutsAndTheNotationPage()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        QCOMPARE(w.actionExit->shortcut(), QKeySequence(QKeySequence::Quit));
        QAction* notation = w.findChild<QAction*>("actionNotation");
        QVERIFY(notation);
        QCOMPARE(notation->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(w.menuHelp->actions().contains(notation));
        notation->trigger();
        auto* page = w.findChild<QTextBrowser*>("notationPage");
        QVERIFY(page && page->isVisible());
        const QString text = page->toPlainText();
        for (const char* example : { "NP <- (Det) (AdjP)* N (PP)*", "(PP)* N (AdjP)* (Det) -> NP",
                 "the\tdog\tbarks\nDet\tN\tV" })
            QVERIFY2(text.contains(example), example);
        QVERIFY(w.findChild<QAction*>("actionRedo"));
    }
};

QTEST_MAIN(TestPanes)
#include "tst_panes.moc"
