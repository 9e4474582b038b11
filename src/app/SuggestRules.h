#pragma once

#include <QObject>

class LanguageDocument;
class QAction;
class QMenu;
class Ui_MainWindow;

// Clauses > Suggest Rules from Expected Parses…: the rules the expected
// parses call for, shown with what each change does, and once accepted (and
// edited, if the user likes) put in the rules pane as one step that Undo
// takes back.
class SuggestRules : public QObject {
    Q_OBJECT

public:
    SuggestRules(Ui_MainWindow& window, LanguageDocument& document, QMenu& menu);

    QAction* const action;

private:
    void suggest();

    Ui_MainWindow& w;
    LanguageDocument& doc;
};
