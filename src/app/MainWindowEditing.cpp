#include "app/MainWindow.h"

#include "app/Dialogs.h"
#include "app/MyTextEdit.h"
#include "grammar/Trace.h"
#include "storage/Clauses.h"
#include "storage/RuleFiles.h"
#include "storage/options.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

void Ui_MainWindow::psrsChanged()
{
    if (!doingSave)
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
    if (doingSave) {
        const QString text = textEdit_sentence->toPlainText();
        debugParse("Clause " + QString::number(clauseInx) + " changed for language "
                   + currentRecordName() + " to " + text);
        if (clauses.clauses.size() <= clauseInx)
            clauses.clauses.append(QString());
        clauses.clauses[clauseInx] = fromTabbedText(text);
        clauses.writeClauses(opt.LanguageName);
    }
    DoBuild();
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
    textEdit_sentence->setText(toTabbedText(clauses.clauses[clauseInx]));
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
    textEdit_sentence->setText(toTabbedText(clauses.clauses[clauseInx]));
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
    textEdit_sentence->setText(clauses.clauses.isEmpty() ? QString()
                                                          : toTabbedText(clauses.clauses[clauseInx]));
    setEnabledButtons();
}
