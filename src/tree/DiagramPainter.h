#pragma once

#include "tree/DiagramGeometry.h"

#include <QColor>
#include <QFont>

class QPainter;

// What a paint reads from the window and the settings.
struct DiagramStyle {
    QFont terminalNodeFont;
    QFont otherNodeFont;
    QColor terminalNodeColor = Qt::black;
    QColor otherNodeColor = Qt::black;
    QColor lineColor = Qt::black;
    bool rtl = false;
};

// Draws the laid-out diagram with whatever transform the painter has: the
// screen, the image copy and every exported picture come from here.
void paintDiagram(QPainter& painter, const DiagramGeometry& geometry, const DiagramStyle& style);
