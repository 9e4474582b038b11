#include "app/RulesDocuments.h"

#include "app/Highlighter.h"
#include "document/LanguageDocument.h"

#include <QTextDocument>
#include <QTextEdit>

namespace {

// As QTextEdit::setText reads it.
void fill(QTextDocument& document, const QString& text)
{
    if (Qt::mightBeRichText(text))
        document.setHtml(text);
    else
        document.setPlainText(text);
}

// What the pane's plain text would be after filling it with `text`.
QString plainTextOf(const QString& text)
{
    QTextDocument document;
    fill(document, text);
    return document.toPlainText();
}

} // namespace

RulesDocuments::RulesDocuments(QTextEdit& pane, LanguageDocument& language, QObject* parent)
    : QObject(parent)
    , pane(pane)
    , doc(language)
{
}

Highlighter* RulesDocuments::show(const QString& language, const QString& text)
{
    QTextDocument*& document = documents[language];
    if (!document) {
        // Not the pane's child: the pane deletes a child document it lets go of.
        document = new QTextDocument(this);
        document->setDefaultFont(pane.font());
        new Highlighter(document, doc);
        fill(*document, text);
    } else if (document->toPlainText() != plainTextOf(text)) {
        fill(*document, text);
    }
    if (pane.document() != document)
        pane.setDocument(document);
    // Whether or not the swap told the pane's change handler.
    doc.setRulesText(pane.toPlainText());
    return document->findChild<Highlighter*>(QString(), Qt::FindDirectChildrenOnly);
}
