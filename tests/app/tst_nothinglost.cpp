// Nothing the user typed or saved is lost: a language added again under the
// name of a removed one gets its files back, and a clause that cannot be
// written in the clause notation is never cut short.

#include "AppFixture.h"

#include "app/MyTextEdit.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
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
                "Sentence 1 of " + QString::number(clausesBefore.count('\n')));
        }
        QVERIFY2(w.textEdit_sentence->toPlainText().startsWith(paneStart),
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
