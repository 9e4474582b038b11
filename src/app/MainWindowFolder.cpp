#include "app/MainWindowFolder.h"

#include "app/LanguageWriteAccess.h"
#include "app/MainWindow.h"
#include "app/MyTextEdit.h"
#include "document/LanguageDocument.h"
#include "storage/Workspace.h"
#include "workbench/ExpectedParses.h"

#include <QTextEdit>

MainWindowFolder::MainWindowFolder(
    Ui_MainWindow& window, LanguageDocument& document, Workspace& workspace)
    : w(window)
    , doc(document)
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
    if (!doc.hasLanguage()) {
        workspace.watch({});
        return;
    }
    const QString language = doc.language();
    showLanguageWriteAccess(w, language, workspace.readOnly());
    workspace.watch({ RuleFiles::fileName(language), Clauses::fileName(language),
        ExpectedParses::fileName(language), LanguageMarks::fileName(language),
        LanguageGlosses::fileName(language), DrawnTrees::fileName(language) });
}

void MainWindowFolder::changedOutside(const QString& name)
{
    if (!doc.hasLanguage())
        return;
    // Reading the language again takes up the files as they are now, and
    // keeps the clause shown where it can.
    w.setLanguage(doc.language());
    // The file was just read and stays as the other program left it.
    w.rebuildLeavingFiles();
    w.statusBarMsg(tr("%1 was changed outside Quorvane and has been reloaded.").arg(name));
}

void MainWindowFolder::removedOutside(const QString& name)
{
    if (!doc.hasLanguage())
        return;
    const QString language = doc.language();
    if (workspace.readOnly()) {
        w.statusBarMsg(tr("%1 was removed outside Quorvane.").arg(name));
        return;
    }
    if (name == RuleFiles::fileName(language)) {
        doc.writeRules(doc.rulesText());
    } else if (name == Clauses::fileName(language)) {
        doc.writeClauses();
    } else {
        // The overview's expectations follow the folder: gone outside, gone here.
        changedOutside(name);
        return;
    }
    w.statusBarMsg(tr("%1 was removed outside Quorvane and has been written again.").arg(name));
}
