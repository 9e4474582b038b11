#include "app/MainWindowGlosses.h"

#include "app/MainWindow.h"
#include "app/TreeDiagram.h"
#include "glosses/GlossPane.h"
#include "storage/Workspace.h"
#include "storage/options.h"

MainWindowGlosses::MainWindowGlosses(Ui_MainWindow& window, LanguageDocument& document)
    : glosses(window.workspace.store())
    , w(window)
    , doc(document)
{
    glosses.report = [this](const QString& message) { w.statusBarMsg(message); };
    w.treeDiagram->glosses = [this] { return currentGlosses(); };
}

void MainWindowGlosses::languageLoaded()
{
    if (!doc.hasLanguage()) {
        glosses.clear();
        return;
    }
    glosses.load(doc.language());
}

QString MainWindowGlosses::paneText(int clause, const QString& clauseLines) const
{
    return paneTextWithGlosses(clauseLines, glosses.line(clause), doc.rtl());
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

void MainWindowGlosses::clauseRemoving(int index, RemovalHistory::Removal& removal)
{
    removal.glosses = glosses.clauseRemoved(index);
}

void MainWindowGlosses::clauseRestored(int index, const RemovalHistory::Removal& removal)
{
    glosses.clauseRestored(index, removal.glosses);
}

ClauseGlosses MainWindowGlosses::currentGlosses() const
{
    return glosses.line(doc.currentIndex());
}

QStringList MainWindowGlosses::allGlossLines(int clauses) const
{
    QStringList lines;
    for (int i = 0; i < clauses; ++i)
        lines << glosses.lineText(i);
    return lines;
}
