#pragma once

#include "app/TreeKeyboardFocus.h"
#include "glosses/Glosses.h"
#include "grammar/NODE.h"
#include "marks/Marks.h"
#include "tree/DiagramGeometry.h"
#include "tree/DiagramPainter.h"
#include "tree/KeptDrawing.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Draws the current tree, centred, mirrored for right-to-left languages. At
// a zoom other than 1 the same drawing is scaled: positions are laid out for
// the widget's width divided by the zoom.
class TreeDiagram : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~TreeDiagram() override;

    std::unique_ptr<NODE> topNode;
    int xOfst = 0;
    int rowHeight = 0;
    int totalHeight = 0; // as tracked by the last paint, unscaled

    std::function<DiagramStyle()> style;
    std::function<void(const QString&, const QString&)> msg;
    // The current clause's marks, drawn on the tree; none when empty.
    std::function<QVector<Mark>()> marks;
    // The shown clause's glosses, written under its words and the tree;
    // none when unset.
    std::function<ClauseGlosses()> glosses;

    // Replaces the tree and schedules a repaint. The clause's marks and
    // glosses are drawn on its final tree only, not on the trees of the
    // steps before. The same tree, to be drawn with the same marks, glosses
    // and style, leaves the one shown in place.
    void setTree(std::unique_ptr<NODE> top, bool final = true);
    // Whether setTree would keep the tree shown for an equal final tree:
    // there is one, and the marks, glosses and style are those it was drawn
    // with.
    bool wouldKeepFinalTree() const;
    // What setTree does with an equal final tree, when wouldKeepFinalTree.
    void keepFinalTree();
    // The tree with its margins at full size, whatever the zoom: as the last
    // paint left totalHeight for a widget of this width at zoom 1, glosses
    // included. A null pixmap without a tree.
    QPixmap grabTreeImage();

    double zoom() const { return zoomFactor; }
    void setZoom(double zoom);
    // The room the tree needs at full size, margins included.
    QSize naturalSize() const;

    // The node whose label is drawn at `pos` (the widget's coordinates) in
    // the last paint; null where there is none.
    const NODE* nodeAt(const QPoint& pos) const;
    // The middle of the node's label in the last paint, in the widget's
    // coordinates; nothing when it was not drawn.
    std::optional<QPoint> whereIs(const NODE* node) const;
    // The clause's parse, not one of the steps before it.
    bool showsFinalTree() const { return finalTree; }
    // The glosses drawn on the tree now (for the image copy): none on a
    // step's tree.
    ClauseGlosses shownGlosses() const;

    // The node the arrow keys move through, for the marks' menu.
    TreeKeyboardFocus* const keyboard = new TreeKeyboardFocus(*this);

Q_SIGNALS:
    void treeChanged();
    // A right click, or the menu key, at `pos` in the widget.
    void menuRequested(const QPoint& pos);
    void clicked(const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int unscaledWidth() const;
    // The width the tree takes across, wider than its own for its glosses.
    int treeWidth(const DiagramStyle& s) const;
    // Lays out the tree for a widget `width` wide and draws its marks and
    // glosses.
    DiagramGeometry layOut(const DiagramStyle& s, int width,
        const std::function<void(const QString&, const QString&)>& messages) const;

    DrawingInputs drawingInputs(bool final) const;

    bool finalTree = true;
    DrawingInputs drawnWith; // at the last tree handed over
    // naturalSize of the tree, and what it was measured with.
    mutable std::optional<std::pair<DrawingInputs, QSize>> natural;
    DiagramGeometry shown; // what the last paint drew, for finding nodes
    DiagramStyle shownStyle;
    double zoomFactor = 1.0;
};
