#pragma once

#include "grammar/NODE.h"
#include "tree/DiagramPainter.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

// Draws the current tree, centred, mirrored for right-to-left languages.
class TreeDiagram : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~TreeDiagram() override;

    std::unique_ptr<NODE> topNode;
    int xOfst = 0;
    int rowHeight = 0;
    int totalHeight = 0; // as tracked by the last paint; the image copy reads it

    std::function<DiagramStyle()> style;
    std::function<void(const QString&, const QString&)> msg;

    // Replaces the tree and schedules a repaint.
    void setTree(std::unique_ptr<NODE> top);
    // The tree with its margins, as the last paint left totalHeight; a null
    // pixmap without a tree.
    QPixmap grabTreeImage();

protected:
    void paintEvent(QPaintEvent* event) override;
};
