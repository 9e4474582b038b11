#pragma once

#include <QString>

// What one rebuild needs from the main window. The window implements it; tests
// implement a recorder, so the whole engine runs without a widget.
class ParserHost {
public:
    virtual ~ParserHost() = default;

    // Horizontal gap between sibling subtrees, copied into the parser at the
    // start of every rebuild.
    virtual int spacer() const = 0;
    // Plain text of the clause pane (the tabbed clause).
    virtual QString clausePaneText() const = 0;
    // Replaces the status bar's message.
    virtual void statusBarMsg(const QString& text) = 0;
    // Modal message box; returns when it is answered.
    virtual void msg(const QString& title, const QString& text) = 0;
    // Re-colours every line of the rules pane from the parser's error list.
    virtual void rehighlightRules() = 0;
    // Sets the output pane's text (as rich-text-capable setText does).
    virtual void setOutputPaneText(const QString& text) = 0;
    // Reads the output pane back into the drawn tree, lays it out and
    // schedules the repaint.
    virtual void buildTreeFromParsed() = 0;
};
