#include "app/MainWindowFolder.h"

#include "app/LanguageWriteAccess.h"
#include "app/MainWindow.h"
#include "app/MyTextEdit.h"
#include "glosses/LanguageGlosses.h"
#include "marks/LanguageMarks.h"
#include "storage/Workspace.h"
#include "workbench/ExpectedParses.h"

#include <QTextEdit>

MainWindowFolder::MainWindowFolder(Ui_MainWindow& window, Workspace& workspace)
    : w(window)
    , workspace(workspace)
{
    connect(&workspace, &Workspace::changedOutside, this, &MainWindowFolder::changedOutside);
    connect(&workspace, &Workspace::removedOutside, this, &MainWindowFolder::removedOutside);
    if (workspace.readOnly())
        showFolderReadOnly(w);
    languageLoaded();
}

MainWindowFolder::~MainWindowFolder()
{
    workspace.stopWatching();
}

void MainWindowFolder::languageLoaded()
{
    if (w.opt.Languages.empty()) {
        workspace.watch({});
        return;
    }
    const QString language = w.opt.LanguageName;
    showLanguageWriteAccess(w, language, workspace.readOnly());
    workspace.watch({ RuleFiles::fileName(language), Clauses::fileName(language),
        ExpectedParses::fileName(language), LanguageMarks::fileName(language),
        LanguageGlosses::fileName(language) });
}

void MainWindowFolder::changedOutside(const QString& name)
{
    if (w.opt.Languages.empty())
        return;
    // Reading the language again takes up the files as they are now, and
    // keeps the clause shown where it can.
    w.setLanguage(w.opt.LanguageName);
    // The rebuild re-colours the rules pane, which would save it: the file
    // was just read and stays as the other program left it.
    w.doingSave = false;
    w.DoBuild();
    w.doingSave = true;
    w.statusBarMsg(tr("%1 was changed outside Quorvane and has been reloaded.").arg(name));
}

void MainWindowFolder::removedOutside(const QString& name)
{
    if (w.opt.Languages.empty())
        return;
    const QString language = w.opt.LanguageName;
    if (workspace.readOnly()) {
        w.statusBarMsg(tr("%1 was removed outside Quorvane.").arg(name));
        return;
    }
    if (name == RuleFiles::fileName(language)) {
        w.psr.writePSRs(w.textEdit_psrs->toPlainText(), language);
    } else if (name == Clauses::fileName(language)) {
        w.clauses.writeClauses(language);
    } else {
        // The overview's expectations follow the folder: gone outside, gone here.
        changedOutside(name);
        return;
    }
    w.statusBarMsg(tr("%1 was removed outside Quorvane and has been written again.").arg(name));
}
