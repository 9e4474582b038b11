#pragma once

// A laid-out tree in the real node fonts, as the window would draw it, for
// the picture writers' tests.

#include "grammar/NODE.h"
#include "grammar/Trace.h"
#include "tree/DiagramPainter.h"
#include "tree/LabelMetrics.h"
#include "tree/NodeFonts.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"

#include <QFontMetrics>

#include <memory>

struct ExportFixture {
    DiagramStyle style;
    std::unique_ptr<NODE> top;

    // Colours chosen apart so each kind of ink can be told from the others.
    explicit ExportFixture(const QString& bracketed, bool rtl = false,
        const QString& family = QStringLiteral("Times New Roman"), int size = 18)
    {
        style.terminalNodeFont = terminalNodeFontFor(family, size);
        style.otherNodeFont = otherNodeFontFor();
        style.terminalNodeColor = QColor(0, 0, 255);
        style.otherNodeColor = QColor(0, 170, 0);
        style.lineColor = QColor(204, 0, 0);
        style.rtl = rtl;
        const FontLabelMetrics metrics(style.terminalNodeFont, style.otherNodeFont);
        trace::Capture quiet;
        TreeBuilder builder;
        top = builder.buildTreeFromParsed(bracketed, metrics, metrics.spacer(), {});
    }
    ~ExportFixture() { destroyTree(std::move(top)); }

    // The geometry the screen paints for this tree in a widget of its own width.
    DiagramGeometry screenGeometry() const
    {
        const QFontMetrics other(style.otherNodeFont);
        const FontNumbers f { other.height(), other.ascent(),
            QFontMetrics(style.terminalNodeFont).descent() };
        trace::Capture quiet;
        return layOutDiagram(top.get(), top->width, f, style.rtl, {});
    }
};
