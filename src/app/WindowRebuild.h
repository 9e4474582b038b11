#pragma once

#include "app/OutputHandOver.h"

#include <QMetaObject>

class Ui_MainWindow;
struct ParseResult;

// The window's side of a rebuild: the language document parses its rules
// with the clause pane's text off the window, and what the parse gives is
// shown here pane by pane.
class WindowRebuild {
public:
    explicit WindowRebuild(Ui_MainWindow& window);
    ~WindowRebuild();

    // Parses the rules and the clause pane and shows the result. The
    // re-colouring of the rules pane comes back here in the middle of every
    // rebuild: the document shows the same panes' result again, without
    // parsing them again.
    void DoBuild();
    // Shows a result as a rebuild always has: the rules' trace and status
    // bar messages, the rules pane re-coloured, then the clause's trace,
    // status bar messages and boxes, the output pane and the tree.
    void DoParse(const ParseResult& result);

private:
    Ui_MainWindow& w;
    QMetaObject::Connection noticesFollow;
    OutputHandOver output;
};
