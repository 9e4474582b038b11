#pragma once

#include <QString>

class Ui_MainWindow;

// The output pane and the tree of a rebuild. The re-colouring in the middle
// of every rebuild shows the result once, nested, and the rebuild around it
// then shows the same result again: setting the pane to a long text and
// reading the tree back from it was a good part of a keystroke, for a pane
// and a tree that end up as they were.
class OutputHandOver {
public:
    explicit OutputHandOver(Ui_MainWindow& window);

    // Sets the output pane to `text` and draws the tree read back from it.
    // `nested`: shown by a rebuild nested in another, which is about to show
    // its own result. `quiet`: nothing between the nested showing and this
    // one could have let the user or a timer in (no box was shown).
    void show(const QString& text, bool nested, bool quiet);

private:
    Ui_MainWindow& w;
    // What the last nested showing set and read back, while the rebuild
    // around it has not shown its own.
    QString nestedText;
    QString nestedPlain;
    bool nestedReadWhole = false;
};
