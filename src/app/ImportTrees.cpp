/*
 * Adds bracketed trees from text files to a language as clauses, with the trees as their expected
 * parses. All chosen files are read before anything is imported, and an unreadable file or a
 * malformed tree ends the import, so a partly good selection leaves no half-done result. The name
 * then asked for decides between making a new language and adding to an existing one. Once
 * importTrees has changed the files, the window is brought in line: a new language gets a tab, an
 * existing one goes through reload().
 */
#include "app/ImportTrees.h"

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "app/MyTextEdit.h"
#include "app/ShownMessages.h"
#include "document/LanguageDocument.h"
#include "grammar/TreeText.h"
#include "storage/LanguageName.h"
#include "storage/TextCodec.h"
#include "storage/Workspace.h"
#include "storage/options.h"
#include "workbench/TreeImport.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

ImportTrees::ImportTrees(Ui_MainWindow& window, LanguageDocument& document, Workspace& workspace)
    : QObject(&window)
    , w(window)
    , doc(document)
    , workspace(workspace)
{
    action = new QAction(tr("Import Trees…"), &w);
    action->setObjectName("actionImportTrees");
    action->setEnabled(!workspace.readOnly());
    connect(action, &QAction::triggered, this, &ImportTrees::importFile);
    w.menuFile->insertAction(w.actionExportDiagram, action);
}

void ImportTrees::importFile()
{
    const QString title = tr("Import Trees");
    const QStringList paths = Dialogs::current().getOpenFileNames(&w, title, QString(),
        tr("Bracketed trees (*.txt *.mrg *.tree *.trees *.ptb);;All files (*)"));
    if (paths.isEmpty())
        return;
    QVector<BracketedTree> trees;
    QStringList malformed;
    QStringList files;
    for (const QString& path : paths) {
        const QString file = QFileInfo(path).fileName();
        files << file;
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            w.msg(title, tr("%1 cannot be read: %2").arg(file, in.errorString()));
            return;
        }
        const textcodec::Decoded decoded = textcodec::decodeUtf8(in.readAll());
        // A file that decodes only in part is refused whole, as the damage could lie inside a
        // tree.
        if (!decoded.complete) {
            w.msg(title, tr("%1 is not UTF-8 text: %2").arg(file, decoded.error));
            return;
        }
        QString text = decoded.text;
        // A byte order mark would otherwise reach readTreeText as a character before the first
        // bracket.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        TreeTextRead read = readTreeText(text);
        // Errors are gathered over the files rather than ending the loop, so one message can cover
        // the whole selection.
        for (const TreeTextError& error : read.errors)
            malformed << tr("%1, %2").arg(file, error.text());
        for (BracketedTree& tree : read.trees)
            trees.append(std::move(tree));
    }
    if (malformed.size() == 1) {
        w.msg(title, tr("%1. Nothing was imported.").arg(malformed.front()));
        return;
    }
    if (!malformed.isEmpty()) {
        // Every one is told, so that a file is mended in one go; a box holds
        // only so many lines.
        constexpr int shown = 20;
        // With 23 errors the box lists 20 and says that 3 more exist; with exactly 20 the extra
        // line is left out.
        QString list = malformed.mid(0, shown).join(QLatin1Char('\n'));
        if (malformed.size() > shown)
            list += QLatin1Char('\n') + tr("… and %n more", nullptr, int(malformed.size()) - shown);
        w.msg(title,
            tr("%n trees cannot be read, and nothing was imported:", nullptr, malformed.size())
                + QLatin1Char('\n') + list);
        return;
    }

    const int count = trees.size();
    const std::optional<QString> answer = Dialogs::current().getText(&w, title,
        count == 1 ? tr("Name of the language for the tree: a new one, or one to add it to")
                   : tr("Name of the language for the %n trees: a new one, or one to add them to",
                       nullptr, count));
    if (!answer || answer->isEmpty())
        return;
    const QString name = *answer;
    const QString from = files.join(QStringLiteral(", "));
    QString reason;
    // An unsafe name ends the import, a taken one means adding to that language once the user
    // agrees, and any other result makes a new language.
    const LanguageDocument::NewName check = doc.checkNewName(name, &reason);
    if (check == LanguageDocument::NewName::Unsafe) {
        w.msg(title,
            tr("Language name %1 cannot be used: %2")
                .arg(name, languageNameReasonForDisplay(reason)));
        return;
    }
    const bool adding = check == LanguageDocument::NewName::Taken;
    if (adding) {
        if (!w.ask(title,
                (count == 1 ? tr("Language %1 is already defined. Add the tree to its clauses, "
                                 "after the last one?")
                            : tr("Language %1 is already defined. Add the %n trees to its "
                                 "clauses, after the last one?",
                                nullptr, count))
                    .arg(name)))
            return;
        // What the clause pane holds reaches the file the import adds to.
        if (doc.hasLanguage() && doc.language() == name)
            doc.writeClauses();
    }
    // The import reads the files as they are on disk: every save still
    // waiting is written first, or what was typed last would be read as
    // missing and written over.
    workspace.flush();

    // Asked before the new language is loaded, to know whether the two text panes and the toolbar
    // still have to be enabled for a first language.
    const bool none = !doc.hasLanguage();
    // The trees are moved into the request, so the code below relies on the result and no longer
    // on the list.
    const TreeImportResult result = importTrees(workspace, { name, std::move(trees) });
    if (!result.ok) {
        w.msg(title, result.error);
        return;
    }
    if (adding) {
        // firstAdded counts from 1 and the page from 0: after 7 existing clauses the first new one
        // is clause 8, on page 7.
        reload(name, result.firstAdded - 1);
        w.statusBarMsg((result.added == 1
                ? tr("1 clause added from %1 to %2 as clause %3, with its tree as the expected "
                     "parse")
                : tr("%n clauses added from %1 to %2 from clause %3, each with its tree as the "
                     "expected parse",
                    nullptr, result.added))
                           .arg(from, name)
                           .arg(result.firstAdded));
        return;
    }
    if (none) {
        w.textEdit_psrs->setEnabled(true);
        w.textEdit_sentence->setEnabled(true);
        w.toolBar->setEnabled(true);
    }
    w.opt.LanguageName = name;
    w.addTab(name);
    w.loadFoundLanguage(name);
    w.statusBarMsg((result.added == 1
            ? tr("1 clause imported from %1 into %2, each with its tree as the expected parse")
            : tr("%n clauses imported from %1 into %2, each with its tree as the expected parse",
                nullptr, result.added))
                       .arg(from, name));
}

void ImportTrees::reload(const QString& name, int first)
{
    // Cleared before setCurrentIndex, which emits currentChanged when the index changes, so a slot
    // run by that signal already sees false.
    w.doingSave = false;
    int tab = 0;
    // The place in opt.Languages serves as the tab index, so the list and the tabs must keep the
    // same order.
    for (int i = 0; i < int(w.opt.Languages.size()); ++i) {
        if (w.opt.Languages[i].LanguageName == name)
            tab = i;
    }
    w.tabWidget->setCurrentIndex(tab);
    // Called outright because setCurrentIndex emits nothing when the tab is already the current
    // one, as when trees are added to the open language.
    w.setLanguage(name);
    w.opt.writeOptions();
    doc.page(first);
    w.rebuildLeavingFiles();
}
