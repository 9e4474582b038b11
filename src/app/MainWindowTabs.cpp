#include "app/MainWindow.h"
#include "app/MainWindowGlosses.h"
#include "app/MainWindowMarks.h"

#include "app/Dialogs.h"
#include "app/MainWindowFolder.h"
#include "app/MainWindowWorkbench.h"
#include "app/MyTextEdit.h"
#include "app/RulesDocuments.h"
#include "app/ShownMessages.h"
#include "app/TabCloseButton.h"
#include "storage/Clauses.h"
#include "storage/LanguageName.h"
#include "storage/RuleFiles.h"
#include "storage/options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

int Ui_MainWindow::getLangIndex() const
{
    return document().recordIndex();
}

void Ui_MainWindow::addTab(const QString& lang)
{
    auto* page = new QWidget();
    page->setObjectName("tab_" + QString::number(nbrTabs));
    tabWidget->insertTab(nbrTabs, page, lang);
    TabCloseButton::offer(*tabWidget->tabBar(), nbrTabs);
    ++nbrTabs;
}

void Ui_MainWindow::setLanguage(const QString& lang)
{
    doingSave = false;
    const QString rules = document().open(lang);
    // First: the handlers the controls below call work on this language's rules.
    highLighter = rulesDocuments->show(opt.LanguageName, rules);

    const int font = comboFont->findText(opt.FontName, Qt::MatchFixedString);
    if (font >= 0)
        comboFont->setCurrentIndex(font);
    // The language's own font by its stored name, also when another stands
    // in for it here; left as it was, the box would show another language's.
    comboFont->setEditText(opt.FontName);
    const int size = comboSize->findText(QString::number(opt.FontSize), Qt::MatchFixedString);
    if (size >= 0)
        comboSize->setCurrentIndex(size);
    checkboxRTL->setChecked(opt.rtl);

    document().loadClauses();
    shownClauseCut = false;
    fillClausePane(
        document().clauseCount() == 0 ? QString() : tabbedTextOfClause(document().currentIndex()));

    setLabel();
    setFont();
    setRTL();
    setEnabledButtons();
    doingSave = true;
    if (workbench)
        workbench->languageLoaded();
    if (folder)
        folder->languageLoaded();
    if (treeMarks)
        treeMarks->languageLoaded();
}

void Ui_MainWindow::changedTabButton()
{
    if (!doingSave)
        return;
    const int current = tabWidget->currentIndex();
    if (current == tabWidget->count() - 1) {
        addLanguage();
        return;
    }
    if (current < 0 || current >= int(opt.Languages.size()))
        return;
    const QString name = opt.Languages[current].LanguageName;
    debugParse("Tab changed to " + name);
    setLanguage(name);
    opt.writeOptions();
    statusBarMsg(tr("Language changed to %1").arg(opt.Languages[getLangIndex()].LanguageName));
    DoBuild();
}

void Ui_MainWindow::tabBarClicked(int index)
{
    if (opt.Languages.empty() && index == tabWidget->count() - 1
        && tabWidget->currentIndex() == index)
        addLanguage();
}

void Ui_MainWindow::addLanguage()
{
    const std::optional<QString> answer
        = Dialogs::current().getText(this, tr("New Language"), tr("Enter language name"));
    if (!answer || answer->isEmpty()) {
        tabWidget->setCurrentIndex(0);
        return;
    }
    const QString name = *answer;
    const int languages = int(opt.Languages.size());
    tabWidget->setCurrentIndex(languages > 0 ? languages - 1 : 0);

    QString reason;
    const LanguageDocument::NewName check = document().checkNewName(name, &reason);
    if (check == LanguageDocument::NewName::Taken) {
        msg(tr("New Language"),
            tr("Language %1 is already defined. Choose a unique name.").arg(name));
        return;
    }
    if (check == LanguageDocument::NewName::Unsafe) {
        msg(tr("New Language"),
            tr("Language name %1 cannot be used: %2")
                .arg(name, languageNameReasonForDisplay(reason)));
        return;
    }

    if (languages == 0) {
        textEdit_psrs->setEnabled(true);
        textEdit_sentence->setEnabled(true);
        toolBar->setEnabled(true);
    }
    // Removing a language leaves its files, so adding the name again is how
    // a user gets it back: then nothing may be written over them.
    const bool filesFound = document().filesExist(name);
    document().addRecord(name);
    addTab(name);
    if (filesFound) {
        loadFoundLanguage(name);
        return;
    }
    tabWidget->setCurrentIndex(int(opt.Languages.size()) - 1);
    textEdit_sentence->setText(QString());
    // The empty clause just stored is the language's first: count it.
    setLabel();
    setEnabledButtons();
    opt.writeOptions();
}

// Loads a new language's existing files as they are: no clause is emptied,
// and neither file is rewritten until the user edits it.
void Ui_MainWindow::loadFoundLanguage(const QString& name)
{
    doingSave = false;
    tabWidget->setCurrentIndex(int(opt.Languages.size()) - 1);
    setLanguage(name);
    rebuildLeavingFiles();
    opt.writeOptions();
    statusBarMsg(
        tr("The files of %1 were found and loaded: %n clauses.", nullptr, document().clauseCount())
            .arg(name));
}

// The rebuild re-colours the rules pane, which would save it: the language's
// files were just read and are not written back from here.
void Ui_MainWindow::rebuildLeavingFiles()
{
    doingSave = false;
    DoBuild();
    doingSave = true;
}

void Ui_MainWindow::tabCloseRequested(int langInx)
{
    if (langInx < 0 || langInx >= int(opt.Languages.size()))
        return;
    const QString name = opt.Languages[langInx].LanguageName;
    if (!Dialogs::current().warningOkCancel(
            this, tr("Remove Language"), tr("Do you want to remove language %1").arg(name)))
        return;
    opt.keepRemovedLanguage(opt.Languages[langInx]);
    opt.Languages.erase(opt.Languages.begin() + langInx);

    doingSave = false;
    tabWidget->removeTab(langInx);
    const int target = langInx > 0 ? langInx - 1 : 0;
    doingSave = true;

    if (target < int(opt.Languages.size())) {
        const QString targetName = opt.Languages[target].LanguageName;
        if (tabWidget->currentIndex() != target)
            tabWidget->setCurrentIndex(target);
        else if (targetName != opt.LanguageName)
            changedTabButton();
    } else {
        tabWidget->setCurrentIndex(target);
    }
    --nbrTabs;
    if (opt.Languages.empty())
        showNoLanguageState();
    opt.writeOptions();
}

// With no language left nothing may be edited (there is no file to save to);
// the "+" tab stays the way to add one.
void Ui_MainWindow::showNoLanguageState()
{
    // Cleared for the whole of it: the panes' last text belongs to the
    // removed language, whose files must not be written from here.
    doingSave = false;
    textEdit_psrs->clear();
    textEdit_sentence->clear();
    document().clear();
    textEdit_psrs->setEnabled(false);
    textEdit_sentence->setEnabled(false);
    toolBar->setEnabled(false);
    setLabel();
    if (!nodeMetrics)
        setFont();
    DoBuild();
    doingSave = true;
    statusBarMsg(tr("No language left. Choose the \"+\" tab to add one."));
}
