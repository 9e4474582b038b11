// The window without a mouse: each toolbar control has a menu entry that
// does what it does, no two entries share a shortcut, and Tab (Ctrl+Tab
// where Tab types a tab) goes from pane to pane and on to the toolbar.

#include "AppFixture.h"

#include "app/MyTextEdit.h"
#include "app/TreeDiagram.h"
#include "common/SystemClipboard.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>

namespace {

// What a toolbar control can change, read back from the window, the
// settings, the clause file and the clipboard.
QString stateOf(AppFixture& f)
{
    Ui_MainWindow& w = *f.window;
    return QStringList { w.groupBox_sentence->title(), w.checkboxRTL->isChecked() ? "rtl" : "ltr",
        f.opt->terminalNodeColor.name(), f.opt->otherNodeColor.name(), f.opt->lineColor.name(),
        systemclipboard::copiedFormats().join(','), f.dialogs.shown.join('|'),
        QString::fromUtf8(f.readFile("EnglishClauses.txt")) }
        .join('\n');
}

// A window on the second clause, with answers ready for the colour box and
// the question before a removal.
void startOnSecondClause(AppFixture& f)
{
    f.start();
    f.window->clickedNextClause();
    f.dialogs.colors << QColor(0x12, 0x34, 0x56);
    f.dialogs.okAnswers << true;
    systemclipboard::clear();
    f.resetCounts();
}

} // namespace

