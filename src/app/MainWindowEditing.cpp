#include "app/MainWindow.h"
#include "app/MainWindowGlosses.h"
#include "app/MainWindowMarks.h"

#include "app/Dialogs.h"
#include "app/MainWindowWorkbench.h"
#include "app/MyTextEdit.h"
#include "app/WindowAccessibility.h"
#include "grammar/ClauseNotation.h"
#include "grammar/Trace.h"
#include "storage/Clauses.h"
#include "storage/RuleFiles.h"
#include "storage/options.h"

#include <QGroupBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

namespace {

// The words and categories lines of the pane's text: brackets have no place
// there, while a gloss or a translation may hold them.
QString clauseLinesOf(const QString& paneText)
{
    return paneText.section('\n', 0, bracketedClauseLines - 1);
}

bool holdsBracket(const QString& text)
{
    return text.contains('(') || text.contains(')');
}

} // namespace

void Ui_MainWindow::psrsChanged()
{
    const QString text = textEdit_psrs->toPlainText();
    // Without a language there is no file to save to: the document follows.
    if (!doingSave || !document().hasLanguage())
        return document().setRulesText(text);
    // Cleared during our own rebuild: its re-colouring of this pane comes
    // straight back here.
    doingSave = false;
    debugParse("PSRs changed for language " + document().recordName() + " to " + text);
    document().writeRules(text);
    DoBuild();
    doingSave = true;
}

void Ui_MainWindow::clausesChanged()
{
    if (doingSave && document().hasLanguage()) {
        const QString text = textEdit_sentence->toPlainText();
        const int shown = document().currentIndex();
        debugParse("Clause " + QString::number(shown) + " changed for language "
            + document().recordName() + " to " + text);
        document().makeRoomForShown();
        // Typing in the glosses or the translation leaves the clause and its
        // file be: they are kept in a file of their own.
        const bool belowTheClause = textEdit_sentence->lastChangeBelowClauseLines();
        if (!belowTheClause && storesClausePane(text))
            document().replaceShown(fromTabbedText(text));
        if (clauseGlosses && !holdsBracket(clauseLinesOf(text))
            && !holdsTextBeyondClauseLines(text))
            clauseGlosses->paneEdited(shown, text);
        // Written even when the pane was not stored: a removal, for one, is
        // recorded by this writing.
        if (!belowTheClause)
            document().writeClauses();
    }
    DoBuild();
    if (doingSave)
        hintAtSpacesWithoutTabs();
}

// Spaces where a Tab was meant make one long word: say so, since the
// tree shows nothing wrong; and take the hint back once it no longer holds.
void Ui_MainWindow::hintAtSpacesWithoutTabs()
{
    const QStringList lines = textEdit_sentence->toPlainText().remove(QChar(0x200F)).split('\n');
    for (const QString& line : lines.mid(0, 2)) {
        if (line.trimmed().contains(' ') && !line.contains('\t')) {
            spacesHint = tr("Words and categories are separated by a Tab, not by spaces: \"%1\" "
                            "is read as one.")
                             .arg(line.trimmed());
            statusBarMsg(spacesHint);
            return;
        }
    }
    if (!spacesHint.isEmpty() && statusbar->currentMessage() == spacesHint)
        statusbar->clearMessage();
    spacesHint.clear();
}

// Whether the pane's text may replace the shown clause: never when it would
// lose a piece of it.
bool Ui_MainWindow::storesClausePane(const QString& text)
{
    if (shownClauseCut) {
        // Filling the pane, or only formatting it, is no edit of the clause.
        if (cutClausePaneText.isNull() || text == cutClausePaneText)
            return false;
        shownClauseCut = false;
    }
    // Typing and pasting brackets is refused; anything else that brings one
    // in must not be saved, since the notation would cut the clause there.
    if (holdsBracket(clauseLinesOf(text))) {
        statusBarMsg(tr("A clause cannot hold brackets: \"%1\" and the rest of this change were "
                        "not saved.")
                         .arg(textEdit_sentence->itemAtCursor()));
        return false;
    }
    // The same for a line the notation would leave out.
    if (holdsTextBeyondClauseLines(text)) {
        statusBarMsg(
            tr("A clause has four lines: words, categories, glosses and a translation: this "
               "change was not saved."));
        return false;
    }
    return true;
}

void Ui_MainWindow::refuseLines(const QString& pasted)
{
    if (pasted.isNull())
        statusBarMsg(tr("A clause has four lines: words, categories, glosses and a translation: no "
                        "fifth line was started."));
    else
        statusBarMsg(tr("A clause has four lines: words, categories, glosses and a translation: "
                        "\"%1\u2026\" was not pasted.")
                         .arg(pasted.section('\n', 0, 0)));
}

