#pragma once

#include "export/ExportOptions.h"
#include "glosses/Glosses.h"
#include "grammar/NODE.h"
#include "marks/Marks.h"
#include "tree/DiagramGeometry.h"
#include "tree/DiagramPainter.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

// A tree ready for the picture writers: the screen's geometry, laid out at the
// tree's own width so that nothing is cut, with the box around everything it
// draws. Units are the screen's pixels ("layout pixels").
struct DiagramFigure {
    DiagramGeometry geometry;
    DiagramStyle style;
    QRectF bounds; // the ink of every label and line, plus the margin
    double layoutDpi = 96; // the dpi the fonts were measured at
    int layoutWidth = 0; // the width laid out across: the tree's, wider for its glosses

    bool isEmpty() const { return geometry.items.empty(); }
    // Output units per layout pixel for the options' width: 1 for the natural size.
    double scale(const ExportOptions& options) const;
    // The figure's size at that scale, in millimetres.
    QSizeF sizeMm(const ExportOptions& options) const;
    // Paints the figure with its top left margin corner at the painter's
    // origin, `scale` output units per layout pixel, antialiased.
    void paint(QPainter& painter, double scale, const LabelTextDrawer& drawText = nullptr) const;
};

// The dpi that fonts given in points are measured at when no paint device is
// at hand, which is what layout pixels are: the screen's logical dpi, rounded
// (96 when the application asks for that).
double figureLayoutDpi();

// The margin around the drawing, in millimetres.
constexpr double figureMarginMm = 2.0;

// With marks, they are drawn where the tree has their nodes; with glosses,
// they are written under the words and the translation under the tree.
DiagramFigure makeDiagramFigure(const NODE* topNode, const DiagramStyle& style,
    const QVector<Mark>& marks = {}, const ClauseGlosses& glosses = {});
