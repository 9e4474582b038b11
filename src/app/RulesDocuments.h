#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class Highlighter;
class LanguageDocument;
class QTextDocument;
class QTextEdit;

// The rules pane's text, one document per language for the session: a tab
// switch swaps the documents, so each language keeps its own undo history.
// Each document has its own highlighter. The language document follows the
// pane's text.
class RulesDocuments : public QObject {
    Q_OBJECT

public:
    RulesDocuments(QTextEdit& pane, LanguageDocument& document, QObject* parent);

    // Puts the language's document in the pane, made from `text` (its rule
    // file) the first time. A kept document that no longer holds `text`
    // takes it, and its history goes: the file was changed elsewhere.
    // Returns the document's highlighter.
    Highlighter* show(const QString& language, const QString& text);

private:
    QTextEdit& pane;
    LanguageDocument& doc;
    QHash<QString, QTextDocument*> documents; // children of this
};
