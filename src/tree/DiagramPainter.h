#pragma once

#include "tree/DiagramGeometry.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <functional>

class QPainter;

// What a paint reads from the window and the settings.
struct DiagramStyle {
    QFont terminalNodeFont;
    QFont otherNodeFont;
    QColor terminalNodeColor = Qt::black;
    QColor otherNodeColor = Qt::black;
    QColor lineColor = Qt::black;
    // In points of the paint device; 0 draws the screen's one-pixel line.
    double lineWidthPt = 0;
    bool rtl = false;
};

// Draws a label's text (or a run of a gloss) in the painter's font and pen,
// `at` the start of its baseline. A PDF draws the glyphs itself to know which text each one is.
using LabelTextDrawer = std::function<void(QPainter&, const QPointF& at, const QString& text)>;

// Draws the laid-out diagram with whatever transform the painter has: the
// screen, the image copy and every exported picture come from here. With an
// `exposed` rectangle (in the painter's coordinates) only the labels and
// lines that can reach it are drawn; a null one draws everything. Without a
// `drawText`, labels are drawn with QPainter::drawText.
void paintDiagram(QPainter& painter, const DiagramGeometry& geometry, const DiagramStyle& style,
    const QRect& exposed = QRect(), const LabelTextDrawer& drawText = nullptr);
