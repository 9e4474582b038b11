#include "app/MainWindow.h"

#include "app/Dialogs.h"
#include "app/MyTextEdit.h"
#include "grammar/ClauseNotation.h"
#include "grammar/Trace.h"
#include "storage/Clauses.h"
#include "storage/RuleFiles.h"
#include "storage/options.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

void Ui_MainWindow::psrsChanged()
{
    // Without a language there is no file to save to.
    if (!doingSave || opt.Languages.empty())
        return;
    // Cleared during our own rebuild: its re-colouring of this pane comes
    // straight back here.
    doingSave = false;
    const QString text = textEdit_psrs->toPlainText();
    debugParse("PSRs changed for language " + currentRecordName() + " to " + text);
    psr.writePSRs(text, opt.LanguageName);
    DoBuild();
    doingSave = true;
}

void Ui_MainWindow::clausesChanged()
{
    if (doingSave && !opt.Languages.empty()) {
        const QString text = textEdit_sentence->toPlainText();
        debugParse("Clause " + QString::number(clauseInx) + " changed for language "
                   + currentRecordName() + " to " + text);
        if (storesClausePane(text)) {
            if (clauses.clauses.size() <= clauseInx)
                clauses.clauses.append(QString());
            clauses.clauses[clauseInx] = fromTabbedText(text);
            clauses.writeClauses(opt.LanguageName);
        }
    }
    DoBuild();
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
    if (text.contains('(') || text.contains(')')) {
        statusBarMsg("A clause cannot hold brackets: \"" + textEdit_sentence->itemAtCursor()
                     + "\" and the rest of this change were not saved.");
        return false;
    }
    return true;
}

void Ui_MainWindow::refuseBrackets(const QString& refused, const QString& item)
{
    if (item.isNull())
        statusBarMsg("A clause cannot hold brackets: \"" + refused + "\" was not pasted.");
    else
        statusBarMsg("A clause cannot hold brackets: \"" + refused + "\" was not added to \""
                     + item + "\".");
}

// The shown clause's text for the pane. A piece the notation cannot show is
// reported by the conversion and left out of the pane, but kept in the store.
QString Ui_MainWindow::tabbedTextOfClause(int index)
{
    bool cut = false;
    const QString text = ::toTabbedText(clauses.clauses[index], opt.rtl,
                                        [&](const QString& title, const QString& body) {
                                            cut = true;
                                            msg(title, body);
                                        });
    shownClauseCut = cut;
    cutClausePaneText = QString();
    return text;
}

void Ui_MainWindow::fillClausePane(const QString& text)
{
    textEdit_sentence->setText(text);
    if (shownClauseCut)
        cutClausePaneText = textEdit_sentence->toPlainText();
}

void Ui_MainWindow::setLabel()
{
    groupBox_sentence->setTitle("Sentence " + QString::number(clauseInx + 1) + " of "
                                + QString::number(clauses.clauses.size()));
}

void Ui_MainWindow::setEnabledButtons()
{
    pushButton_nextClause->setEnabled(clauseInx < clauses.clauses.size() - 1);
    pushButton_prevClause->setEnabled(clauseInx > 0);
}

void Ui_MainWindow::SaveCurrentClauseIndex()
{
    if (!doingSave || opt.Languages.empty())
        return;
    opt.Languages[getLangIndex()].currentClause = clauseInx;
    opt.writeOptions();
}

bool Ui_MainWindow::ask(const QString& title, const QString& text)
{
    trace::Batch::flush();
    return Dialogs::current().warningOkCancel(this, title, text);
}

void Ui_MainWindow::clickedNextClause()
{
    if (clauseInx >= clauses.clauses.size() - 1)
        return;
    pageTo(clauseInx + 1);
}

void Ui_MainWindow::clickedPrevClause()
{
    if (clauseInx <= 0)
        return;
    pageTo(clauseInx - 1);
}

void Ui_MainWindow::pageTo(int index)
{
    clauseInx = index;
    fillClausePane(tabbedTextOfClause(clauseInx));
    setLabel();
    SaveCurrentClauseIndex();
    setEnabledButtons();
    DoBuild();
}

void Ui_MainWindow::clickedAddClause()
{
    const QString empty = opt.rtl ? QString(QChar(0x200F)) + "\n" + QChar(0x200F) : "\n";
    clauses.clauses.insert(qBound(0, clauseInx, clauses.clauses.size()), empty);
    SaveCurrentClauseIndex();
    setLabel();
    fillClausePane(tabbedTextOfClause(clauseInx));
    setEnabledButtons();
}

void Ui_MainWindow::clickedRemClause()
{
    if (!ask("Remove Clause", "Do you want to remove this clause?"))
        return;
    if (clauseInx < clauses.clauses.size())
        clauses.clauses.removeAt(clauseInx);
    clauseInx = clauses.clauses.isEmpty() ? 0 : qMin(clauseInx, clauses.clauses.size() - 1);
    SaveCurrentClauseIndex();
    setLabel();
    shownClauseCut = false;
    fillClausePane(clauses.clauses.isEmpty() ? QString() : tabbedTextOfClause(clauseInx));
    setEnabledButtons();
}
