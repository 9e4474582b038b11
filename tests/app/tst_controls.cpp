// Font, size, direction and colour controls: what each stores, writes and
// rebuilds, and the node fonts they set up.

#include "AppFixture.h"
#include "common/LineEnds.h"

#include "app/MyTextEdit.h"
#include "app/TreeDiagram.h"
#include "common/SystemClipboard.h"
#include "export/DiagramFigure.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>

// Drives the font, size, direction and colour controls of a real main window and checks what each
// changes in memory, on disk and in the trace. Each test builds its own AppFixture, so every one
// starts from a fresh copy of the examples. Save counts come from the store at the moment a save
// is asked for, while file contents are read through readFile, which first waits for the writer.
// Dialog answers have to be queued before the click that opens the dialog, and counts reset after
// the set-up and before the action measured.
class TestControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The counts are exact, so a control that saves or rebuilds once more than needed fails as
    // surely as one that forgets to. With the clause selected, a size change costs one more rule
    // save, one more clause save and two more rebuilds than with nothing selected. Rejected sizes
    // and a cancelled colour must leave all four at zero.
    void controlActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("settingsWrites");
        QTest::addColumn<int>("ruleWrites");
        QTest::addColumn<int>("clauseWrites");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("family chosen") << "family" << 2 << 2 << 1 << 4;
        QTest::newRow("size, nothing selected") << "size" << 2 << 2 << 1 << 4;
        QTest::newRow("size, clause selected") << "size-selected" << 2 << 3 << 2 << 6;
        QTest::newRow("RTL clicked") << "rtl" << 1 << 2 << 0 << 3;
        QTest::newRow("colour chosen") << "colour" << 1 << 0 << 0 << 0;
        QTest::newRow("colour cancelled") << "colour-cancel" << 0 << 0 << 0 << 0;
        QTest::newRow("size zero") << "size-0" << 0 << 0 << 0 << 0;
        QTest::newRow("size negative") << "size-neg" << 0 << 0 << 0 << 0;
        QTest::newRow("size not a number") << "size-text" << 0 << 0 << 0 << 0;
    }

    void controlActions()
    {
        // These locals share their names with the fixture's counting methods; the comparisons at
        // the end set the method's count against the row's number.
        QFETCH(QString, action);
        QFETCH(int, settingsWrites);
        QFETCH(int, ruleWrites);
        QFETCH(int, clauseWrites);
        QFETCH(int, rebuilds);
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        QTextCursor cursor = w.textEdit_sentence->textCursor();
        // The selection is settled explicitly because the size rows differ by it: a selection left
        // over from start-up would turn "nothing selected" into the other case.
        cursor.clearSelection();
        w.textEdit_sentence->setTextCursor(cursor);
        if (action == "size-selected")
            w.textEdit_sentence->selectAll();
        // Changing the selection may itself save or rebuild, so the counts start again only here.
        f.resetCounts();

        if (action == "family")
            w.textFamily("Liberation Sans");
        else if (action.startsWith("size")) {
            // The plain size rows type blanks around the number, so their non-zero counts also
            // show that textSize accepts " 14 ". The zero, negative and lettered texts go straight
            // to textSize, past the box's validator, and must be refused there as well.
            const QString typed = action == "size-0" ? "0"
                : action == "size-neg"               ? "-4"
                : action == "size-text"              ? "big"
                                                     : " 14 ";
            w.textSize(typed);
        } else if (action == "rtl")
            w.checkboxRTL->click();
        else if (action == "colour") {
            // The click below does not return until the dialog is answered, so the answer has to
            // be waiting. The cancel row queues none, and the script then returns an invalid
            // QColor, which stands for Cancel.
            f.dialogs.colors << QColor(255, 0, 0);
            w.pushButtonLinesColor->click();
        } else if (action == "colour-cancel")
            w.pushButtonLinesColor->click();

        // No flush is needed: a queued save is counted when asked for, even if the writer later
        // merges it with another.
        QCOMPARE(f.settingsWrites(), settingsWrites);
        QCOMPARE(f.ruleWrites(), ruleWrites);
        QCOMPARE(f.clauseWrites(), clauseWrites);
        QCOMPARE(f.rebuilds(), rebuilds);
    }

    void fontAndSizeGoToTheLanguage()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        // A leading plus sign is accepted and must be stored as the number 14, both in the general
        // settings and in the language's own record.
        w.textSize("+14");
        QCOMPARE(f.opt->FontSize, 14);
        QCOMPARE(f.opt->Languages[0].FontSize, 14);
        QCOMPARE(w.terminalNodeFont.pointSize(), 14);
        w.textFamily("Liberation Sans");
        QCOMPARE(f.opt->Languages[0].FontName, QString("Liberation Sans"));
        QCOMPARE(w.terminalNodeFont.family(), QString("Liberation Sans"));
        // Other labels and the gap between subtrees never follow the language.
        QCOMPARE(w.otherNodeFont.family(), QString("Times New Roman"));
        QCOMPARE(w.otherNodeFont.pointSize(), 10);
        // The gap is two average characters of the other labels' font, so the 14 points just given
        // to the language must not widen it. The parser keeps its own copy of the gap, which has
        // to agree with the window's.
        QCOMPARE(w.spacer(), QFontMetrics(w.otherNodeFont).averageCharWidth() * 2);
        QCOMPARE(f.parser->spacer, w.spacer());
        // The whole clause stays selected after a font choice.
        QCOMPARE(w.textEdit_sentence->textCursor().selectedText().size(),
            w.textEdit_sentence->toPlainText().size());
        // Both keys are looked for as one run of text, so the size must directly follow the font
        // name in the file.
        QVERIFY(f.readFile("Quorvane.opt")
                    .contains(lineEnds::written(
                        "Quorvane.opt", "FontName=Liberation Sans\nFontSize=14\n")));
    }

    void sizeBoxAcceptsOnlyWholePositiveNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digits") << "16" << true;
        QTest::newRow("blanks around") << " 16 " << true;
        QTest::newRow("letters") << "1a" << false;
        QTest::newRow("negative") << "-3" << false;
        QTest::newRow("fraction") << "12.5" << false;
    }

    void sizeBoxAcceptsOnlyWholePositiveNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        AppFixture f;
        f.start();
        // validate() takes its text and position by non-const reference and may change them, so it
        // gets copies.
        QString text = typed;
        int pos = 0;
        const QValidator* validator = f.window->comboSize->validator();
        QVERIFY(validator);
        // Anything short of Acceptable counts as refused, including Intermediate, which a
        // validator returns for text that further typing could complete.
        QCOMPARE(validator->validate(text, pos) == QValidator::Acceptable, accepted);
    }

    void colourButtonPaintsAndStores()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        // Taken before the click, which overwrites the stored colour.
        const QColor before = f.opt->otherNodeColor;
        f.dialogs.colors << QColor(10, 20, 30);
        w.pushButtonOtherNodesColor->click();
        QCOMPARE(f.dialogs.initialColors, QList<QColor>({ before })); // opens on the colour in use
        QCOMPARE(f.opt->otherNodeColor, QColor(10, 20, 30));
        // The text colour is the complement of the background, channel by channel: 255-10=245,
        // 255-20=235, 255-30=225. In the settings file the same colour is written in hex, where
        // 10, 20 and 30 are 0a, 14 and 1e.
        QCOMPARE(w.pushButtonOtherNodesColor->styleSheet(),
            QString("QWidget { color: rgb(245,235,225); background-color: rgb(10,20,30) }"));
        QVERIFY(f.readFile("Quorvane.opt")
                    .contains(lineEnds::written("Quorvane.opt", "OtherNodeColor=#0a141e\n")));
    }

    // The font box names the current language's font as stored, installed
    // or not, and showing it never changes a stored font.
    void fontBoxShowsTheLanguagesOwnFont()
    {
        AppFixture f;
        // No workspace exists yet, so this reads the copied example as it stands. The edit must be
        // written back before start(), which loads the settings.
        QByteArray settings = f.readFile("Quorvane.opt");
        settings.replace("FontName=Times New Roman", "FontName=No Such Face Regular");
        f.writeFile("Quorvane.opt", settings);
        f.start();
        Ui_MainWindow& w = *f.window;
        QCOMPARE(w.comboFont->currentText(), QString("No Such Face Regular"));
        // Going to the other language and back makes the box load each font in turn. If showing a
        // font counted as choosing it, a substitute for the missing face would end up in a
        // language's record.
        w.tabWidget->setCurrentIndex(1);
        QCOMPARE(w.comboFont->currentText(), QString("Amiri"));
        w.tabWidget->setCurrentIndex(0);
        QCOMPARE(w.comboFont->currentText(), QString("No Such Face Regular"));
        const QByteArray after = f.readFile("Quorvane.opt");
        QVERIFY(after.contains(lineEnds::written(
            "Quorvane.opt", "Language=English\nFontName=No Such Face Regular\n")));
        QVERIFY(
            after.contains(lineEnds::written("Quorvane.opt", "Language=Arabic\nFontName=Amiri\n")));
    }

    // The diagram shows a new colour at once, without waiting for an edit,
    // and a colour is no reason to rebuild.
    void chosenColourRepaintsTheDiagram()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Drains the paints that come with showing the window, so that after the reset a "paint "
        // in the trace can only follow from the colour.
        QCoreApplication::processEvents();
        f.resetCounts();
        f.dialogs.colors << QColor(10, 20, 30);
        w.pushButtonLinesColor->click();
        // A repaint that is merely scheduled arrives through the event loop, so it has to run
        // before the trace is read.
        QCoreApplication::processEvents();
        QVERIFY(f.capture.text().contains("paint "));
        QCOMPARE(f.rebuilds(), 0);
    }

    void rtlClickMirrorsAndRewritesRules()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        const QByteArray rules = f.readFile("EnglishPSRs.txt");
        w.checkboxRTL->click();
        QVERIFY(f.opt->rtl);
        QVERIFY(f.opt->Languages[0].rtl);
        QCOMPARE(w.textEdit_psrs->alignment(), Qt::AlignRight);
        QVERIFY(f.capture.text().contains("Clause dir=1\n"));
        // The click asks for the rule file to be saved, yet direction is no part of the rules: the
        // bytes on disk must come out the same.
        QCOMPARE(f.readFile("EnglishPSRs.txt"), rules);
        QCOMPARE(w.textEdit_sentence->lineWrapMode(), QTextEdit::NoWrap);
    }

    // The cursor goes after the first character the user sees, never between
    // the two halves of one beyond the basic plane: typing there would split
    // it, and the halves are saved as "?".
    void rtlClickPutsTheCursorAfterAWholeCharacter_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("expectedStart");
        QTest::newRow("basic plane") << QStringLiteral("ab") << QStringLiteral("axb");
        // \U takes exactly eight hex digits, so the b is a letter of its own. The character before
        // it fills two UTF-16 units, and the cursor belongs at position 2, where position 1 would
        // split the pair.
        QTest::newRow("beyond it")
            << QString::fromUtf8("\U00020000b") << QString::fromUtf8("\U00020000xb");
    }

    void rtlClickPutsTheCursorAfterAWholeCharacter()
    {
        QFETCH(QString, first);
        QFETCH(QString, expectedStart);
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.textEdit_psrs->setPlainText(first + " <- N");
        w.textEdit_sentence->setPlainText(first + "\nN");
        w.checkboxRTL->click();
        for (QTextEdit* pane : { static_cast<QTextEdit*>(w.textEdit_psrs),
                 static_cast<QTextEdit*>(w.textEdit_sentence) }) {
            // The typed x lands wherever the click left the cursor, which makes the position
            // visible in the text: "ab" becomes "axb". Only the start is compared, as the rest of
            // each pane differs.
            QTest::keyClicks(pane, "x");
            QVERIFY2(pane->toPlainText().startsWith(expectedStart),
                qPrintable(pane->objectName() + ": " + pane->toPlainText()));
        }
    }

    void imageCopyPutsTheTreeOnTheClipboard()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // repaint() draws at once instead of waiting for the event loop, so the tree's measures
        // can be read on the next line.
        w.treeDiagram->repaint();
        QVERIFY(w.treeDiagram->totalHeight > 0);
        w.pushButton_CopyTreeDiagram->click();
        const QImage image = systemclipboard::copiedImage();
        QVERIFY(!image.isNull());
        // The window's frame, drawn at 300 dpi: the same size in centimetres.
        const double toPrint = 300 / figureLayoutDpi();
        // The picture is 25 layout units wider than the top node, and one pixel is allowed for
        // rounding. With a layout of 96 dpi, for example, a node 200 wide gives 225 * 3.125 =
        // 703.1, so 703 and 704 pass.
        QVERIFY(qAbs(image.width() - (w.treeDiagram->topNode->width + 25) * toPrint) <= 1);
        QVERIFY(qAbs(image.height() - w.treeDiagram->totalHeight * toPrint) <= 1);
    }

    void rtfCopyPutsTheDocumentOnTheClipboard()
    {
        AppFixture f;
        f.start();
        f.window->pushButton_CopyTreeDiagramRTF->click();
        const QByteArray rtf = systemclipboard::rtf();
        QVERIFY(rtf.startsWith("{\\rtf1"));
        // The signature alone would also fit a document with nothing in it, so a word is looked
        // for too.
        QVERIFY(rtf.contains("barks"));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
