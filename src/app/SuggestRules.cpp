/*
 * Adds a menu entry that works out rules from the document's clauses and expected parses and
 * offers them for editing. An accepted text is written to the rules pane, not to the language
 * document directly. The object is a child of the menu, so the window and the document it refers
 * to must outlive its use there.
 */
#include "app/SuggestRules.h"

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "document/LanguageDocument.h"
#include "workbench/RuleSuggestions.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// With the expected parses' entries, after the last of them.
QAction* addAfterExpectedParses(QMenu& menu, const QString& text)
{
    auto* action = new QAction(text, &menu);
    // The new action has the menu as parent but is not among its entries yet, so this list holds
    // only the others.
    const QList<QAction*> entries = menu.actions();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i)->objectName() == QLatin1String("actionDrawExpectedTree")) {
            // If the entry found is the last, value(i + 1) is null, and insertAction() then
            // appends.
            menu.insertAction(entries.value(i + 1), action);
            return action;
        }
    }
    menu.addAction(action);
    return action;
}

} // namespace

// The place in the menu is settled here once, so the expected parses' entries must already be
// there; otherwise the action goes to the end.
SuggestRules::SuggestRules(Ui_MainWindow& window, LanguageDocument& document, QMenu& menu)
    : QObject(&menu)
    , action(addAfterExpectedParses(menu, tr("Suggest Rules from Expected Parses…")))
    , w(window)
    , doc(document)
{
    action->setObjectName(QStringLiteral("actionSuggestRules"));
    connect(action, &QAction::triggered, this, &SuggestRules::suggest);
}

void SuggestRules::suggest()
{
    if (!doc.hasLanguage())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RuleSuggestions suggestions
        = suggestRules(doc.ruleLines(), doc.rtl(), doc.clauses(), doc.expected().allLines());
    // Restored before any dialog opens, so that none appears under the wait cursor. Each override
    // needs exactly one restore.
    QApplication::restoreOverrideCursor();
    const QString title = tr("Suggest Rules from Expected Parses");
    if (suggestions.expectedTrees == 0) {
        w.statusBarMsg(tr("No clause has an expected parse to suggest rules from."));
        return;
    }
    // Expected parses exist but call for no change: the report is shown, with nothing to accept.
    if (suggestions.changes.isEmpty()) {
        Dialogs::current().about(&w, title, suggestions.report());
        return;
    }
    const QString rules = suggestions.ruleLines.join(QLatin1Char('\n'));
    const std::optional<QString> answer = Dialogs::current().editText(&w, title,
        suggestions.report() + QLatin1Char('\n')
            + tr("The rules as they would be. OK puts them in the rules pane; Undo there takes "
                 "them back."),
        rules);
    // No answer, or a text equal to the document's rules, leaves the pane alone, so Undo gains no
    // step that changes nothing.
    if (!answer || *answer == doc.rulesText())
        return;
    // One edit block: one step for the pane's Undo.
    QTextCursor cursor(w.textEdit_psrs->document());
    cursor.beginEditBlock();
    // Replacing the selected text keeps the pane's undo history, which setPlainText() would clear.
    cursor.select(QTextCursor::Document);
    cursor.insertText(*answer);
    cursor.endEditBlock();
    w.statusBarMsg(tr("The suggested rules are in the rules pane; Undo takes them back."));
}
