#include "app/MainWindowGlosses.h"

#include "app/MainWindow.h"
#include "app/TreeDiagram.h"
#include "glosses/GlossPane.h"
#include "storage/Workspace.h"
#include "storage/options.h"

MainWindowGlosses::MainWindowGlosses(Ui_MainWindow& window)
    : glosses(window.workspace.store())
    , w(window)
{
    glosses.report = [this](const QString& message) { w.statusBarMsg(message); };
    w.treeDiagram->glosses = [this] { return currentGlosses(); };
}

void MainWindowGlosses::languageLoaded()
{
    if (w.opt.Languages.empty()) {
        glosses.clear();
        return;
    }
    glosses.load(w.opt.LanguageName);
}

QString MainWindowGlosses::paneText(int clause, const QString& clauseLines) const
{
    return paneTextWithGlosses(clauseLines, glosses.line(clause), w.opt.rtl);
}

bool MainWindowGlosses::paneEdited(int clause, const QString& paneText)
{
    const ClauseGlosses typed = glossesOfPane(paneText);
    if (typed == glosses.line(clause))
        return false;
    return glosses.setLine(clause, typed);
}

void MainWindowGlosses::clauseInserted(int index)
{
    glosses.clauseInserted(index);
}

QString MainWindowGlosses::clauseRemoved(int index)
{
    return glosses.clauseRemoved(index);
}

void MainWindowGlosses::clauseRestored(int index, const QString& line)
{
    glosses.clauseRestored(index, line);
}

ClauseGlosses MainWindowGlosses::currentGlosses() const
{
    return glosses.line(w.clauseInx);
}

QStringList MainWindowGlosses::allGlossLines(int clauses) const
{
    QStringList lines;
    for (int i = 0; i < clauses; ++i)
        lines << glosses.lineText(i);
    return lines;
}
