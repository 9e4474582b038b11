#pragma once

#include <QObject>
#include <QString>

enum class NodeStep;
class QPainter;
class TreeDiagram;
struct DiagramGeometry;
struct DiagramStyle;
struct NODE;

// The tree pane from the keyboard: a current node the arrow keys move, drawn
// with a ring while the pane has the focus (on screen only, never in a copy
// or an export), its marks' menu opened by the menu key or Shift+F10, and
// named to a screen reader in the pane's description.
class TreeKeyboardFocus : public QObject {
    Q_OBJECT

public:
    explicit TreeKeyboardFocus(TreeDiagram& diagram);

    // The node the keys have reached; null before the first key, or once
    // the tree it was on is gone.
    const NODE* current() const { return node; }
    void setCurrent(const NODE* current);
    // A node held while another is chosen (an arrow's tail while its head
    // is picked), ringed dashed on screen; null for none.
    const NODE* held() const { return heldNode; }
    void setHeld(const NODE* held);
    // Before `newTop` replaces `oldTop`: the current and the held node move
    // to the nodes of the new tree with the same label over the same words,
    // if any.
    void treeReplaced(const NODE* oldTop, const NODE* newTop);
    // The focus frame and the current node's ring, while the pane has the
    // focus, and the held node's dashed ring; the painter draws in the
    // diagram's unzoomed coordinates.
    void paint(QPainter& painter, const DiagramGeometry& shown, const DiagramStyle& style) const;
    // The marks' menu for the current node (the first one before any key),
    // at the node.
    void openMenu();
    // What a screen reader hears for a node: "NP over the boy".
    static QString spokenName(const NODE* node);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const NODE* drawnStep(NodeStep step, bool rtl) const;
    void describe();
    void ring(QPainter& painter, const DiagramGeometry& shown, const DiagramStyle& style,
        const NODE* ringed, qreal margin) const;
    void bringIntoView();

    TreeDiagram& diagram;
    const NODE* node = nullptr;
    const NODE* heldNode = nullptr;
    QString plainDescription; // the pane's description without a current node
};
