#pragma once

#include <QScrollArea>

class TreeDiagram;

// The tree pane: the diagram in a scroll area, zoomed with Ctrl and the
// wheel, Ctrl+= and Ctrl+-, and Ctrl+0 to fit the pane and back to full
// size. A tree that fits is drawn as the diagram alone would draw it, in a
// widget as large as the pane; a larger one gets room for all of it.
class TreeView : public QScrollArea {
    Q_OBJECT
public:
    TreeView(TreeDiagram* diagram, QWidget* parent);

    static constexpr double minimumZoom = 0.1;
    static constexpr double maximumZoom = 8.0;

    double zoom() const;
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    // Fits the whole tree into the pane, or, when it is fitted already,
    // goes back to full size.
    void fitOrFullSize();
    // Sizes the diagram for the pane, the tree and the zoom.
    void fitDiagram();

Q_SIGNALS:
    void zoomChanged(double zoom);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double fittingZoom() const;

    TreeDiagram* diagram;
};
