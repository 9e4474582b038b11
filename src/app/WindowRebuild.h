#pragma once

#include "app/OutputHandOver.h"

#include <memory>

class Ui_MainWindow;
struct ParseResult;

// The window's side of a rebuild: the panes' texts are parsed off the
// window, and what the parse gives is shown pane by pane.
class WindowRebuild {
public:
    explicit WindowRebuild(Ui_MainWindow& window);
    ~WindowRebuild();

    // Parses the rules pane and the clause pane and shows the result. The
    // re-colouring of the rules pane comes back here in the middle of every
    // rebuild: the same panes as the rebuild it is nested in show the same
    // result again, without parsing them again.
    void DoBuild();
    // Shows a result as a rebuild always has: the rules' trace and status
    // bar messages, the rules pane re-coloured, then the clause's trace,
    // status bar messages and boxes, the output pane and the tree.
    void DoParse(const ParseResult& result);

private:
    Ui_MainWindow& w;
    // The result the outermost rebuild shows, while it shows it.
    const ParseResult* showing = nullptr;
    // The last result parsed in this rebuild, nested ones included.
    std::shared_ptr<const ParseResult> newest;
    OutputHandOver output;
};