void Ui_MainWindow::refuseBrackets(const QString& refused, const QString& item)
{
    if (item.isNull())
        statusBarMsg(tr("A clause cannot hold brackets: \"%1\" was not pasted.").arg(refused));
    else
        statusBarMsg(tr("A clause cannot hold brackets: \"%1\" was not added to \"%2\".")
                         .arg(refused, item));
}

// The shown clause's text for the pane. A piece the notation cannot show is
// reported by the conversion and left out of the pane, but kept in the store.
QString Ui_MainWindow::tabbedTextOfClause(int index)
{
    bool cut = false;
    // The empty clause converts to three empty lines; shown as its two, like
    // a clause just added, so that no line of the pane is one the clause
    // leaves out.
    const QString clause = document().clauseAt(index);
    const QString text = ::toTabbedText(clause.isEmpty() ? QStringLiteral("\n") : clause, opt.rtl,
        [&](const QString& title, const QString& body) {
            cut = true;
            msg(title, body);
        });
    shownClauseCut = cut;
    cutClausePaneText = QString();
    return clauseGlosses ? clauseGlosses->paneText(index, text) : text;
}

void Ui_MainWindow::fillClausePane(const QString& text)
{
    textEdit_sentence->setText(text);
    if (shownClauseCut)
        cutClausePaneText = textEdit_sentence->toPlainText();
}

void Ui_MainWindow::setLabel()
{
    const int shown = document().currentIndex() + 1;
    groupBox_sentence->setTitle(tr("Clause %1 of %2").arg(shown).arg(document().clauseCount()));
    WindowAccessibility::nameClausePane(textEdit_sentence, shown, document().clauseCount());
}

void Ui_MainWindow::setEnabledButtons()
{
    pushButton_nextClause->setEnabled(document().hasNext());
    pushButton_prevClause->setEnabled(document().hasPrevious());
}

void Ui_MainWindow::SaveCurrentClauseIndex()
{
    if (!doingSave || !document().hasLanguage())
        return;
    document().saveCurrentIndex();
}

bool Ui_MainWindow::ask(const QString& title, const QString& text)
{
    trace::Batch::flush();
    return Dialogs::current().warningOkCancel(this, title, text);
}

void Ui_MainWindow::clickedNextClause()
{
    if (document().hasNext())
        document().page(document().currentIndex() + 1);
}

void Ui_MainWindow::clickedPrevClause()
{
    if (document().hasPrevious())
        document().page(document().currentIndex() - 1);
}

// Whichever view turned the page, the panes show the clause and the tree is
// built again.
void Ui_MainWindow::pageTo(int index)
{
    fillClausePane(tabbedTextOfClause(index));
    setLabel();
    SaveCurrentClauseIndex();
    setEnabledButtons();
    DoBuild();
}

void Ui_MainWindow::clickedAddClause()
{
    document().insertEmptyClause();
    SaveCurrentClauseIndex();
    setLabel();
    fillClausePane(tabbedTextOfClause(document().currentIndex()));
    setEnabledButtons();
}

// Undo of a removal: the newest removed clause of the language goes back
// to its place exactly as it was stored, with its expected parse, and is
// shown.
void Ui_MainWindow::restoreRemovedClause()
{
    if (!document().restoreRemoved())
        return;
    // Shown, not stored back: the store already holds it as it was.
    doingSave = false;
    fillClausePane(tabbedTextOfClause(document().currentIndex()));
    doingSave = true;
    setLabel();
    SaveCurrentClauseIndex();
    setEnabledButtons();
    statusBarMsg(tr("Clause %1 was brought back.").arg(document().currentIndex() + 1));
}

// Redo of an undone removal: the clause brought back goes again, unless it
// was changed since.
void Ui_MainWindow::removeRestoredClauseAgain()
{
    const std::optional<int> again = document().removalToRedo();
    if (!again)
        return;
    removeClause(*again, true);
    statusBarMsg(tr("Clause %1 was removed again.").arg(*again + 1));
}

void Ui_MainWindow::clickedRemClause()
{
    if (!ask(tr("Remove Clause"), tr("Do you want to remove this clause?")))
        return;
    removeClause(document().currentIndex(), false);
}

// Removes the clause at `index` and shows the one that followed it; undo can
// bring it back.
void Ui_MainWindow::removeClause(int index, bool redoing)
{
    document().removeClause(index, redoing);
    SaveCurrentClauseIndex();
    setLabel();
    shownClauseCut = false;
    fillClausePane(
        document().clauseCount() == 0 ? QString() : tabbedTextOfClause(document().currentIndex()));
    setEnabledButtons();
}
