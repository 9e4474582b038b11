/*
 * Drives the main window with random user actions and checks that the window and the files of its
 * folder still agree. The constructor fills a weighted list of actions; act() lists the boxes that
 * may appear, draws one action, runs it and returns a line saying what was done. check() belongs
 * after each act(): it reports a fault left by the action or an unexpected box, then flushes the
 * pending saves and reads the folder back. Two actions come from outside the window: another
 * program rewriting a file, and a second process trying the folder's lock.
 */
#include "Monkey.h"

#include "MonkeyDialogs.h"

#include "app/MainWindow.h"
#include "app/MainWindowWorkbench.h"
#include "app/MyTextEdit.h"
#include "app/StepsView.h"
#include "grammar/ClauseNotation.h"
#include "grammar/Trace.h"
#include "storage/Clauses.h"
#include "storage/ReadOnlyFileStore.h"
#include "storage/RuleFiles.h"
#include "storage/TextCodec.h"
#include "storage/Workspace.h"
#include "storage/options.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include <iterator>
#include <utility>

namespace {

// What the monkey types: letters of three scripts, marks the panes treat
// specially, characters beyond the basic plane, keys that edit.
const QStringList clausePieces {
    "a",
    "dog",
    "Mary",
    "the",
    "big",
    "N",
    "V",
    "Det",
    "NP",
    "Adj",
    "P",
    " ",
    "\t",
    "\t",
    "\n",
    "\b",
    "\b",
    "(",
    ")",
    QString(QChar(0x200F)),
    QString::fromUtf8("\u0301"),
    QString::fromUtf8("قرأ"),
    QString::fromUtf8("الولد"),
    QString::fromUtf8("λόγος"),
    QString::fromUtf8("\U0001F600"),
    QString::fromUtf8("\U00020000"),
    "-",
    "[pl]",
    "x@y",
    "é",
};
// An entry listed twice is drawn twice as often: a blank, a line break or a backspace each comes
// up 2 times in 33. The pieces are joined without regard to grammar, so whole rules, broken ones
// and stray brackets all turn up.
const QStringList rulePieces {
    "NP",
    "VP",
    "S",
    "N",
    "V",
    "Det",
    "Adj",
    "PP",
    "P",
    "C",
    "AdjP",
    " ",
    " ",
    "<-",
    "->",
    QString::fromUtf8("→"),
    "(Det)",
    "(Adj)*",
    "(PP)*",
    "(A|B)",
    "N[+pl]",
    "N[@sg]",
    "#",
    "\n",
    "\n",
    "\b",
    "\b",
    "*",
    "|",
    "(",
    ")",
    QString::fromUtf8("قرأ"),
    "\t",
};
struct NavigationKey {
    int key;
    Qt::KeyboardModifiers modifiers;
};
// Cursor moves only: with no Shift among the modifiers they never select text, so what is typed
// next is inserted and does not replace a selection.
const NavigationKey navigationKeys[]
    = { { Qt::Key_Home, Qt::NoModifier }, { Qt::Key_End, Qt::NoModifier },
          { Qt::Key_Left, Qt::NoModifier }, { Qt::Key_Right, Qt::NoModifier },
          { Qt::Key_Up, Qt::NoModifier }, { Qt::Key_Down, Qt::NoModifier },
          { Qt::Key_Home, Qt::ControlModifier }, { Qt::Key_End, Qt::ControlModifier } };

// sendEvent delivers straight to the target and returns once it has been handled, so the effect of
// the key is in place for the next step, whichever widget has the focus.
void send(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Whether some rule's mother holds a bracket: its phrases then have labels
// the tree cannot be read back from, and the reading's own box is expected.
bool mothersHoldBrackets(const QString& rules, bool rtl)
{
    for (const QString& line : rules.split('\n')) {
        // simplified() folds tabs and runs of blanks into single blanks, so the pieces are the
        // words of the line and a blank line gives none.
        const QStringList pieces = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (pieces.isEmpty())
            continue;
        // Right to left, the mother is the last word. "NP -> N (PP)*" has the mother NP and no
        // bracket when read left to right, but the mother (PP)* when read right to left.
        const QString mother = rtl ? pieces.last() : pieces.first();
        if (mother.contains('(') || mother.contains(')'))
            return true;
    }
    return false;
}

// Two bracketed clauses that the clause pane shows alike.
bool sameClause(const QString& a, const QString& b)
{
    trace::Silence quiet;
    // Each clause goes into the pane's tabbed form and back, so differences that do not survive
    // the pane, such as blanks around the clause, do not count.
    auto shown = [](const QString& clause) {
        return fromTabbedText(toTabbedText(clause.trimmed(), false, {}));
    };
    return shown(a) == shown(b);
}

// The index of the first surrogate without its partner, or -1. A whole pair is stepped over: "a"
// and an emoji give -1, while "a" and only the emoji's first half give 1.
int firstUnpairedSurrogate(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return i;
    }
    return -1;
}

// Characters beyond printable ASCII as \uXXXX, so that two texts that print
// alike show where they differ.
QString escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace

// The actions capture this, so the object must stay where it was built. What a seed replays
// depends on the order and the weights of the actions as well as on the draws within them: adding
// or moving one changes the run of every seed.
Monkey::Monkey(Ui_MainWindow& window, MonkeyDialogs& boxes, Workspace& folder,
    const QString& workingDir, quint64 seed)
    : w(window)
    , dialogs(boxes)
    , workspace(folder)
    , dir(workingDir)
    , rng(seed)
{
    // A weight is a share of the sum of all weights, which is 110 with the list below: typing into
    // the clause pane gets 25 in 110, the second process 1 in 110.
    auto add = [this](int weight, Action action) {
        actions.push_back({ weight, std::move(action) });
        totalWeight += weight;
    };
    add(25, [this] { return typeInto(w.textEdit_sentence, randomClauseText(1 + pick(12))); });
    add(12, [this] { return typeInto(w.textEdit_psrs, randomRuleText(1 + pick(10))); });
    add(2, [this] {
        // Kept to one line by taking the line breaks out. The length counts pieces, not
        // characters, hence the cut at 3000 below, which may fall between the halves of a pair.
        QString line = randomClauseText(200 + pick(2000));
        line.remove('\n');
        // Typed in runs of many characters per key event, as an input method
        // commits them: one rebuild per run keeps a long line to seconds.
        line.truncate(3000);
        if (!line.isEmpty() && line.at(line.size() - 1).isHighSurrogate())
            line.chop(1); // never half a character
        return typeInto(coin() ? w.textEdit_sentence : w.textEdit_psrs, line, 150);
    });
    add(3, [this] {
        QStringList lines;
        for (int i = 0, n = 2 + pick(40); i < n; ++i)
            lines << (coin() ? randomRuleText(3 + pick(6)) : randomClauseText(3 + pick(6)));
        QTextEdit* pane = coin() ? w.textEdit_sentence : static_cast<QTextEdit*>(w.textEdit_psrs);
        // A backspace works only as a key, so it is taken out of pasted text. A piece may hold
        // line breaks of its own, so the pane can receive more lines than the count in the report.
        QGuiApplication::clipboard()->setText(lines.join('\n').remove('\b'));
        pane->setFocus();
        pane->paste();
        return QStringLiteral("paste %1 lines into %2").arg(lines.size()).arg(pane->objectName());
    });
    add(10, [this] {
        const bool down = coin();
        send(w.textEdit_sentence, down ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::NoModifier);
        return QString(down ? "Page Down" : "Page Up");
    });
    add(5, [this] {
        w.pushButton_addClause->click();
        return QStringLiteral("add a clause");
    });
    add(4, [this] {
        // Named before the click, because click() runs the window's handler before it returns and
        // the box may appear within it.
        dialogs.expected << "Remove Clause";
        w.pushButton_remClause->click();
        return QStringLiteral("remove a clause");
    });
    add(6, [this] {
        // The last tab is the one that adds a language, and it can be drawn too. That is why a
        // name is queued and the box expected for what is mostly a plain switch.
        const int tab = pick(w.tabWidget->count());
        dialogs.expected << "New Language";
        dialogs.languageNames << languageName();
        w.tabWidget->setCurrentIndex(tab);
        return QStringLiteral("tab %1").arg(tab);
    });
    add(2, [this] {
        dialogs.expected << "New Language";
        const QString name = languageName();
        dialogs.languageNames << name;
        const int plus = w.tabWidget->count() - 1;
        // Setting the index a tab widget already has emits no change, so when the last tab is
        // current the click on it is emitted instead.
        if (w.tabWidget->currentIndex() == plus)
            Q_EMIT w.tabWidget->tabBar()->tabBarClicked(plus);
        else
            w.tabWidget->setCurrentIndex(plus);
        return "add language \"" + name + "\"";
    });
    add(2, [this] {
        dialogs.expected << "Remove Language";
        // Any tab can be drawn, the adding one included, and the request is emitted directly, as a
        // tab's close button would do.
        const int tab = pick(w.tabWidget->count());
        Q_EMIT w.tabWidget->tabCloseRequested(tab);
        return QStringLiteral("close tab %1").arg(tab);
    });
    add(3, [this] {
        w.checkboxRTL->click();
        return QStringLiteral("RTL");
    });
    add(2, [this] {
        dialogs.expected << "Colour";
        QPushButton* buttons[] = { w.pushButtonTerminalNodesColor, w.pushButtonOtherNodesColor,
            w.pushButtonLinesColor };
        buttons[pick(3)]->click();
        return QStringLiteral("colour");
    });
    add(2, [this] {
        const QStringList families { "Liberation Serif", "Amiri", "DejaVu Sans", "No Such Face" };
        const QString family = families.at(pick(families.size()));
        w.textFamily(family);
        return "font " + family;
    });
    add(2, [this] {
        // Given to the window as text, as a user could type it: blanks around the number, zero, a
        // negative, a word and a leading plus sign are among them.
        const QStringList sizes { "12", " 14 ", "0", "-3", "abc", "72", "6", "+9" };
        const QString size = sizes.at(pick(sizes.size()));
        w.textSize(size);
        return "size \"" + size + "\"";
    });
    add(2, [this] {
        w.copyTreeDiagram();
        return QStringLiteral("Copy");
    });
    add(2, [this] {
        w.copyTreeDiagramRTF();
        return QStringLiteral("RTF");
    });
    add(2, [this] {
        dialogs.expected << "Export Diagram"
                         << "Progress";
        const ExportFormat formats[]
            = { ExportFormat::Svg, ExportFormat::Pdf, ExportFormat::Png, ExportFormat::Latex };
        ExportChoice choice;
        choice.options.format = formats[pick(4)];
        // A width of 0 half the time, otherwise 2 to 21 cm; the resolution is 72 to 371 dpi.
        choice.options.widthCm = coin() ? 0 : 2 + pick(20);
        choice.options.dpi = 72 + pick(300);
        choice.options.transparent = coin();
        choice.options.latexPackage = coin() ? LatexPackage::Forest : LatexPackage::Qtree;
        choice.options.latexStandalone = coin();
        choice.all = pick(4) == 0;
        // The exports stay in a subfolder: check() fails on anything beside the working directory,
        // and it reads only the files directly in it. The path is the same for every export of a
        // format, so later ones meet the file of an earlier one.
        choice.path = dir + "/exports/tree." + exportSuffix(choice.options.format);
        choice.folder = dir + "/exports/all";
        QDir(dir).mkpath("exports");
        // The answer is laid out before the export is asked for, as the dialog comes up during
        // that call. In one case of five answerExport is false.
        dialogs.exportAnswer = choice;
        dialogs.answerExport = pick(5) != 0;
        w.exportTreeDiagram();
        return QStringLiteral("export %1%2")
            .arg(exportFormatName(choice.options.format), choice.all ? " all" : "");
    });
    add(4, [this] {
        QTextEdit* panes[] = { w.textEdit_sentence, w.textEdit_psrs, w.textEdit_parsed };
        QTextEdit* pane = panes[pick(3)];
        pane->setFocus();
        const bool redo = pick(3) == 0;
        send(pane, Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        return QStringLiteral("%1 in %2").arg(redo ? "redo" : "undo", pane->objectName());
    });
    add(2, [this] {
        // The focus is moved to a button first, so that the menu's undo is tried while no text
        // pane has it.
        w.pushButton_remClause->setFocus();
        const bool redo = coin();
        // Looked up by object name. If the name is not found nothing is triggered, and the line
        // returned is the same.
        if (QAction* action = w.findChild<QAction*>(redo ? "actionRedo" : "actionUndo"))
            action->trigger();
        return QStringLiteral("Edit > %1").arg(redo ? "Redo" : "Undo");
    });
    add(3, [this] {
        // Several clauses removed here and there, then brought back and
        // removed again by undo and redo, from the menu or by keys in the
        // clause pane.
        dialogs.expected << "Remove Clause";
        QStringList done;
        for (int i = 0, n = 1 + pick(3); i < n; ++i) {
            if (coin())
                send(w.textEdit_sentence, coin() ? Qt::Key_PageDown : Qt::Key_PageUp,
                    Qt::NoModifier);
            // Noted before the click, since the removal can change the current index; clauses are
            // counted from 1 in the report.
            done << QStringLiteral("remove at %1").arg(w.document().currentIndex() + 1);
            w.pushButton_remClause->click();
        }
        // None to five steps, about a third of them redo. Each goes by key or by menu
        // independently, so the two ways are mixed within one run of undoing.
        for (int i = 0, n = pick(6); i < n; ++i) {
            const bool redo = pick(3) == 0;
            if (coin()) {
                w.textEdit_sentence->setFocus();
                send(w.textEdit_sentence, Qt::Key_Z,
                    redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
                done << (redo ? "Ctrl+Shift+Z" : "Ctrl+Z");
            } else {
                w.pushButton_remClause->setFocus();
                if (QAction* action = w.findChild<QAction*>(redo ? "actionRedo" : "actionUndo"))
                    action->trigger();
                done << (redo ? "Edit > Redo" : "Edit > Undo");
            }
        }
        return done.join(", ");
    });
    add(2, [this] {
        const int keys[] = { Qt::Key_Equal, Qt::Key_Minus, Qt::Key_0 };
        const int key = keys[pick(3)];
        send(&w, key, Qt::ControlModifier);
        // The report gives Qt's number for the key: 61 stands for Ctrl and the equals sign.
        return QStringLiteral("zoom key %1").arg(key);
    });
    add(3, [this] {
        dialogs.expected << "Mark All Complete Parses";
        const char* names[] = { "actionClausesOverview", "actionMarkCurrentAsExpected",
            "actionMarkAllCompleteAsExpected" };
        const char* name = names[pick(3)];
        if (QAction* action = w.findChild<QAction*>(name))
            action->trigger();
        return QString(name);
    });
    add(4, [this] {
        // The steps view: opened and closed, a step chosen by a click or the
        // arrow keys, a step's rule clicked, back to the final tree.
        auto* steps = w.findChild<StepsView*>();
        QAction* toggle = w.findChild<QAction*>("actionParseSteps");
        if (!steps || !toggle)
            return QStringLiteral("no steps view");
        const int what = pick(5);
        // A hidden view is always toggled, whatever was drawn, so the cases below run only while
        // the view can be seen.
        if (what == 0 || !steps->isVisible()) {
            toggle->trigger();
            return QStringLiteral("Steps view %1").arg(toggle->isChecked() ? "opened" : "closed");
        }
        const int rows = steps->table->rowCount();
        if (what == 1 && rows > 0) {
            const int row = pick(rows);
            steps->table->setCurrentCell(row, StepsView::StepColumn);
            return QStringLiteral("step %1 chosen").arg(row + 1);
        }
        // With an empty table neither this case nor the one above applies, and the draw ends at
        // the final tree button.
        if (what == 2 && rows > 0) {
            const int row = pick(rows);
            Q_EMIT steps->table->cellClicked(row, StepsView::RuleColumn);
            return QStringLiteral("rule of step %1 clicked").arg(row + 1);
        }
        if (what == 3) {
            steps->table->setFocus();
            const bool down = coin();
            send(steps->table, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
            return QStringLiteral("steps: %1").arg(down ? "Down" : "Up");
        }
        steps->finalTree->click();
        return QStringLiteral("Final Tree");
    });
    add(3, [this] {
        // Every tree the rules allow: the dock opened and closed, a tree
        // drawn and made the expected parse; the switch between the rules'
        // parse and the expected tree; rules suggested from the expected
        // parses and put in the rules pane.
        dialogs.expected << "Suggest Rules from Expected Parses";
        QAction* dock = w.findChild<QAction*>("actionLicensedTrees");
        auto* list = w.findChild<QListWidget*>("licensedTreesList");
        auto* mark = w.findChild<QPushButton*>("licensedTreesMarkExpected");
        if (!dock || !list || !mark)
            return QStringLiteral("no licensed trees dock");
        const int what = pick(5);
        // As with the steps view, a closed dock is opened first and the rest needs it open.
        if (what == 0 || !dock->isChecked()) {
            dock->trigger();
            return QStringLiteral("Trees the Rules Allow %1")
                .arg(dock->isChecked() ? "opened" : "closed");
        }
        if (what == 1 && list->count() > 0) {
            const int row = pick(list->count());
            list->setCurrentRow(row);
            return QStringLiteral("licensed tree %1 drawn").arg(row + 1);
        }
        if (what == 2 && mark->isEnabled()) {
            mark->click();
            return QStringLiteral("licensed tree marked as expected");
        }
        // Suggesting rules also takes the draws that had nothing to work on: an empty list for 1,
        // a disabled button for 2.
        const char* name = what == 3 ? "actionDrawExpectedTree" : "actionSuggestRules";
        if (QAction* action = w.findChild<QAction*>(name))
            action->trigger();
        return QString(name);
    });
    add(2, [this] { return editOutside(); });
    add(1, [this] { return secondProcess(); });
}

QString Monkey::act()
{
    // Set afresh for each action, so a box allowed for one action is not excused in the next. The
    // action adds its own titles to these.
    dialogs.expected = QStringList { "Parser" };
    if (mothersHoldBrackets(w.textEdit_psrs->toPlainText(), w.checkboxRTL->isChecked()))
        dialogs.expected << "parseTree";
    int roll = pick(totalWeight);
    // Walks the list, taking off each weight passed over. A roll of 40 becomes 15, then 3, then 1,
    // which is below the weight 3 of the fourth action, the paste.
    for (const Weighted& a : actions) {
        if (roll < a.weight) {
            const QString done = a.action();
            // Let the queued reports, repaints and the overview's results in.
            QCoreApplication::processEvents();
            return done;
        }
        roll -= a.weight;
    }
    // Not reached as long as totalWeight is the sum of the weights, since the roll is always below
    // it.
    return QString();
}

// Another program (an editor, a sync tool) rewrites one of the current
// language's files: the window shows it at once, and keeps it.
QString Monkey::editOutside()
{
    // The clause pane is disabled while no language is open, and then there is no file to edit.
    if (!w.textEdit_sentence->isEnabled())
        return QStringLiteral("no language to edit outside");
    const QString language = w.tabWidget->tabText(w.tabWidget->currentIndex());
    const bool rules = coin();
    const QString name = rules ? RuleFiles::fileName(language) : Clauses::fileName(language);
    // The window's own saves are on disk first: the outside edit builds on them.
    workspace.flush();
    QFile old(QDir(dir).filePath(name));
    // A file that cannot be opened counts as empty, and the edit then creates it.
    QByteArray bytes = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
    old.close();
    if (rules)
        bytes += QByteArray("# edited outside ") + QByteArray::number(pick(1000)) + "\r\n";
    else
        bytes += QByteArray("(N(outside") + QByteArray::number(pick(1000)) + "))\n";
    // The two ways in which programs save. Writing in place empties and refills the same file;
    // QSaveFile writes a new one and renames it over the old, so a watch on the old file may end.
    // Both files are closed at the end of their block, before the window is told to look.
    const bool inPlace = coin();
    if (inPlace) {
        QFile file(old.fileName());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size())
            return "cannot edit " + name + " outside";
    } else {
        QSaveFile file(old.fileName());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return "cannot replace " + name + " outside";
    }
    // The watcher's notice comes within moments; the check after this action
    // must not race it.
    workspace.lookForOutsideChanges();
    return QStringLiteral("%1 %2 outside").arg(inPlace ? "edit" : "replace", name);
}

// A second start on the folder: it must find the folder locked.
QString Monkey::secondProcess()
{
    QProcess second;
    second.setWorkingDirectory(dir);
    // This same program is started in its lock trying mode. An exit code of 0 means that the
    // folder was found held; anything else is put in actionFault, which the next check() returns.
    second.start(QCoreApplication::applicationFilePath(), { "--try-lock", dir });
    if (!second.waitForFinished(60000))
        actionFault = QStringLiteral("the second process did not finish");
    const QString said = QString::fromLocal8Bit(second.readAllStandardOutput()).trimmed();
    if (second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0)
        actionFault = "a second process on the folder: " + said;
    return "second process: " + said;
}

// The exit code for the second process: 0 when the lock is refused, because that is the right
// outcome here, and 1 when it was obtained or could not be tried.
int Monkey::tryFolderLock(const QString& folder)
{
    // The workspace is given no path, so the folder is made the current one before it is built.
    QDir::setCurrent(folder);
    Workspace second;
    QString holder;
    switch (second.lock(&holder)) {
    case Workspace::Lock::HeldElsewhere:
        std::printf("held by %s\n", holder.toLocal8Bit().constData());
        return 0;
    case Workspace::Lock::Held:
        std::printf("the lock was not held\n");
        return 1;
    case Workspace::Lock::Failed:
        break;
    }
    std::printf("no lock could be taken: %s\n", holder.toLocal8Bit().constData());
    return 1;
}

QString Monkey::typeInto(QTextEdit* pane, const QString& text, int run)
{
    pane->setFocus();
    // Where a user would put the cursor: by keys, never inside a character.
    for (int i = 0, n = pick(4); i < n; ++i) {
        // None to three moves, so the text starts at the cursor as it was or at some other spot.
        const NavigationKey& key = navigationKeys[pick(int(std::size(navigationKeys)))];
        send(pane, key.key, key.modifiers);
    }
    // Whole characters at a time: a character beyond the basic plane is one
    // keystroke of two UTF-16 units.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Tab, Return and Backspace go as keys of their own, so that the panes' key handling sees
        // them; Return carries "\r", as Qt's own key events do.
        if (c == '\t')
            send(pane, Qt::Key_Tab, Qt::NoModifier, "\t");
        else if (c == '\n')
            send(pane, Qt::Key_Return, Qt::NoModifier, "\r");
        else if (c == '\b')
            send(pane, Qt::Key_Backspace, Qt::NoModifier);
        else {
            // Up to `run` characters that need no key of their own.
            int end = i + 1;
            // The run stops before the next character that needs its own key, so with a run of 150
            // a tab after ten letters ends it at ten.
            while (end < text.size() && end - i < run
                && !QStringLiteral("\t\n\b").contains(text.at(end)))
                ++end;
            // A run that would end on the first half of a pair takes the second half too, and may
            // so be one unit longer than `run`. With a run of 1, "a" and an emoji go as two
            // events, of one and two units.
            if (text.at(end - 1).isHighSurrogate() && end < text.size())
                ++end;
            send(pane, 0, Qt::NoModifier, text.mid(i, end - i));
            // The loop's own increment then moves to the first character not yet sent.
            i = end - 1;
        }
    }
    QString shown = text;
    shown.replace('\t', "\\t").replace('\n', "\\n").replace('\b', "\\b");
    return "type \"" + shown.left(60) + (shown.size() > 60 ? "…" : "") + "\" into "
        + pane->objectName();
}

// The length counts pieces, not characters: "الولد" and a single bracket are one each.
QString Monkey::randomClauseText(int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += clausePieces.at(pick(clausePieces.size()));
    return text;
}

QString Monkey::randomRuleText(int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += rulePieces.at(pick(rulePieces.size()));
    return text;
}

QString Monkey::languageName()
{
    // Ordinary names among ones that are awkward as file names: a path upwards, a colon, nothing
    // at all, a trailing blank, a Windows device name. Were "../escape" used as it stands, its
    // files would land beside the working directory, where filesProblem() finds them.
    const QStringList names { "English", "Arabic", "Latin", "Greek", QString::fromUtf8("اردو"),
        "Old English", "../escape", "A:B", "", "Trailing ", "COM1", "Deutsch" };
    return names.at(pick(names.size()));
}

QString Monkey::check()
{
    // Returned once and cleared, so that a fault is not reported again for a later action.
    if (!actionFault.isEmpty())
        return std::exchange(actionFault, QString());
    if (!dialogs.unexpected.isEmpty()) {
        const QString boxes = dialogs.unexpected.join(" | ");
        dialogs.unexpected.clear();
        return "an unexpected box: " + boxes;
    }
    // Half of a character beyond the basic plane cannot be saved: it would
    // reach the file as "?".
    for (const QTextEdit* pane : { static_cast<QTextEdit*>(w.textEdit_sentence),
             static_cast<QTextEdit*>(w.textEdit_psrs) }) {
        const int at = firstUnpairedSurrogate(pane->toPlainText());
        if (at >= 0)
            return QStringLiteral("%1 holds half a character at %2")
                .arg(pane->objectName())
                .arg(at);
    }
    // The window's changes may still be waiting to be saved; without the flush the files would be
    // compared with a pane they have not caught up with. The clause is compared only when the
    // files themselves read well.
    workspace.flush();
    QString problem = filesProblem();
    if (problem.isEmpty())
        problem = currentClauseProblem();
    return problem;
}

// Every file of the working directory reads back whole, the settings without
// a problem, and nothing was written beside the working directory.
QString Monkey::filesProblem()
{
    const QDir wd(dir);
    ReadOnlyFileStore store;
    // Only files directly in the folder are looked at, so exported diagrams in the subfolder are
    // passed over.
    for (const QString& name : wd.entryList(QDir::Files)) {
        if (name.contains(".unreadable"))
            return name + " was kept aside as unreadable";
        const FileStore::ReadResult file = store.read(wd.filePath(name));
        if (file.status != FileStore::ReadResult::Ok)
            return name + " cannot be read: " + file.error;
        // Clauses and expected parses must be strict UTF-8, while rules and settings are judged by
        // the program's own decoder, which has to get through the whole file.
        if (name.endsWith("Clauses.txt") || name.endsWith("Expected.txt")) {
            if (textcodec::firstInvalidUtf8(file.bytes) >= 0)
                return name + " is not UTF-8";
        } else if (name.endsWith("PSRs.txt") || name == "Quorvane.opt") {
            if (!textcodec::decodeRead(file, textcodec::decode).complete)
                return name + " does not decode";
        }
    }
    // As the next start would read it.
    const QString here = QDir::currentPath();
    // The workspace opens the current folder, so the process is moved there for the reading and
    // put back right after. The access is read only, as the window under test is still working on
    // the same folder.
    QDir::setCurrent(dir);
    Workspace next;
    next.open(Workspace::Access::ReadOnly);
    options& reread = next.settings();
    QDir::setCurrent(here);
    // With every language removed the file names none, and the next start
    // says so as it adds English: a notice, not a fault.
    const bool noLanguage = w.tabWidget->count() == 1;
    // Cleared only when that notice is the sole problem; with a second one beside it, both are
    // reported.
    if (noLanguage && reread.readProblems.size() == 1
        && reread.readProblems.first().contains("names no language"))
        reread.readProblems.clear();
    if (!reread.readProblems.isEmpty())
        return "the settings file reads with problems: " + reread.readProblems.join(' ');
    // The working directory must be the only entry in its parent, so whoever sets up the run has
    // to give it a parent folder of its own.
    const QStringList beside = QDir(dir + "/..").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (beside != QStringList(QFileInfo(dir).fileName()))
        return "files beside the working directory: " + beside.join(", ");
    return QString();
}

// The current clause's line in its file is the clause pane in the clause
// notation.
QString Monkey::currentClauseProblem()
{
    if (!w.textEdit_sentence->isEnabled())
        return QString();
    const QString name = Clauses::fileName(w.tabWidget->tabText(w.tabWidget->currentIndex()));
    QFile file(QDir(dir).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return name + " is missing";
    QString text = QString::fromUtf8(file.readAll());
    if (!text.startsWith(textcodec::mangledBom()))
        return name + " does not start with its mark";
    // Taken off before the split, or it would become part of the first clause.
    text.remove(0, textcodec::mangledBom().size());
    QStringList lines = text.split('\n');
    // The line break that ends the file leaves one empty piece after the split. Only that one is
    // dropped, so an empty last clause is kept: "a\n\n" gives "a" and an empty line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Equal as the notation reads them: paging stores a clause back in the
    // form the pane gives it, a language switch only shows it, and a piece
    // the pane cannot show stays in the file until the user edits the clause.
    const QString stored = lines.value(w.document().currentIndex());
    const QString pane = fromTabbedText(w.textEdit_sentence->toPlainText());
    // An index past the end of the file gives an empty string, so a clause without a line counts
    // as equal to an empty pane.
    if (sameClause(stored, pane))
        return QString();
    // The texts go in through a single arg() call, which fills all the places at once, so a
    // percent sign and digit within a clause are not taken for a place to fill.
    return QStringLiteral("clause %1 of %2 is \"%3\" in its file but \"%4\" in the pane; "
                          "the file holds %5")
        .arg(w.document().currentIndex() + 1)
        .arg(name, escaped(stored), escaped(pane), lines.join(" | "));
}
