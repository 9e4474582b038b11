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
    const QString path = Dialogs::current().getOpenFileName(&w, title, QString(),
        tr("Bracketed trees (*.txt *.mrg *.tree *.trees *.ptb);;All files (*)"));
    if (path.isEmpty())
        return;
    const QString file = QFileInfo(path).fileName();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        w.msg(title, tr("%1 cannot be read: %2").arg(file, in.errorString()));
        return;
    }
    const textcodec::Decoded decoded = textcodec::decodeUtf8(in.readAll());
    if (!decoded.complete) {
        w.msg(title, tr("%1 is not UTF-8 text: %2").arg(file, decoded.error));
        return;
    }
    QString text = decoded.text;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    TreeTextRead read = readTreeText(text);
    if (read.error.isError()) {
        w.msg(title, tr("%1, %2. Nothing was imported.").arg(file, read.error.text()));
        return;
    }

    const int count = read.trees.size();
    const std::optional<QString> answer = Dialogs::current().getText(&w, title,
        (count == 1 ? tr("Name of the new language for the tree")
                    : tr("Name of the new language for the %n trees", nullptr, count)));
    if (!answer || answer->isEmpty())
        return;
    const QString name = *answer;
    QString reason;
    const LanguageDocument::NewName check = doc.checkNewName(name, &reason);
    if (check == LanguageDocument::NewName::Taken) {
        w.msg(title,
            tr("Language %1 is already defined. Choose a new name: the trees become a "
               "language of their own.")
                .arg(name));
        return;
    }
    if (check == LanguageDocument::NewName::Unsafe) {
        w.msg(title,
            tr("Language name %1 cannot be used: %2")
                .arg(name, languageNameReasonForDisplay(reason)));
        return;
    }

    const bool none = !doc.hasLanguage();
    const TreeImportResult result = importTrees(workspace, { name, std::move(read.trees) });
    if (!result.ok) {
        w.msg(title, result.error);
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
                       .arg(file, name));
}
