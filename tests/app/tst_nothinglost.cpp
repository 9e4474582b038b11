// Nothing the user typed or saved is lost: a language added again under the
// name of a removed one gets its files back, and a clause that cannot be
// written in the clause notation is never cut short.

#include "AppFixture.h"

#include "app/MyTextEdit.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>

namespace {

const QByteArray bom("\xc3\xaf\xc2\xbb\xc2\xbf");

void removeLanguage(AppFixture& f, const QString& name)
{
    const QStringList names = [&] {
        QStringList all;
        for (const Language& record : f.opt->Languages)
            all << record.LanguageName;
        return all;
    }();
    f.dialogs.okAnswers << true;
    Q_EMIT f.window->tabWidget->tabCloseRequested(names.indexOf(name));
}

void addLanguage(AppFixture& f, const QString& name)
{
    f.dialogs.texts << name;
    QTabWidget* tabs = f.window->tabWidget;
    if (tabs->currentIndex() == tabs->count() - 1)
        Q_EMIT tabs->tabBar()->tabBarClicked(tabs->count() - 1); // no language left
    else
        tabs->setCurrentIndex(tabs->count() - 1);
}

} // namespace

class TestNothingLost : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readdedLanguageGetsItsFilesBack_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("keepRules");
        QTest::addColumn<bool>("keepClauses");
        QTest::addColumn<bool>("fromNoLanguage");
        QTest::addColumn<QString>("paneStart"); // the first clause's words
        QTest::newRow("both files")
            << "Arabic" << true << true << false << QString::fromUtf8("قرأ");
        QTest::newRow("only the rule file") << "Arabic" << true << false << false << "";
        QTest::newRow("only the clause file") << "English" << false << true << false << "the\tdog";
        QTest::newRow("after the no-language state")
            << "English" << true << true << true << "the\tdog";
    }
    void readdedLanguageGetsItsFilesBack()
    {
        QFETCH(QString, language);
        QFETCH(bool, keepRules);
        QFETCH(bool, keepClauses);
        QFETCH(bool, fromNoLanguage);
        QFETCH(QString, paneStart);

        AppFixture f;
        const QString rules = language + "PSRs.txt";
        const QString clauses = language + "Clauses.txt";
        if (!keepRules)
            QVERIFY(QFile::remove(f.dir.filePath(rules)));
        if (!keepClauses)
            QVERIFY(QFile::remove(f.dir.filePath(clauses)));
        const QByteArray rulesBefore = f.readFile(rules);
        const QByteArray clausesBefore = f.readFile(clauses);
        f.start();

        if (fromNoLanguage) {
            removeLanguage(f, "Arabic");
            removeLanguage(f, "English");
            QVERIFY(f.opt->Languages.empty());
        } else {
            removeLanguage(f, language);
        }
        f.resetCounts();
        addLanguage(f, language);

        Ui_MainWindow& w = *f.window;
        QCOMPARE(f.opt->LanguageName, language);
        if (keepRules) {
            QCOMPARE(f.readFile(rules), rulesBefore);
            QVERIFY(!w.textEdit_psrs->toPlainText().isEmpty());
        }
        if (keepClauses) {
            QCOMPARE(f.readFile(clauses), clausesBefore);
            QCOMPARE(f.clauseWrites(language), 0);
            QCOMPARE(w.groupBox_sentence->title(),
                "Clause 1 of " + QString::number(clausesBefore.count('\n')));
        }
        // Right to left again, so the lines begin with the direction mark.
        QVERIFY2(w.textEdit_sentence->toPlainText().remove(QChar(0x200F)).startsWith(paneStart),
            qPrintable(w.textEdit_sentence->toPlainText()));
        QCOMPARE(f.ruleWrites(language), 0);
        QVERIFY2(w.statusbar->currentMessage().contains("found"),
            qPrintable(w.statusbar->currentMessage()));
        QVERIFY(w.textEdit_sentence->isEnabled());

        // And they stay whole through a restart.
        f.start();
        QCOMPARE(f.opt->LanguageName, language);
        if (keepRules)
            QCOMPARE(f.readFile(rules), rulesBefore);
        if (keepClauses)
            QCOMPARE(f.readFile(clauses), clausesBefore);
    }

    // A language added under a new name still starts with one empty clause.
    void newLanguageWithoutFilesStartsEmpty()
    {
        AppFixture f;
        f.start();
        addLanguage(f, "Latin");
        QCOMPARE(f.readFile("LatinClauses.txt"), bom + "\n");
        QCOMPARE(f.readFile("LatinPSRs.txt"), QByteArray());
        QVERIFY(!f.window->statusbar->currentMessage().contains("found"));
    }

    void bracketKeystrokesAreRefused_data()
    {
        QTest::addColumn<int>("line"); // 0 words, 1 categories
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::newRow("in a word") << 0 << "(s)"
                                   << "dog";
        QTest::newRow("in a category") << 1 << "("
                                       << "N";
    }
    void bracketKeystrokesAreRefused()
    {
        QFETCH(int, line);
        QFETCH(QString, typed);
        QFETCH(QString, named);
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.textEdit_sentence->setPlainText("the\tdog\nDet\tN");
        QTextCursor cursor(w.textEdit_sentence->document()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::EndOfBlock);
        w.textEdit_sentence->setTextCursor(cursor);
        const QByteArray stored = f.readFile("EnglishClauses.txt");

        QTest::keyClicks(w.textEdit_sentence, typed);
        QCOMPARE(w.textEdit_sentence->toPlainText(),
            line == 0 ? QString("the\tdogs\nDet\tN") : QString("the\tdog\nDet\tN"));
        QVERIFY2(w.statusbar->currentMessage().contains("\"" + named),
            qPrintable(w.statusbar->currentMessage()));
        QVERIFY(!f.readFile("EnglishClauses.txt").contains("dog("));

        // Paging away and back and a restart show what was kept.
        const QString kept = w.textEdit_sentence->toPlainText();
        w.clickedNextClause();
        w.clickedPrevClause();
        QCOMPARE(w.textEdit_sentence->toPlainText(), kept);
        QVERIFY(f.dialogs.shown.isEmpty());
        f.start();
        QCOMPARE(f.window->textEdit_sentence->toPlainText(), kept);
        Q_UNUSED(stored)
    }

    void pastedBracketsAreRefused()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.textEdit_sentence->setPlainText("the\tdog\nDet\tN");
        w.textEdit_sentence->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText("dog(s)");
        w.textEdit_sentence->paste();
        QCOMPARE(w.textEdit_sentence->toPlainText(), QString("the\tdog\nDet\tN"));
        QVERIFY(w.statusbar->currentMessage().contains("dog(s)"));
    }

    // A clause has a words line, a categories line, a glosses line and a
    // translation; a fifth line would be left out of its files, so it is
    // refused as it comes in, and a pane that holds one all the same is not
    // saved, its glosses neither.
    void linesBeyondTheClauseAreRefused_data()
    {
        QTest::addColumn<QString>("how"); // paste, a key, or the pane set by other means
        QTest::addColumn<int>("line"); // where the cursor stands: line, and position (-1 its end)
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("notice"); // empty: taken in

        const QString notice = "A clause has four lines: words, categories, glosses and a "
                               "translation:";
        const QString refusedPaste = notice + " \"";
        const QString refusedKey = notice + " no fifth line was started.";
        QTest::newRow("two lines pasted into the words")
            << "paste" << 0 << -1 << "s\tbark\nV"
            << refusedPaste + "s\tbark\u2026\" was not pasted.";
        QTest::newRow("many lines pasted into the categories")
            << "paste" << 1 << 0 << QString("Adj\n").repeated(40) + "N" << refusedPaste;
        QTest::newRow("Return after the translation") << "key" << 3 << -1 << "Return" << refusedKey;
        QTest::newRow("Return after the categories") << "key" << 1 << -1 << "Return" << refusedKey;
        QTest::newRow("Return in a word") << "key" << 0 << 2 << "Return" << refusedKey;
        QTest::newRow("Shift+Return in the words")
            << "key" << 0 << -1 << "Shift+Return" << refusedKey;
        QTest::newRow("a fifth line set by other means")
            << "set" << 0 << 0 << "the\tdog\nDet\tN\nthe\tdog\na dog\nbarks"
            << notice + " this change was not saved.";
        QTest::newRow("one line pasted") << "paste" << 0 << -1 << "s\tbark"
                                         << "";
        QTest::newRow("a copied line's own line end") << "paste" << 1 << -1 << "\tV\n"
                                                      << "";
    }
    void linesBeyondTheClauseAreRefused()
    {
        QFETCH(QString, how);
        QFETCH(int, line);
        QFETCH(int, at);
        QFETCH(QString, input);
        QFETCH(QString, notice);
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        MyTextEdit* pane = w.textEdit_sentence;
        const QString full = "the\tdog\nDet\tN\nthe\tdog\na dog";
        pane->setPlainText(full);
        const QByteArray stored = f.readFile("EnglishClauses.txt");
        const QByteArray storedGlosses = f.readFile("EnglishGlosses.txt");
        QCOMPARE(storedGlosses.split('\n').value(0),
            QByteArray("the\tdog\t\xe2\x80\x98"
                       "a dog\xe2\x80\x99"));
        const QString storedClause = f.clauses->clauses[0];
        QTextCursor cursor(pane->document()->findBlockByNumber(line));
        if (at < 0)
            cursor.movePosition(QTextCursor::EndOfBlock);
        else
            cursor.setPosition(cursor.position() + at);
        pane->setTextCursor(cursor);
        const QString expected = [&] {
            QString text = pane->toPlainText();
            return text.insert(cursor.position(), QString(input).remove(QRegularExpression("\n$")));
        }();

        if (how == "paste") {
            QGuiApplication::clipboard()->setText(input);
            pane->paste();
        } else if (how == "key") {
            QTest::keyClick(pane, Qt::Key_Return,
                input.startsWith("Shift") ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            pane->setPlainText(input);
        }

        if (notice.isEmpty()) {
            QCOMPARE(pane->toPlainText(), expected);
            QCOMPARE(f.clauses->clauses[0], Ui_MainWindow::fromTabbedText(expected));
            return;
        }
        QVERIFY2(w.statusbar->currentMessage().startsWith(notice),
            qPrintable(w.statusbar->currentMessage()));
        // Nothing typed before is lost, and nothing half taken in is saved.
        if (how != "set")
            QCOMPARE(pane->toPlainText(), full);
        QCOMPARE(f.clauses->clauses[0], storedClause);
        QCOMPARE(f.readFile("EnglishClauses.txt"), stored);
        QCOMPARE(f.readFile("EnglishGlosses.txt"), storedGlosses);
    }

    // A whole clause copied with its line end and pasted into a new, empty
    // clause takes the new clause's place.
    void clausePastedIntoANewClause()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.pushButton_nextClause->click();
        w.pushButton_addClause->click();
        QGuiApplication::clipboard()->setText("a\tcat\tsleeps\r\nDet\tN\tV\r\n");
        w.textEdit_sentence->paste();
        QCOMPARE(w.textEdit_sentence->toPlainText(), QString("a\tcat\tsleeps\nDet\tN\tV"));
        QCOMPARE(f.clauses->clauses[1], QString("(Det(a)) (N(cat)) (V(sleeps))"));
        QCOMPARE(f.readFile("EnglishClauses.txt").split('\n').value(1),
            QByteArray("(Det(a)) (N(cat)) (V(sleeps))"));
    }

    // Every clause removed comes back by undo, newest first, at its place
    // and with its expected parse; redo removes each again.
    void removalsUndoneAndRedone_data()
    {
        QTest::addColumn<QStringList>("steps"); // "remove N" or "add N": at clause N (from 0)
        QTest::addColumn<bool>("byKeys"); // Ctrl+Z in the clause pane, or the Edit menu
        QTest::newRow("three removals, from the menu")
            << QStringList { "remove 4", "remove 1", "remove 0" } << false;
        QTest::newRow("three removals, by keys")
            << QStringList { "remove 1", "remove 1", "remove 3" } << true;
        QTest::newRow("every clause, down to the empty one left") << QStringList { "remove 0",
            "remove 0", "remove 0", "remove 0", "remove 0", "remove 0" }
                                                                  << false;
        QTest::newRow("a clause added between")
            << QStringList { "remove 3", "add 1", "remove 4", "remove 0" } << true;
    }
    void removalsUndoneAndRedone()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, byKeys);
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.findChild<QAction*>("actionMarkAllCompleteAsExpected")->trigger();
        QCOMPARE(f.readFile("EnglishExpected.txt").count('\n'), 6);

        struct State {
            QByteArray clauses;
            QByteArray expected;
        };
        auto now = [&] {
            return State { f.readFile("EnglishClauses.txt"), f.readFile("EnglishExpected.txt") };
        };
        // Before and after each removal, and where it was.
        QVector<State> before, after;
        QVector<int> places;
        QVector<QString> removedPanes;
        for (const QString& step : steps) {
            const int at = step.section(' ', 1).toInt();
            while (w.document().currentIndex() > at)
                w.clickedPrevClause();
            while (w.document().currentIndex() < at)
                w.clickedNextClause();
            if (step.startsWith("add")) {
                w.pushButton_addClause->click();
                continue;
            }
            before << now();
            places << at;
            removedPanes << w.textEdit_sentence->toPlainText();
            f.dialogs.okAnswers << true;
            w.pushButton_remClause->click();
            after << now();
        }
        const bool added = steps.join(' ').contains("add");
        auto undoOrRedo = [&](bool redo) {
            if (byKeys) {
                w.textEdit_sentence->setFocus();
                QTest::keyClick(w.textEdit_sentence, Qt::Key_Z,
                    redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            } else {
                w.pushButton_remClause->setFocus();
                w.findChild<QAction*>(redo ? "actionRedo" : "actionUndo")->trigger();
            }
        };

        for (int i = places.size() - 1; i >= 0; --i) {
            undoOrRedo(false);
            QCOMPARE(w.textEdit_sentence->toPlainText(), removedPanes[i]);
            QVERIFY2(w.statusbar->currentMessage().contains("brought back"),
                qPrintable(w.statusbar->currentMessage()));
            // With a clause added after a removal, the files hold it too, and
            // the places after it move on by one.
            if (!added || i == places.size() - 1) {
                QCOMPARE(w.document().currentIndex(), places[i]);
                QCOMPARE(f.readFile("EnglishClauses.txt"), before[i].clauses);
                QCOMPARE(f.readFile("EnglishExpected.txt"), before[i].expected);
            }
        }
        if (added) {
            // The first removal's state, with the empty clause added at 1.
            QList<QByteArray> clauses = before[0].clauses.split('\n');
            QList<QByteArray> expected = before[0].expected.split('\n');
            clauses.insert(1, QByteArray());
            expected.insert(1, QByteArray());
            QCOMPARE(f.readFile("EnglishClauses.txt"), clauses.join('\n'));
            QCOMPARE(f.readFile("EnglishExpected.txt"), expected.join('\n'));
        }
        // Nothing more to bring back.
        const State all = now();
        undoOrRedo(false);
        QCOMPARE(now().clauses, all.clauses);

        for (int i = 0; i < places.size(); ++i) {
            undoOrRedo(true);
            QVERIFY2(w.statusbar->currentMessage().contains("removed again"),
                qPrintable(w.statusbar->currentMessage()));
            if (!added || i == places.size() - 1) {
                QCOMPARE(w.document().currentIndex(),
                    qMin(places[i], int(f.clauses->clauses.size()) - 1));
                QCOMPARE(f.readFile("EnglishClauses.txt"), after[i].clauses);
                QCOMPARE(f.readFile("EnglishExpected.txt"), after[i].expected);
            }
        }
        QVERIFY(f.dialogs.shown.filter("Remove Clause").size() == places.size());
    }

    // A clause file edited by hand may hold what the notation cannot show:
    // the pane shows what converts, and the file keeps the whole clause
    // until the user edits it.
    void handEditedClauseStaysWholeInItsFile()
    {
        AppFixture f;
        const QByteArray odd = "(Det(the)) (N(dog(s))) (V(bark))";
        f.writeFile("EnglishClauses.txt", bom + "(N(cat))\n" + odd + "\n");
        f.start();
        Ui_MainWindow& w = *f.window;
        w.clickedNextClause();
        QCOMPARE(w.textEdit_sentence->toPlainText(), QString("the\tbark\nDet\tV"));
        QVERIFY(!f.dialogs.shown.isEmpty()); // the conversion's own message
        w.clickedPrevClause();
        w.clickedNextClause();
        QVERIFY(f.readFile("EnglishClauses.txt").contains(odd));
        f.start();
        QVERIFY(f.readFile("EnglishClauses.txt").contains(odd));

        // Removing the clause before it shows it again, and the removal is
        // written with the whole clause.
        f.window->clickedPrevClause();
        f.dialogs.okAnswers << true;
        f.window->clickedRemClause();
        QCOMPARE(f.readFile("EnglishClauses.txt"), bom + odd + "\n");

        // An edit by the user stores what the pane holds.
        QTest::keyClicks(f.window->textEdit_sentence, "s");
        QVERIFY(!f.readFile("EnglishClauses.txt").contains(odd));
    }
};

QTEST_MAIN(TestNothingLost)
#include "tst_nothinglost.moc"
