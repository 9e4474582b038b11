/*
 * Passes glosses between the document's store and the window: the tree pane pulls the current
 * clause's glosses through a callback, and text typed in the clause pane is parsed before it is
 * stored.
 */
#include "app/MainWindowGlosses.h"

#include "app/MainWindow.h"
#include "app/TreeDiagram.h"
#include "glosses/GlossPane.h"
#include "storage/Workspace.h"
#include "storage/options.h"

MainWindowGlosses::MainWindowGlosses(Ui_MainWindow& window, LanguageDocument& document)
    : glosses(document.glosses())
    , w(window)
    , doc(document)
{
    w.treeDiagram->glosses = [this] { return currentGlosses(); };
}

QString MainWindowGlosses::paneText(int clause, const QString& clauseLines) const
{
    return paneTextWithGlosses(clauseLines, glosses.line(clause), doc.rtl());
}

bool MainWindowGlosses::paneEdited(int clause, const QString& paneText)
{
    const ClauseGlosses typed = glossesOfPane(paneText);
    // Parsed values are compared, not raw text, so pane text that reads as the glosses already
    // held stores nothing.
    if (typed == glosses.line(clause))
        return false;
    return glosses.setLine(clause, typed);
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
