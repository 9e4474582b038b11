#pragma once

#include "grammar/NODE.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class LanguageDocument;
struct LanguageExport;
class QAction;
class QMenu;
class Ui_MainWindow;

// Which tree the tree pane draws for the clause shown: the rules' parse, as
// the output pane holds it, or the clause's expected parse read as a tree by
// the same reading and layout. The choice is the document's, per clause; the
// output pane and the trace show the rules' parse either way, and the marks,
// glosses, copies and exports take whichever tree is drawn.
class DrawnTree : public QObject {
    Q_OBJECT

public:
    // Adds the switch to `menu`; it acts on the clause `chosen` names, and
    // goes with `parent`, which `chosen` may ask.
    DrawnTree(Ui_MainWindow& window, LanguageDocument& document, QMenu& menu,
        std::function<int()> chosen, QObject* parent);

    // The switch: "Draw the Expected Tree" or "Draw the Rules' Parse", as the
    // chosen clause draws now; only for a clause with an expected parse.
    QAction* const action;

    // The clause's final tree: the rules' tree read from the output pane
    // (with its trace and boxes, as a rebuild always drew it), or in its
    // place the expected tree when the clause draws that. The tree pane's
    // title says which.
    // `redrawing`: the same text drawn again, whose boxes were shown.
    static std::unique_ptr<NODE> build(Ui_MainWindow& window, bool redrawing = false);
    // The tree pane's title for the final tree of the clause shown.
    static QString title(const LanguageDocument& document);
    // The expected parse `text` as a laid-out tree; null when it cannot be
    // read whole.
    static std::unique_ptr<NODE> expectedTree(
        const QString& text, const Ui_MainWindow& window, int spacer);

    // For the export of every clause: each drawn as the tree pane draws it.
    static void chooseTrees(const LanguageDocument& document, LanguageExport& language);

    // The switch named for the clause chosen now.
    void updateAction();
    // After an expected parse was set or cleared: the shown clause's tree
    // and the pane's title follow it.
    void followExpected();

private:
    void toggle();
    // The shown clause's final tree drawn again, without trace or box.
    void redraw();
    // The expected parse the shown clause draws; empty when it draws the
    // rules' parse.
    QString expectedDrawn() const;

    Ui_MainWindow& w;
    LanguageDocument& doc;
    std::function<int()> chosen;
    QString shownExpected; // expectedDrawn() when the tree was last drawn
};
