// Language tabs: switching, adding and removing languages, and the state
// with no language left.

#include "AppFixture.h"
#include "common/LineEnds.h"

#include "app/MyTextEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Works the language tabs of a fixture window and checks that tabs, settings, panes and files
// agree afterwards. Selecting a language's tab switches to it, selecting the last tab, "+", asks
// for a name and adds a language, and a close request asks before it removes one. Dialog answers
// must be queued before the tab is touched, since they are used up during that call. Calling
// start() again on the same fixture stands for a restart on the files written so far.
QStringList tabTitles(QTabWidget* tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Adds a third language "German", left to right, with one clause.
void addGerman(AppFixture& f)
{
    QByteArray settings = f.readFile("Quorvane.opt");
    // Appended after the two languages already in the settings, so German becomes tab 2 and "+"
    // moves to 3. This has to be done before start(), which is when the window takes up the
    // settings.
    settings += "Language=German\nFontName=Times New Roman\nFontSize=12\nKeyboard=de\n"
                "RTL=false\nCurrentClause=0\n";
    f.writeFile("Quorvane.opt", settings);
    f.writeFile("GermanPSRs.txt", "NP <- N");
    // The clause file opens with the same six bytes that addingALanguage expects at the head of a
    // newly made one.
    f.writeFile("GermanClauses.txt", "\xc3\xaf\xc2\xbb\xc2\xbf(N(Hund))\n");
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The counts are exact, so one needless save or rebuild fails the row. Turning to Arabic costs
    // one settings write and one rebuild more than turning to German, because the writing
    // direction changes as well.
    void tabSwitch_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("settingsWrites");
        QTest::addColumn<int>("ruleWrites");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("same direction") << 2 << "German" << 2 << 1 << 4;
        QTest::newRow("other direction") << 1 << "Arabic" << 3 << 1 << 5;
    }

    void tabSwitch()
    {
        QFETCH(int, tab);
        QFETCH(QString, language);
        QFETCH(int, settingsWrites);
        QFETCH(int, ruleWrites);
        QFETCH(int, rebuilds);
        AppFixture f;
        addGerman(f);
        f.start();
        // Setting the index from code emits currentChanged just as a click on the tab would, so
        // the window's own switching code runs.
        f.window->tabWidget->setCurrentIndex(tab);
        QCOMPARE(f.opt->LanguageName, language);
        QCOMPARE(f.settingsWrites(), settingsWrites);
        QCOMPARE(f.ruleWrites(language), ruleWrites);
        // A switch alone must not write clauses, neither those of the language left nor those of
        // the one entered.
        QCOMPARE(f.clauseWrites(language), 0);
        QCOMPARE(f.clauseWrites("English"), 0);
        QCOMPARE(f.rebuilds(), rebuilds);
        QCOMPARE(f.window->statusbar->currentMessage(), "Language changed to " + language);
    }

    // Edits go to disk in the background; coming back to a language reads its
    // files, and they hold what was typed, however slow the disk.
    void switchingBackReadsWhatWasTyped()
    {
        AppFixture f;
        // Slows each write down, so that the edits below are likely still on their way to disk
        // when the tabs change.
        f.store.writeDelay = std::chrono::milliseconds(20);
        f.start();
        Ui_MainWindow& w = *f.window;
        w.textEdit_psrs->setPlainText("NP <- N\nVP <- V NP");
        w.textEdit_sentence->setPlainText("dogs\tbark\nN\tV");
        // Away and back with no pause between: if the second switch read the files before the
        // pending writes had landed, the panes would show the old text.
        w.tabWidget->setCurrentIndex(1);
        w.tabWidget->setCurrentIndex(0);
        QCOMPARE(w.textEdit_psrs->toPlainText(), QString("NP <- N\nVP <- V NP"));
        QCOMPARE(w.textEdit_sentence->toPlainText(), QString("dogs\tbark\nN\tV"));
    }

    void switchingToRightToLeftMirrorsPanes()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.tabWidget->setCurrentIndex(1);
        QVERIFY(f.opt->rtl);
        QVERIFY(w.checkboxRTL->isChecked());
        const QString text = w.textEdit_sentence->toPlainText();
        QVERIFY(text.startsWith(QChar(0x200F)));
        // One mark opens the text and there is one more after it; a higher count would mean that
        // marks pile up when the pane is filled.
        QCOMPARE(text.count(QChar(0x200F)), 2);
        QCOMPARE(
            w.textEdit_sentence->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
        QCOMPARE(w.textEdit_parsed->toPlainText(),
            QString::fromUtf8("(S(VP(V(قرأ))(NP(N(الولد)))(NP(N(الكتاب))(Adj(الجديد)))))"));
        // Nothing of the English language was rewritten by the switch.
        QFile shipped(QUORVANE_SOURCE_DIR "/examples/EnglishClauses.txt");
        // Opened without the text flag, so the comparison is byte for byte and even a rewrite that
        // changed nothing but line ends would show.
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QCOMPARE(f.readFile("EnglishClauses.txt"), shipped.readAll());
    }

    void addingALanguage()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        // Must come before the tab is selected, as the name is asked for inside setCurrentIndex.
        f.dialogs.texts << QString("Urdu");
        w.tabWidget->setCurrentIndex(2); // the "+" tab
        QCOMPARE(tabTitles(w.tabWidget), QStringList({ "English", "Arabic", "Urdu", "+" }));
        QCOMPARE(w.tabWidget->currentIndex(), 2);
        QCOMPARE(f.opt->LanguageName, QString("Urdu"));
        QCOMPARE(f.opt->Languages.back().FontSize, 10);
        QCOMPARE(f.readFile("UrduPSRs.txt"), QByteArray());
        // A new language starts with one empty clause: the opening bytes and a line end, which the
        // title counts as "Clause 1 of 1".
        QCOMPARE(f.readFile("UrduClauses.txt"), QByteArray("\xc3\xaf\xc2\xbb\xc2\xbf\n"));
        QCOMPARE(w.groupBox_sentence->title(), QString("Clause 1 of 1"));
        // The expected text begins with a line end, so that "Language=" has to stand at the start
        // of a line.
        QVERIFY(f.readFile("Quorvane.opt")
                    .contains(lineEnds::written("Quorvane.opt",
                        "\nLanguage=Urdu\nFontName=Times New Roman\n"
                        "FontSize=10\nKeyboard=\nRTL=false\n")));
        QCOMPARE(w.tabWidget->widget(2)->objectName(), QString("tab_2"));
    }

    // A language name and a rule in a script the 8-bit code page cannot
    // hold come back after a restart.
    void arabicScriptNameAndRuleSurviveRestart()
    {
        AppFixture f;
        f.start();
        const QString name = QString::fromUtf8("اردو");
        const QString rule = QString::fromUtf8("جملہ -> اسم فعل");
        f.dialogs.texts << name;
        f.window->tabWidget->setCurrentIndex(2);
        QCOMPARE(f.opt->LanguageName, name);
        f.window->textEdit_psrs->setPlainText(rule);

        // The second start has to find both the new name and the rule just typed, so pending edits
        // must reach the disk before the files are read again.
        f.start();
        QCOMPARE(f.opt->LanguageName, name);
        QCOMPARE(tabTitles(f.window->tabWidget), QStringList({ "English", "Arabic", name, "+" }));
        QCOMPARE(f.window->tabWidget->currentIndex(), 2);
        QCOMPARE(f.window->textEdit_psrs->toPlainText(), rule);
    }

    // An invalid QVariant means that no answer is queued, which acts as Cancel.
    // QVariant(QString()) is valid although its string is empty, so that row does queue an answer.
    // Both end on tab 0, while a refused name leaves Arabic, tab 1, current.
    void refusedNewNames_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("currentTab");
        QTest::addColumn<QString>("box");
        QTest::newRow("cancelled") << QVariant() << 0 << "";
        QTest::newRow("empty") << QVariant(QString()) << 0 << "";
        QTest::newRow("duplicate")
            << QVariant(QString("English")) << 1
            << "New Language: Language English is already defined. Choose a unique name.";
        // Names become parts of file names: "../evil" would give "../evilPSRs.txt", outside the
        // fixture's folder, which the last check of the test looks for. Just the start of the
        // message is compared in this row and the next.
        QTest::newRow("path") << QVariant(QString("../evil")) << 1 << "New Language: Language name";
        QTest::newRow("colon") << QVariant(QString("C:x")) << 1 << "New Language: Language name";
    }

    void refusedNewNames()
    {
        QFETCH(QVariant, answer);
        QFETCH(int, currentTab);
        QFETCH(QString, box);
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.tabWidget->setCurrentIndex(1); // Arabic, so "first" and "last" differ from current
        f.resetCounts();
        // Nothing is queued for the cancelled row; queuing an empty text instead would turn it
        // into the "empty" row.
        if (answer.isValid())
            f.dialogs.texts << answer.toString();
        w.tabWidget->setCurrentIndex(2);
        QCOMPARE(f.opt->Languages.size(), size_t(2));
        QCOMPARE(w.tabWidget->count(), 3);
        QCOMPARE(w.tabWidget->currentIndex(), currentTab);
        // The settings and the tab bar each keep a current language, and after a refusal the two
        // must still name the same one.
        QCOMPARE(f.opt->LanguageName, f.opt->Languages[currentTab].LanguageName);
        if (!box.isEmpty())
            QVERIFY2(f.dialogs.shown.last().startsWith(box), qPrintable(f.dialogs.shown.join('|')));
        QVERIFY(!QFile::exists(f.dir.filePath("../evilPSRs.txt")));
    }

    // Which language is shown next depends on the tab removed. Without English, the first, Arabic
    // moves into its place and is shown; without German, the last, the one before it is shown.
    // Removing Arabic while German is current leads to English.
    void removingLanguages_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("current and first")
            << 0 << 0 << "Arabic" << QStringList({ "Arabic", "German", "+" });
        QTest::newRow("other than current")
            << 2 << 1 << "English" << QStringList({ "English", "German", "+" });
        QTest::newRow("last while current")
            << 2 << 2 << "Arabic" << QStringList({ "English", "Arabic", "+" });
    }

    void removingLanguages()
    {
        QFETCH(int, current);
        QFETCH(int, removed);
        QFETCH(QString, after);
        QFETCH(QStringList, tabs);
        AppFixture f;
        addGerman(f);
        f.start();
        Ui_MainWindow& w = *f.window;
        w.tabWidget->setCurrentIndex(current);
        f.resetCounts();
        f.dialogs.okAnswers << true;
        // Emitting the signal does what the close button of that tab would do, without needing the
        // button itself.
        Q_EMIT w.tabWidget->tabCloseRequested(removed);
        QCOMPARE(tabTitles(w.tabWidget), tabs);
        QCOMPARE(f.opt->LanguageName, after);
        QCOMPARE(w.tabWidget->tabText(w.tabWidget->currentIndex()), after);
        // Counts the languages without the "+" tab, so it is 2 while the bar has three tabs.
        QCOMPARE(w.nbrTabs, 2);
        QVERIFY(
            f.dialogs.shown.first().startsWith("Remove Language: Do you want to remove language "));
        // When the last language goes, "+" slides into its index and could become current, which
        // would ask for a new name. The removal must not set that off.
        QVERIFY(!f.dialogs.shown.join('|').contains("New Language"));
        // The removed language's files stay on disk.
        QVERIFY(QFile::exists(
            f.dir.filePath(QStringList({ "English", "Arabic", "German" })[removed] + "PSRs.txt")));
        QVERIFY(
            !f.readFile("Quorvane.opt")
                 .contains(lineEnds::written("Quorvane.opt",
                     "Language=" + QStringList({ "English", "Arabic", "German" })[removed].toUtf8()
                         + "\n")));
    }

    // A removed language added again is the language it was: its
    // direction, font, size and shown clause, also across a restart; so its
    // rules read as they did.
    void readdedLanguageComesBackAsItWas_data()
    {
        // Without a restart the remembered settings can come from memory; with one they have to
        // come from the settings file.
        QTest::addColumn<bool>("restart");
        QTest::newRow("in the same session") << false;
        QTest::newRow("after a restart") << true;
    }
    void readdedLanguageComesBackAsItWas()
    {
        QFETCH(bool, restart);
        AppFixture f;
        f.start();
        f.window->tabWidget->setCurrentIndex(1);
        // Moves to the second clause, so that the record holds CurrentClause=1 and a language that
        // came back with a clause index of 0 would be noticed.
        f.window->clickedNextClause();
        QCOMPARE(f.opt->LanguageName, QString("Arabic"));
        const QByteArray record = lineEnds::written("Quorvane.opt",
            "Language=Arabic\nFontName=Amiri\nFontSize=22\nKeyboard=ar\n"
            "RTL=true\nCurrentClause=1\n");
        QVERIFY(f.readFile("Quorvane.opt").contains(record));
        const QString pane = f.window->textEdit_sentence->toPlainText();

        f.dialogs.okAnswers << true;
        Q_EMIT f.window->tabWidget->tabCloseRequested(1);
        if (restart)
            f.start();
        f.dialogs.texts << "Arabic";
        // The "+" tab is last whatever the number of languages; here English alone is left, so its
        // index is 1.
        f.window->tabWidget->setCurrentIndex(f.window->tabWidget->count() - 1);

        Ui_MainWindow& w = *f.window;
        QCOMPARE(tabTitles(w.tabWidget), QStringList({ "English", "Arabic", "+" }));
        QCOMPARE(f.opt->LanguageName, QString("Arabic"));
        QVERIFY(f.opt->rtl);
        QVERIFY(w.checkboxRTL->isChecked());
        QCOMPARE(f.opt->FontName, QString("Amiri"));
        QCOMPARE(f.opt->FontSize, 22);
        QCOMPARE(w.document().currentIndex(), 1);
        QCOMPARE(w.textEdit_sentence->toPlainText(), pane);
        // The language returns as the last record, with the same bytes as before the removal, and
        // the entry that remembered it must be gone from the file.
        QVERIFY(f.readFile("Quorvane.opt").endsWith(record));
        QVERIFY(!f.readFile("Quorvane.opt").contains("RemovedLanguage="));
        QVERIFY2(f.parser->PSRErrors.isEmpty(), qPrintable(f.parser->PSRErrors.join('|')));
        QVERIFY(!w.statusbar->currentMessage().contains("error"));
    }

    void removingCancelledChangesNothing()
    {
        AppFixture f;
        f.start();
        f.dialogs.okAnswers << false;
        Q_EMIT f.window->tabWidget->tabCloseRequested(0);
        QCOMPARE(f.window->tabWidget->count(), 3);
        QCOMPARE(f.settingsWrites(), 0);
        // No answer is queued for this one: the "+" tab stands for no language, so the request
        // must leave the tabs as they are.
        Q_EMIT f.window->tabWidget->tabCloseRequested(2); // the "+" tab
        QCOMPARE(f.window->tabWidget->count(), 3);
    }

    // With every language removed the window stays usable, nothing can be
    // edited into a file of a removed language, a language can be added from
    // the "+" tab, and the settings file written starts the program again.
    void noLanguageLeft()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        f.dialogs.okAnswers << true << true;
        // The higher index goes first; removing tab 0 first would move Arabic down to 0 and leave
        // "+" at 1.
        Q_EMIT w.tabWidget->tabCloseRequested(1);
        Q_EMIT w.tabWidget->tabCloseRequested(0);
        QCOMPARE(tabTitles(w.tabWidget), QStringList("+"));
        QVERIFY(f.opt->Languages.empty());
        QVERIFY(!w.textEdit_sentence->isEnabled());
        // The index is 0 even with no languages, so it is no proof that Languages has an entry
        // there. The calls that follow must each cope with the empty list.
        QCOMPARE(w.getLangIndex(), 0);
        w.DoBuild();
        w.clickedNextClause();
        w.clickedPrevClause();
        w.SaveCurrentClauseIndex();

        // Settings written without a language still lead to a usable start with at least one.
        f.start(); // restart on what was written
        QVERIFY(!f.opt->Languages.empty());
        QVERIFY(f.window->textEdit_sentence->isEnabled());

        // Back to no language, then add one through the "+" tab.
        f.dialogs.okAnswers << true << true;
        Q_EMIT f.window->tabWidget->tabCloseRequested(0);
        // Loops until the list is empty, so the test need not know how many languages the restart
        // brought. Tab 0 is a language as long as one is left.
        while (!f.opt->Languages.empty()) {
            f.dialogs.okAnswers << true;
            Q_EMIT f.window->tabWidget->tabCloseRequested(0);
        }
        f.dialogs.texts << QString("Latin");
        // With "+" as the sole tab it is already current, so setting its index would emit no
        // currentChanged. Adding a language from this state therefore has to work from the click
        // signal.
        Q_EMIT f.window->tabWidget->tabBar()->tabBarClicked(0);
        QCOMPARE(tabTitles(f.window->tabWidget), QStringList({ "Latin", "+" }));
        QCOMPARE(f.opt->LanguageName, QString("Latin"));
        QVERIFY(f.window->textEdit_sentence->isEnabled());
        // A word typed with no category under it is stored with "-" in the category's place, so
        // "lupus" becomes "(-(lupus))".
        QTest::keyClicks(f.window->textEdit_sentence, "lupus");
        QCOMPARE(
            f.readFile("LatinClauses.txt"), QByteArray("\xc3\xaf\xc2\xbb\xc2\xbf(-(lupus))\n"));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