class TestKeyboardReach : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The menu entry, and its shortcut typed in the clause pane, do what a
    // click on the control does.
    void entriesDoWhatTheControlsDo_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("entry");
        QTest::newRow("previous") << "pushButton_prevClause"
                                  << "actionPreviousClause";
        QTest::newRow("next") << "pushButton_nextClause"
                              << "actionNextClause";
        QTest::newRow("add") << "pushButton_addClause"
                             << "actionAddClause";
        QTest::newRow("remove") << "pushButton_remClause"
                                << "actionRemoveClause";
        QTest::newRow("copy") << "pushButton_copyTreeDiagram"
                              << "actionCopyTreeDiagram";
        QTest::newRow("rtf") << "pushButton_CopyTreeDiagramRTF"
                             << "actionCopyTreeDiagramRtf";
        QTest::newRow("terminal colour") << "pushButtonTerminalNodesColor"
                                         << "actionTerminalNodesColour";
        QTest::newRow("other colour") << "pushButtonOtherNodesColor"
                                      << "actionOtherNodesColour";
        QTest::newRow("lines colour") << "pushButtonLinesColor"
                                      << "actionLinesColour";
        QTest::newRow("right to left") << "checkbox_rtl"
                                       << "actionRightToLeft";
    }
    void entriesDoWhatTheControlsDo()
    {
        QFETCH(QString, control);
        QFETCH(QString, entry);
        QString before, byClick;
        {
            AppFixture f;
            startOnSecondClause(f);
            before = stateOf(f);
            auto* button = f.window->findChild<QAbstractButton*>(control);
            QVERIFY(button);
            button->click();
            byClick = stateOf(f);
        }
        QVERIFY(byClick != before);
        {
            AppFixture f;
            startOnSecondClause(f);
            auto* action = f.window->findChild<QAction*>(entry);
            QVERIFY(action);
            QVERIFY2(!action->associatedWidgets().isEmpty(), "not on a menu");
            action->trigger();
            QCOMPARE(stateOf(f), byClick);
        }
        AppFixture f;
        startOnSecondClause(f);
        const QKeySequence keys = f.window->findChild<QAction*>(entry)->shortcut();
        if (keys.isEmpty())
            return;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->textEdit_sentence->setFocus();
        QTest::keySequence(f.window->textEdit_sentence, keys);
        QCOMPARE(stateOf(f), byClick);
    }

    // Font… and Font Size… take the keyboard to their boxes.
    void fontEntriesFocusTheirBoxes()
    {
        AppFixture f;
        f.start();
        f.window->show();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->findChild<QAction*>("actionFont")->trigger();
        QTRY_VERIFY(f.window->comboFont->hasFocus());
        f.window->findChild<QAction*>("actionFontSize")->trigger();
        QTRY_VERIFY(f.window->comboSize->hasFocus());
    }

    // The entry and the box stay in step whichever is used, and a language
    // switch that sets the box moves the entry too.
    void rightToLeftEntryFollowsTheBox()
    {
        AppFixture f;
        f.start();
        auto* entry = f.window->findChild<QAction*>("actionRightToLeft");
        QVERIFY(entry->isCheckable());
        QCOMPARE(entry->isChecked(), f.window->checkboxRTL->isChecked());
        f.window->checkboxRTL->click();
        QCOMPARE(entry->isChecked(), true);
        entry->trigger();
        QCOMPARE(f.window->checkboxRTL->isChecked(), false);
        QCOMPARE(f.opt->rtl, false);
        f.window->setLanguage("Arabic");
        QCOMPARE(entry->isChecked(), f.window->checkboxRTL->isChecked());
        QVERIFY(entry->isChecked());
    }

    // Every shortcut of the window and its docks leads to one thing only.
    void noShortcutTwice()
    {
        AppFixture f;
        f.start();
        for (const char* name : { "actionClausesOverview", "actionParseSteps" })
            f.window->findChild<QAction*>(name)->trigger();
        QMap<QString, QStringList> users;
        for (QAction* action : f.window->findChildren<QAction*>()) {
            for (const QKeySequence& keys : action->shortcuts())
                users[keys.toString()] << action->objectName() + " " + action->text();
        }
        for (QShortcut* shortcut : f.window->findChildren<QShortcut*>())
            users[shortcut->key().toString()] << shortcut->objectName();
        QStringList clashes;
        for (auto it = users.cbegin(); it != users.cend(); ++it) {
            if (it.value().size() > 1)
                clashes << it.key() + ": " + it.value().join(", ");
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
        QVERIFY(users.contains(QKeySequence(Qt::CTRL | Qt::Key_PageDown).toString()));
    }

    // Rules, clause, bracketed result, tree, then the toolbar; back the same
    // way. Tab types a tab in the rules and clause panes, Ctrl+Tab leaves them.
    void tabOrder()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow* w = f.window.get();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->textEdit_psrs->setFocus();
        QTRY_VERIFY(w->textEdit_psrs->hasFocus());
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QWidget* reached;
        } steps[] = {
            { Qt::Key_Tab, Qt::ControlModifier, w->textEdit_sentence },
            { Qt::Key_Tab, Qt::ControlModifier, w->textEdit_parsed },
            { Qt::Key_Tab, Qt::NoModifier, w->treeDiagram },
            { Qt::Key_Tab, Qt::NoModifier, w->comboFont },
            { Qt::Key_Tab, Qt::NoModifier, w->comboSize },
            { Qt::Key_Tab, Qt::NoModifier, w->checkboxRTL },
            { Qt::Key_Backtab, Qt::ShiftModifier, w->comboSize },
            { Qt::Key_Backtab, Qt::ShiftModifier, w->comboFont },
            { Qt::Key_Backtab, Qt::ShiftModifier, w->treeDiagram },
            { Qt::Key_Backtab, Qt::ShiftModifier, w->textEdit_parsed },
            { Qt::Key_Backtab, Qt::ShiftModifier, w->textEdit_sentence },
            { Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, w->textEdit_psrs },
        };
        for (const auto& step : steps) {
            QWidget* from = QApplication::focusWidget();
            QTest::keyClick(from, step.key, step.modifiers);
            QTRY_COMPARE(QApplication::focusWidget(), step.reached);
        }
        // A plain Tab in the clause pane is still a tab in the clause.
        w->textEdit_sentence->setFocus();
        const int tabs = w->textEdit_sentence->toPlainText().count('\t');
        QTest::keyClick(w->textEdit_sentence, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->textEdit_sentence));
        QCOMPARE(w->textEdit_sentence->toPlainText().count('\t'), tabs + 1);
    }
};

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"
