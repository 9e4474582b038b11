// Start-up and the main window: the settings it creates, the widgets and
// toolbar it builds, the geometry it keeps, and the first typed clause.

#include "AppFixture.h"
#include "QuorvaneVersion.h"
#include "common/LineEnds.h"

#include "app/MyTextEdit.h"
#include "app/TreeDiagram.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

// Runs the main window against files held by a fixture and compares what the window shows with
// what it writes back. A test usually builds an AppFixture, edits the settings or clause file if
// it needs other input, and only then calls start(), because the files are read during start-up.
// After that it drives the widgets through keys, signals or direct calls and reads the result from
// the panes, from f.opt or from the stored files. The last test runs the built program as a
// separate process instead. The class has no fields, so each test sets up its own state, and the
// methods ending in _data supply the rows for the test of the same name.
class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstStartWritesDefaultSettings()
    {
        // Passing false matters here: the test needs a start without stored settings, so that the
        // file compared below holds the program's own defaults.
        AppFixture f(false);
        f.start();
        // The whole file is compared, so the order of the lines counts as well as their values. A
        // new setting or a changed default has to be entered here too.
        const QByteArray expected = "CurrentLanguage=English\n"
                                    "CurrentFolder=\n"
                                    "WindowRect=16,16,1280,600\n"
                                    "SplitterPosnVertical=306,173\n"
                                    "SplitterPosnHorizontal=380,878\n"
                                    "TerminalNodeColor=#0000ff\n"
                                    "OtherNodeColor=#00ff00\n"
                                    "LineColor=#000000\n"
                                    "DisplayBuild=false\n"
                                    "Language=English\n"
                                    "FontName=Times New Roman\n"
                                    "FontSize=18\n"
                                    "Keyboard=en\n"
                                    "RTL=false\n"
                                    "CurrentClause=0\n";
        // The text above is typed with plain \n; lineEnds::written turns it into the form expected
        // for a file of this name before the comparison.
        QCOMPARE(f.readFile("Quorvane.opt"), lineEnds::written("Quorvane.opt", expected));
        // Loading the language created its two files.
        QCOMPARE(f.readFile("EnglishPSRs.txt"), QByteArray());
        // A new clause file is not empty, unlike the rules file. It starts with these six bytes,
        // and the typing test below expects the same bytes before the first clause.
        QCOMPARE(f.readFile("EnglishClauses.txt"), QByteArray("\xc3\xaf\xc2\xbb\xc2\xbf"));

        Ui_MainWindow& w = *f.window;
        QCOMPARE(w.windowTitle(), QString("Quorvane " QUORVANE_RELEASE_DATE));
        // One tab for the only language and one for "+", which comes last and is counted like any
        // other tab.
        QCOMPARE(w.tabWidget->count(), 2);
        QCOMPARE(w.tabWidget->tabText(0), QString("English"));
        QCOMPARE(w.tabWidget->tabText(1), QString("+"));
        QCOMPARE(w.tabWidget->widget(0)->objectName(), QString("tab_0"));
        QCOMPARE(w.tabWidget->widget(1)->objectName(), QString("tab_create_new"));
        // Position and size come from the four numbers of WindowRect: 16,16 is the corner and
        // 1280,600 the width and height.
        QCOMPARE(w.pos(), QPoint(16, 16));
        QCOMPARE(w.size(), QSize(1280, 600));
        // The stored CurrentClause counts from 0 and the title from 1, so index 0 shows as "Clause
        // 1" even while the language has no clauses.
        QCOMPARE(w.groupBox_sentence->title(), QString("Clause 1 of 0"));
        QVERIFY(w.doingSave);
    }

    void toolbarHoldsItsControls_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        // A width of 0 means that the row makes no claim about the width; the test then skips that
        // check.
        QTest::addColumn<int>("fixedWidth");
        QTest::newRow("terminal") << "pushButtonTerminalNodesColor"
                                  << "Terminal Nodes"
                                  << "" << 0;
        QTest::newRow("other") << "pushButtonOtherNodesColor"
                               << "Other Nodes"
                               << "" << 0;
        QTest::newRow("lines") << "pushButtonLinesColor"
                               << "Lines"
                               << "" << 0;
        QTest::newRow("prev") << "pushButton_prevClause"
                              << "<-"
                              << "Previous clause" << 40;
        QTest::newRow("next") << "pushButton_nextClause"
                              << "->"
                              << "Next clause" << 40;
        QTest::newRow("add") << "pushButton_addClause"
                             << "+"
                             << "Add a new clause" << 40;
        QTest::newRow("remove") << "pushButton_remClause"
                                << "-"
                                << "Remove the current clause" << 40;
        QTest::newRow("copy") << "pushButton_copyTreeDiagram"
                              << "Copy"
                              << "Copy the tree diagram" << 50;
        QTest::newRow("rtf") << "pushButton_CopyTreeDiagramRTF"
                             << "RTF"
                             << "Copy the tree diagram as RTF object" << 50;
    }

    void toolbarHoldsItsControls()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(int, fixedWidth);
        AppFixture f;
        f.start();
        // The search starts at the toolbar, not the window, so a button of the right name placed
        // elsewhere is not found and the test fails.
        auto* button = f.window->toolBar->findChild<QPushButton*>(objectName);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->toolTip(), toolTip);
        if (fixedWidth > 0) {
            // A fixed width shows as equal minimum and maximum, so both are compared; checking one
            // alone would let the button stretch or shrink.
            QCOMPARE(button->minimumWidth(), fixedWidth);
            QCOMPARE(button->maximumWidth(), fixedWidth);
        }
    }

    void toolbarOrderAndOtherWidgets()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        // The toolbar is flattened into one line of text: "|" for a separator, otherwise the
        // widget's object name. A widget without a name is written as "font", so any unnamed
        // widget added later would show up as a second "font".
        QStringList order;
        for (QAction* action : w.toolBar->actions()) {
            if (action->isSeparator())
                order << "|";
            else if (QWidget* widget = w.toolBar->widgetForAction(action))
                order << (widget->objectName().isEmpty() ? "font" : widget->objectName());
        }
        QCOMPARE(order.join(' '),
            QString("font comboSize | checkbox_rtl | pushButtonTerminalNodesColor "
                    "pushButtonOtherNodesColor pushButtonLinesColor | pushButton_prevClause "
                    "pushButton_nextClause pushButton_addClause pushButton_remClause "
                    "pushButton_copyTreeDiagram pushButton_CopyTreeDiagramRTF"));
        QCOMPARE(w.checkboxRTL->text(), QString("RTL"));
        QVERIFY(w.comboSize->isEditable());
        // The button is painted in the colour it sets, with text in the inverse so that it stays
        // readable: 255 minus each part of 0,0,255 gives 255,255,0.
        QCOMPARE(w.pushButtonTerminalNodesColor->styleSheet(),
            QString("QWidget { color: rgb(255,255,0); background-color: rgb(0,0,255) }"));

        QStringList menus;
        for (QAction* action : w.menubar->actions())
            menus << action->text();
        QCOMPARE(menus, QStringList({ "File", "Edit", "Clauses", "Parse", "Format", "Help" }));
        // Cut, Copy and Paste, after the newer Undo and Redo.
        QCOMPARE(w.menuEdit->actions().mid(3, 3),
            QList<QAction*>({ w.actionCut, w.actionCopy, w.actionPaste }));
        // Then, apart, the RTF copy fitted to a page and the copy as bracketed text.
        QVERIFY(w.menuEdit->actions().value(6)->isSeparator());
        // These checks go by position: 3 to 5 for the clipboard actions, 6 for the separator, 7
        // and 8 here. An entry inserted higher up in the Edit menu shifts them all.
        QCOMPARE(w.menuEdit->actions().mid(7, 2),
            QList<QAction*>(
                { w.actionCopyRtfFitted, w.findChild<QAction*>("actionCopyBracketedTree") }));
        QCOMPARE(w.actionCopyRtfFitted->text(), QString("Copy RTF fitted to 16 cm"));
        // The member has an underscore that the object name lacks; a lookup with findChild needs
        // the object name.
        QCOMPARE(w.actionAbout_Quorvane->objectName(), QString("actionAboutQuorvane"));
        QCOMPARE(w.textEdit_sentence->placeholderText(), QString("Test"));
        QCOMPARE(w.groupBox_psrs->title(), QString("PSRs"));
        QCOMPARE(w.groupBox_tree_diagram->title(), QString("Tree Diagram"));
        QCOMPARE(w.tabWidget->maximumHeight(), 26);
        QVERIFY(w.treeDiagram->autoFillBackground());
        QCOMPARE(w.treeDiagram->objectName(), QString("treeDiagram"));
    }

    void aboutBoxFromHelpMenu()
    {
        AppFixture f;
        f.start();
        QList<QAction*> help = f.window->menuHelp->actions();
        // The entry is taken as the last of the menu, so anything added to Help has to go above
        // it.
        QCOMPARE(help.last()->text(), QString("About Quorvane"));
        help.last()->trigger();
        // The fixture's dialogs object records a box as "title: text" instead of opening it, so
        // trigger() returns without anyone closing a window.
        QCOMPARE(f.dialogs.shown,
            QStringList("About: Quorvane is a tool to build grammar trees from a sentence "
                        "and a set of PSRs."));
    }

    void examplesLoadAndParse()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        QCOMPARE(w.tabWidget->count(), 3);
        // The clause pane holds words on the first line and their categories on the second,
        // matched by tab: the with Det, dog with N, barks with V.
        QCOMPARE(w.textEdit_sentence->toPlainText(), QString("the\tdog\tbarks\nDet\tN\tV"));
        QCOMPARE(
            w.textEdit_parsed->toPlainText(), QString("(S(NP(Det(the))(N(dog)))(VP(V(barks))))"));
        QVERIFY(w.treeDiagram->topNode);
        QCOMPARE(w.groupBox_sentence->title(), QString("Clause 1 of 6"));
    }

    void typingIntoClausePaneFillsOutputPane()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.textEdit_sentence->clear();
        // Keys are sent one by one, so the text takes the same path as a user's typing, and the
        // output pane has to keep up without any call to rebuild.
        QTest::keyClicks(w.textEdit_sentence, "Mary\tsings");
        // With no second line yet, each word gets "-" as its category, and with no categories
        // there is no S above them.
        QCOMPARE(w.textEdit_parsed->toPlainText(), QString("(-(Mary))(-(sings))"));
        QTest::keyClick(w.textEdit_sentence, Qt::Key_Return);
        QTest::keyClicks(w.textEdit_sentence, "N\tV");
        // The second line pairs by column, Mary with N and sings with V, which is enough for the
        // rules to build a full S.
        QCOMPARE(w.textEdit_parsed->toPlainText(), QString("(S(NP(N(Mary)))(VP(V(sings))))"));
        // The edit replaces the first clause in the file. Only the beginning is compared, since
        // the other example clauses follow it.
        QVERIFY(f.readFile("EnglishClauses.txt")
                    .startsWith("\xc3\xaf\xc2\xbb\xc2\xbf(N(Mary)) (V(sings))\n"));
    }

    void moveAndResizeKeepTheirHalfOfWindowRect()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.move(40, 50);
        // Move events may arrive late, so the value is polled. Waiting here before the resize
        // keeps the two changes apart: the position must be stored by the move alone.
        QTRY_VERIFY(f.opt->windowRect.startsWith("40,50,"));
        w.resize(1000, 760);
        // The resize may change only the last two numbers; 40,50 from the move has to survive.
        QTRY_COMPARE(f.opt->windowRect, QString("40,50,1000,760"));
        // The line ends on both sides make this match the complete line, not a part of a longer
        // value.
        QVERIFY(f.readFile("Quorvane.opt")
                    .contains(lineEnds::written("Quorvane.opt", "\nWindowRect=40,50,1000,760\n")));
    }

    void splitterMoveStoresPositionAndRest()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Showing the window may itself save settings, so the counters are cleared to leave just
        // the two writes caused below.
        f.resetCounts();
        // The signal is emitted by hand and the splitter does not move. The stored pair must
        // therefore come from the signal's position and the splitter's height: at a height of 479,
        // 120 gives "120,359".
        Q_EMIT w.splitterVertical->splitterMoved(120, 1);
        QCOMPARE(f.opt->SplitterPosnVertical,
            "120," + QString::number(w.splitterVertical->height() - 120));
        Q_EMIT w.splitterHorizontal->splitterMoved(300, 1);
        QCOMPARE(f.opt->SplitterPosnHorizontal,
            "300," + QString::number(w.splitterHorizontal->width() - 300));
        // One write for each signal; a handler that saved both splitters separately, or saved
        // twice, would raise the count.
        QCOMPARE(f.settingsWrites(), 2);
    }

    // At the smallest size the window allows, and whatever splitter sizes
    // the settings file stores, no pane lies over another and the output
    // pane shows its line whole.
    void smallestWindowFitsEveryPane_data()
    {
        QTest::addColumn<QString>("splitter");
        QTest::newRow("first start") << "306,173";
        QTest::newRow("upper pane dragged far down") << "5000,10";
        QTest::newRow("lower pane dragged far up") << "0,5000";
        // An empty value leaves no numbers to read, so the layout has to manage without stored
        // sizes.
        QTest::newRow("nothing stored") << "";
    }
    void smallestWindowFitsEveryPane()
    {
        QFETCH(QString, splitter);
        AppFixture f;
        QString settings = QString::fromLatin1(f.readFile("Quorvane.opt"));
        settings.replace(
            QRegularExpression("SplitterPosnVertical=[^\n]*"), "SplitterPosnVertical=" + splitter);
        // The stored window is deliberately smaller than the panes need; the check on the minimum
        // size further down shows that these 200 by 100 are not accepted.
        settings.replace(QRegularExpression("WindowRect=[^\n]*"), "WindowRect=0,0,200,100");
        f.writeFile("Quorvane.opt", settings.toLatin1());
        f.start();
        Ui_MainWindow& w = *f.window;
        w.applySplitterSizes();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Qt raises a requested size to the minimum, so asking for 1 by 1 gives the smallest
        // window a user could drag to.
        w.resize(1, 1);
        QTRY_COMPARE(w.size(), w.minimumSize());
        QVERIFY(w.minimumWidth() > 200 && w.minimumHeight() > 100);

        QTextEdit* output = w.textEdit_parsed;
        // The visible area must be at least as high as the laid-out text, otherwise the line would
        // be cut off even without a scroll bar.
        QVERIFY(output->viewport()->height() >= output->document()->size().height());
        QVERIFY(!output->verticalScrollBar()->isVisible());

        const QList<QWidget*> panes { w.menubar, w.toolBar, w.tabWidget, w.groupBox_psrs,
            w.groupBox_tree_diagram, w.groupBox_sentence, w.textEdit_parsed, w.statusbar };
        for (int i = 0; i < panes.size(); ++i) {
            // The panes have different parents, so their own positions cannot be compared; mapTo
            // puts them all into window coordinates.
            const QRect a(panes[i]->mapTo(&w, QPoint(0, 0)), panes[i]->size());
            // Shrinking a pane to nothing does not count as making it fit.
            QVERIFY2(a.height() > 0, qPrintable(panes[i]->objectName()));
            // Starting at i + 1 compares each pair once and never a pane with itself. Panes that
            // merely touch share no pixel and do not intersect.
            for (int j = i + 1; j < panes.size(); ++j) {
                const QRect b(panes[j]->mapTo(&w, QPoint(0, 0)), panes[j]->size());
                QVERIFY2(!a.intersects(b),
                    qPrintable(panes[i]->objectName() + " over " + panes[j]->objectName()));
            }
        }
        // The clause pane stays below its group's title.
        QVERIFY(w.textEdit_sentence->y() >= w.groupBox_sentence->fontMetrics().height());
    }

    // A clause line the notation cannot show, met as the window is built:
    // a box then stands over no window (off screen, where nobody can close
    // it, the start waits for ever). It is told in the status bar instead;
    // met again once the window stands, it gets its box as before.
    void malformedClauseAtStartOpensNoBox()
    {
        AppFixture f;
        // The brackets inside "dog(s)" are what the notation cannot show. The second line is well
        // formed, so that moving to it later adds no message of its own.
        f.writeFile("EnglishClauses.txt",
            "\xc3\xaf\xc2\xbb\xc2\xbf(Det(the)) (N(dog(s))) (V(bark))\n(N(cat))\n");
        // The real boxes, as the program opens them; one left open is
        // recorded and closed, so that the test cannot wait for ever.
        Dialogs::install(nullptr);
        QStringList boxes;
        QTimer watch;
        // A modal box runs its own event loop inside start(), and the timer still fires there.
        // That is how a box can be closed while start() has not yet returned.
        connect(&watch, &QTimer::timeout, [&boxes] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxes << box->windowTitle();
                box->close();
            }
        });
        watch.start(20);
        f.start();
        watch.stop();
        // The recording dialogs go back in before the clause is visited again, because the last
        // checks count what they recorded.
        Dialogs::install(&f.dialogs);
        QCOMPARE(boxes, QStringList());
        Ui_MainWindow& w = *f.window;
        // The unreadable word is left out together with its category, so the remaining columns
        // still line up: the with Det, bark with V.
        QCOMPARE(w.textEdit_sentence->toPlainText(), QString("the\tbark\nDet\tV"));
        QVERIFY2(w.statusbar->currentMessage().contains("failed to convert"),
            qPrintable(w.statusbar->currentMessage()));

        // Going forward and back loads the malformed clause a second time, now with the window
        // standing. Exactly one box is expected, for that one visit.
        w.clickedNextClause();
        w.clickedPrevClause();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(f.dialogs.shown.first().contains("failed to convert"));
    }

    void outputPaneIsReadOnlyButCopyable()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        const QString result = w.textEdit_parsed->toPlainText();
        // The keys go straight to the output pane, and its text must stay as it was.
        QTest::keyClicks(w.textEdit_parsed, "typed");
        QCOMPARE(w.textEdit_parsed->toPlainText(), result);
        w.textEdit_parsed->selectAll();
        w.textEdit_parsed->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), result);
    }

    void windowSavedOffEveryScreenComesBack()
    {
        AppFixture f;
        QString settings = QString::fromLatin1(f.readFile("Quorvane.opt"));
        settings.replace(
            QRegularExpression("WindowRect=[^\n]*"), "WindowRect=-40000,-40000,800,500");
        f.writeFile("Quorvane.opt", settings.toLatin1());
        f.start();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Any overlap with the screen is enough; the exact place is left open. The size is still
        // expected as stored, 800 by 500.
        QVERIFY(screen.intersects(QRect(f.window->pos(), f.window->size())));
        QCOMPARE(f.window->size(), QSize(800, 500));
    }

    // Settings the program could not read: it starts anyway, says so in the
    // status bar, and what it writes back starts it again.
    void badSettingsStillStart_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        // The replacement below changes every occurrence, so this row also turns a
        // "CurrentLanguage=" line into "CurrentLang=".
        QTest::newRow("no language line") << QByteArray("Language=") << QByteArray("Lang=");
        QTest::newRow("window rect")
            << QByteArray("WindowRect=16,16,1280,760") << QByteArray("WindowRect=16,x,,");
        QTest::newRow("splitter") << QByteArray("SplitterPosnVertical=306,173")
                                  << QByteArray("SplitterPosnVertical=abc");
        QTest::newRow("colour") << QByteArray("LineColor=#000000")
                                << QByteArray("LineColor=notacolour");
        QTest::newRow("font size") << QByteArray("FontSize=18") << QByteArray("FontSize=big");
    }

    void badSettingsStillStart()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        AppFixture f;
        QByteArray settings = f.readFile("Quorvane.opt");
        // If the fixture's settings change and no longer contain the text, replace would do
        // nothing and the test would pass on good settings; this stops it first.
        QVERIFY(settings.contains(from));
        settings.replace(from, to);
        f.writeFile("Quorvane.opt", settings);
        f.start();
        // Even without a readable language line there must be one language to work with.
        QVERIFY(!f.opt->Languages.empty());
        QVERIFY(!f.window->statusbar->currentMessage().isEmpty());
        f.opt->writeOptions();

        // Read as the program reads: after the saves queued before it.
        f.flush();
        // A second options object reads the same store from scratch, so problems remembered by the
        // first cannot hide or cause a failure.
        options again(f.store);
        again.readOptions();
        QVERIFY(again.readProblems.isEmpty());
    }

    // The real program in a fresh directory: it creates its settings and both
    // logs, and the stdout log starts with the first rebuild, not the
    // settings reading that happens before the redirection.
    void programStartsInEmptyDirectoryAndLogs()
    {
        QTemporaryDir dir;
        QProcess program;
        // The program's files are looked for in its working directory, so the temporary directory
        // keeps them away from the test's own.
        program.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the window open on a machine without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(QUORVANE_BINARY_DIR "/quorvane", {});
        QVERIFY(program.waitForStarted());
        const QString log = dir.filePath("Quorvane.stdout.log.txt");
        // The file is opened anew on each call because the waits below poll it while the program
        // is writing; a log not there yet reads as empty.
        const auto logText = [&log] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Finished Parse"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("Quorvane.opt")), 20000);
        // Created through the writer, which may still be at it.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("EnglishClauses.txt")), 20000);
        // The program is ended by force and gets no chance to save on exit, so everything checked
        // must have been waited for above or be written early.
        program.kill();
        program.waitForFinished();
        QVERIFY(QFile::exists(dir.filePath("Quorvane.stderr.log.txt")));
        const QByteArray text = logText();
        QVERIFY(!text.contains("Reading options"));
        // Checks the very first bytes: anything printed to the log before the first rebuild would
        // push this line down.
        QVERIFY(text.startsWith(lineEnds::written("Quorvane.stdout.log.txt", "Reading PSRs\n")));
        QVERIFY(text.contains("--------- DoBuild ---------"));
    }
};

// This main creates a QApplication, which the widgets and the clipboard need before any test runs.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
