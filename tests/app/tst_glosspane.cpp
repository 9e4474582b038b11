// The clause pane's glosses and translation lines: typed, saved beside the
// clause file, kept in step with the clauses, and no line past them.

#include "AppFixture.h"

#include "app/MainWindowGlosses.h"
#include "app/MyTextEdit.h"
#include "grammar/ClauseNotation.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>

#include <algorithm>

namespace {

const QString rlm(QChar(0x200F));
const QByteArray open = "\xe2\x80\x98";
const QByteArray close = "\xe2\x80\x99";

// Types `keys` as a person would, a line break by the Return key.
void type(MyTextEdit* pane, const QString& keys)
{
    const QStringList lines = keys.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(pane, Qt::Key_Return);
        QTest::keyClicks(pane, lines[i]);
    }
}

void typeAtEnd(MyTextEdit* pane, const QString& keys)
{
    pane->setFocus();
    pane->moveCursor(QTextCursor::End);
    type(pane, keys);
}

} // namespace

class TestGlossPane : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Typed under the words, the glosses and the translation go to the
    // glosses file, and the clause file is neither changed nor written.
    void typedGlossesAreSaved()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        MyTextEdit* pane = w.textEdit_sentence;
        QCOMPARE(pane->toPlainText(), QString("the\tdog\tbarks\nDet\tN\tV"));
        const QByteArray clauseFile = f.readFile("EnglishClauses.txt");
        typeAtEnd(pane, "\n");
        f.resetCounts();

        type(pane, "the\tdog\tbark-3SG\nthe dog barks");
        QCOMPARE(f.readFile("EnglishGlosses.txt"),
            "the\tdog\tbark-3SG\t" + open + "the dog barks" + close + "\n");
        QCOMPARE(f.clauseWrites(), 0);
        QCOMPARE(f.readFile("EnglishClauses.txt"), clauseFile);
        QCOMPARE(w.glosses()->currentGlosses().glosses, (QStringList { "the", "dog", "bark-3SG" }));
        QCOMPARE(w.glosses()->currentGlosses().translation, QString("the dog barks"));
        QCOMPARE(w.glosses()->allGlossLines(3),
            (QStringList {
                "the\tdog\tbark-3SG\t" + QString::fromUtf8(open + "the dog barks" + close), "",
                "" }));

        // Read back on the next start, shown as typed.
        f.start();
        QCOMPARE(f.window->textEdit_sentence->toPlainText(),
            QString("the\tdog\tbarks\nDet\tN\tV\nthe\tdog\tbark-3SG\nthe dog barks"));

        // The translation changed alone, then a word: the clause is saved
        // with its new word, the glosses stay.
        typeAtEnd(f.window->textEdit_sentence, "!");
        QCOMPARE(f.clauses->clauses[0], QString("(Det(the)) (N(dog)) (V(barks))"));
        QCOMPARE(f.readFile("EnglishGlosses.txt"),
            "the\tdog\tbark-3SG\t" + open + "the dog barks!" + close + "\n");
        QTextCursor words(f.window->textEdit_sentence->document()->firstBlock());
        words.movePosition(QTextCursor::EndOfBlock);
        f.window->textEdit_sentence->setTextCursor(words);
        QTest::keyClicks(f.window->textEdit_sentence, "\tloudly");
        QCOMPARE(f.clauses->clauses[0], QString("(Det(the)) (N(dog)) (V(barks)) (-(loudly))"));
        QVERIFY(f.readFile("EnglishClauses.txt").contains("(-(loudly))\n"));
        QCOMPARE(f.readFile("EnglishGlosses.txt"),
            "the\tdog\tbark-3SG\t" + open + "the dog barks!" + close + "\n");
    }

    // Removing a clause takes its glosses line with it; undo brings both
    // back, redo takes both again; an added clause gets an empty line.
    void keptInStepWithTheClauses()
    {
        AppFixture f;
        f.writeFile("EnglishGlosses.txt", "one\n\t" + open + "two" + close + "\nthree\n");
        f.start();
        Ui_MainWindow& w = *f.window;
        MyTextEdit* pane = w.textEdit_sentence;
        QCOMPARE(pane->document()->lastBlock().text(), QString("one"));

        f.dialogs.okAnswers << true;
        w.clickedRemClause();
        QCOMPARE(f.readFile("EnglishGlosses.txt"), "\t" + open + "two" + close + "\nthree\n");
        QCOMPARE(pane->document()->blockCount(), 4);
        QCOMPARE(pane->document()->findBlockByNumber(2).text(), QString());
        QCOMPARE(pane->document()->lastBlock().text(), QString("two"));

        w.restoreRemovedClause();
        QCOMPARE(f.readFile("EnglishGlosses.txt"), "one\n\t" + open + "two" + close + "\nthree\n");
        QCOMPARE(pane->document()->lastBlock().text(), QString("one"));

        w.removeRestoredClauseAgain();
        QCOMPARE(f.readFile("EnglishGlosses.txt"), "\t" + open + "two" + close + "\nthree\n");
        w.restoreRemovedClause();

        w.pushButton_nextClause->click();
        w.clickedAddClause();
        QCOMPARE(pane->toPlainText(), QString("\n"));
        QCOMPARE(
            f.readFile("EnglishGlosses.txt"), "one\n\n\t" + open + "two" + close + "\nthree\n");
        QCOMPARE(f.readFile("EnglishClauses.txt").split('\n').value(1), QByteArray());
    }

    // A clause has four lines; a fifth is refused, typed or pasted, and
    // nothing of the change is saved.
    void fifthLineRefused_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("message");
        const QString notice
            = "A clause has four lines: words, categories, glosses and a translation:";
        QTest::newRow("Return after the translation")
            << false << notice + " no fifth line was started.";
        QTest::newRow("a line pasted after the translation")
            << true << notice + " \"\u2026\" was not pasted.";
    }
    void fifthLineRefused()
    {
        QFETCH(bool, paste);
        QFETCH(QString, message);
        AppFixture f;
        f.writeFile("EnglishGlosses.txt", "the\tdog\t" + open + "a dog" + close + "\n");
        f.start();
        MyTextEdit* pane = f.window->textEdit_sentence;
        const QString shown = pane->toPlainText();
        QCOMPARE(shown, QString("the\tdog\tbarks\nDet\tN\tV\nthe\tdog\na dog"));
        pane->moveCursor(QTextCursor::End);
        if (paste) {
            QGuiApplication::clipboard()->setText("\nmore");
            pane->paste();
        } else {
            QTest::keyClick(pane, Qt::Key_Return);
        }
        QCOMPARE(f.window->statusbar->currentMessage(), message);
        QCOMPARE(pane->toPlainText(), shown);
        QCOMPARE(f.readFile("EnglishGlosses.txt"), "the\tdog\t" + open + "a dog" + close + "\n");
    }

    // A language nobody glosses gets no glosses file, whatever is done to
    // its clauses.
    void noGlossesNoFile()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        typeAtEnd(w.textEdit_sentence, "\tloudly");
        w.clickedAddClause();
        type(w.textEdit_sentence, "it\trains\nPro\tV");
        f.dialogs.okAnswers << true;
        w.clickedRemClause();
        w.restoreRemovedClause();
        QCOMPARE(w.textEdit_sentence->toPlainText(), QString("it\trains\nPro\tV"));
        QVERIFY(!QFile::exists(f.dir.filePath("EnglishGlosses.txt")));
        QVERIFY(f.readFile("EnglishClauses.txt").contains("(Pro(it)) (V(rains))\n"));
    }

    // Right to left each of the four lines begins with its direction mark,
    // and a gloss stands under its word, wider or narrower than it.
    void glossesStandUnderTheirWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("glossesLine"); // the second gloss is wider than its word
        QTest::addColumn<QString>("translation");
        QTest::newRow("left to right") << "English"
                                       << "DEF\tdog.SG.NOM.INDEF\tbark-3SG"
                                       << "The dog barks.";
        QTest::newRow("right to left") << "Arabic"
                                       << "read.PST.3SG.M\tthe-boy.NOM.DEF\tthe-book\tthe-new"
                                       << "The boy read the new book.";
    }
    void glossesStandUnderTheirWords()
    {
        QFETCH(QString, language);
        QFETCH(QString, glossesLine);
        QFETCH(QString, translation);
        AppFixture f;
        const QByteArray glosses
            = glossesLine.toUtf8() + "\t" + open + translation.toUtf8() + close + "\n";
        f.writeFile(language + "Glosses.txt", glosses);
        f.start();
        Ui_MainWindow& w = *f.window;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setLanguage(language);
        MyTextEdit* pane = w.textEdit_sentence;
        const bool rtl = language == "Arabic";
        QCOMPARE(f.opt->rtl, rtl);
        const QStringList lines = pane->toPlainText().split('\n');
        QCOMPARE(lines.size(), 4);
        for (const QString& line : lines)
            QCOMPARE(line.startsWith(rlm), rtl);
        QCOMPARE(lines[2], (rtl ? rlm : QString()) + glossesLine);
        // Its full stop held at its end by a left-to-right mark.
        QCOMPARE(lines[3], rtl ? rlm + translation + QChar(0x200E) : translation);

        // Where each item after the first begins on its line: the left edge
        // of its glyphs, right to left their right edge, whichever way its
        // own script runs.
        auto itemStarts = [pane, rtl](int line) {
            const QTextBlock block = pane->document()->findBlockByNumber(line);
            const QTextLine layout = block.layout()->lineAt(0);
            const QString text = block.text();
            QList<int> xs;
            for (int tab = text.indexOf('\t'); tab >= 0;) {
                const int next = text.indexOf('\t', tab + 1);
                const int end = next < 0 ? text.size() : next;
                QList<qreal> edges;
                for (int i = tab + 1; i < end; ++i) {
                    int at = i;
                    edges << layout.cursorToX(&at, QTextLine::Leading);
                    at = i;
                    edges << layout.cursorToX(&at, QTextLine::Trailing);
                }
                const auto [left, right] = std::minmax_element(edges.begin(), edges.end());
                xs << qRound(rtl ? *right : *left);
                tab = next;
            }
            return xs;
        };
        const QList<int> words = itemStarts(0);
        QCOMPARE(words.size(), glossesLine.count('\t'));
        QCOMPARE(itemStarts(1), words);
        QCOMPARE(itemStarts(2), words);

        // Typed again in the pane, the glosses are saved as they were read.
        typeAtEnd(pane, "x");
        QTest::keyClick(pane, Qt::Key_Backspace);
        QCOMPARE(f.readFile(language + "Glosses.txt"), glosses);
    }

    // A gloss or a translation may hold brackets, typed or pasted; the words
    // and categories still may not.
    void bracketsOnlyBelowTheClause_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("taken");
        QTest::newRow("typed in the words") << 0 << false << false;
        QTest::newRow("pasted in the categories") << 1 << true << false;
        QTest::newRow("typed in the glosses") << 2 << false << true;
        QTest::newRow("pasted in the translation") << 3 << true << true;
    }
    void bracketsOnlyBelowTheClause()
    {
        QFETCH(int, line);
        QFETCH(bool, paste);
        QFETCH(bool, taken);
        AppFixture f;
        f.writeFile("EnglishGlosses.txt", "the\tdog\t" + open + "a dog" + close + "\n");
        f.start();
        MyTextEdit* pane = f.window->textEdit_sentence;
        const QString shown = pane->toPlainText();
        QTextCursor cursor(pane->document()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::EndOfBlock);
        pane->setTextCursor(cursor);
        if (paste) {
            QGuiApplication::clipboard()->setText(" (lit.)");
            pane->paste();
        } else {
            QTest::keyClicks(pane, " (lit.)");
        }
        const QByteArray glossesFile = f.readFile("EnglishGlosses.txt");
        if (!taken) {
            // Typed, the rest of the keys are taken; pasted, none of it.
            if (paste)
                QCOMPARE(pane->toPlainText(), shown);
            QVERIFY(!pane->toPlainText().contains('('));
            QVERIFY2(f.window->statusbar->currentMessage().startsWith(
                         "A clause cannot hold brackets: \""),
                qPrintable(f.window->statusbar->currentMessage()));
            QCOMPARE(glossesFile, "the\tdog\t" + open + "a dog" + close + "\n");
            return;
        }
        QCOMPARE(pane->document()->findBlockByNumber(line).text().right(7), QString(" (lit.)"));
        QCOMPARE(glossesFile,
            line == 2 ? "the\tdog (lit.)\t" + open + "a dog" + close + "\n"
                      : "the\tdog\t" + open + "a dog (lit.)" + close + "\n");
        QCOMPARE(f.clauses->clauses[0], QString("(Det(the)) (N(dog)) (V(barks))"));
    }

    // A line end removed between the categories and the glosses pulls the
    // line below up into the clause: refused when that brings a bracket,
    // so that the pane never shows a clause its file cannot hold; the keys
    // typed after it go where the cursor stayed, and are saved.
    void bracketsNotPulledIntoTheClause_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("joined"); // the clause's item it would have joined
        QTest::newRow("Backspace at the start of the glosses") << "English"
                                                               << "backspace"
                                                               << "V";
        QTest::newRow("Delete at the end of the categories") << "English"
                                                             << "delete"
                                                             << "V";
        QTest::newRow("a letter over the line end") << "English"
                                                    << "type over"
                                                    << "Vx";
        QTest::newRow("a paste over the line end") << "English"
                                                   << "paste over"
                                                   << "Vx";
        QTest::newRow("the categories line cut") << "English"
                                                 << "cut line"
                                                 << "barks";
        // As the monkey met it: paged back, the font changed, which leaves
        // the cursor at the pane's end, then Home and Backspace.
        QTest::newRow("right to left, after Page Up and a font change") << "Arabic"
                                                                        << "backspace"
                                                                        << "Adj";
    }
    void bracketsNotPulledIntoTheClause()
    {
        QFETCH(QString, language);
        QFETCH(QString, edit);
        QFETCH(QString, joined);
        AppFixture f;
        const QByteArray glosses = "read\tthe-boy)(sic\n";
        f.writeFile(language + "Glosses.txt", glosses);
        f.start();
        Ui_MainWindow& w = *f.window;
        w.setLanguage(language);
        MyTextEdit* pane = w.textEdit_sentence;
        pane->setFocus();
        if (language == "Arabic") {
            QTest::keyClick(pane, Qt::Key_PageDown);
            QTest::keyClick(pane, Qt::Key_PageUp);
            w.textFamily("No Such Face");
        }
        const QString shown = pane->toPlainText();
        QCOMPARE(shown.count('\n'), 2);
        const QTextBlock glossesLine = pane->document()->findBlockByNumber(2);
        QTextCursor cursor(glossesLine);
        if (edit == "delete") {
            cursor.movePosition(QTextCursor::PreviousCharacter);
            pane->setTextCursor(cursor);
            QTest::keyClick(pane, Qt::Key_Delete);
        } else if (edit == "type over" || edit == "paste over") {
            cursor.movePosition(QTextCursor::PreviousCharacter);
            cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
            pane->setTextCursor(cursor);
            if (edit == "paste over") {
                QGuiApplication::clipboard()->setText("x");
                pane->paste();
            } else {
                QTest::keyClick(pane, Qt::Key_X);
            }
        } else if (edit == "cut line") {
            cursor.movePosition(QTextCursor::PreviousBlock);
            cursor.movePosition(QTextCursor::PreviousCharacter);
            cursor.setPosition(glossesLine.position() - 1, QTextCursor::KeepAnchor);
            pane->setTextCursor(cursor);
            QTest::keyClick(pane, Qt::Key_X, Qt::ControlModifier);
        } else {
            if (language == "Arabic") {
                QCOMPARE(pane->textCursor().position(), shown.size());
                QTest::keyClick(pane, Qt::Key_Home);
            } else {
                pane->setTextCursor(cursor);
            }
            QTest::keyClick(pane, Qt::Key_Backspace);
        }
        QCOMPARE(pane->toPlainText(), shown);
        QCOMPARE(f.window->statusbar->currentMessage(),
            "A clause cannot hold brackets: \"read\tthe-boy)(sic\" was not added to \"" + joined
                + "\".");
        if (pane->textCursor().hasSelection())
            QTest::keyClick(pane, Qt::Key_Right);
        QTest::keyClicks(pane, "[pl]");
        // The clause in its file is the pane's, and what was typed is kept.
        const QString stored = f.clauses->clauses[w.document().currentIndex()];
        QCOMPARE(stored, fromTabbedText(pane->toPlainText()));
        QVERIFY(f.readFile(language + "Clauses.txt").contains(stored.toUtf8() + "\n"));
        QVERIFY(pane->toPlainText().contains("[pl]"));
        const QByteArray saved = stored.toUtf8() + f.readFile(language + "Glosses.txt");
        QVERIFY2(saved.contains("[pl]"), saved.constData());
    }

    // Changed outside the program, the glosses file is read again.
    void outsideChangeIsReloaded()
    {
        AppFixture f;
        f.writeFile("EnglishGlosses.txt", "the\tdog\n");
        f.start();
        MyTextEdit* pane = f.window->textEdit_sentence;
        QCOMPARE(pane->document()->lastBlock().text(), QString("the\tdog"));
        {
            QFile file(f.dir.filePath("EnglishGlosses.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("DEF\tdog-SG\n");
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            pane->document()->lastBlock().text(), QString("DEF\tdog-SG"), 5000);
        QCOMPARE(f.window->glosses()->currentGlosses().glosses, (QStringList { "DEF", "dog-SG" }));
    }
};

QTEST_MAIN(TestGlossPane)
#include "tst_glosspane.moc"
