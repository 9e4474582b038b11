#pragma once

#include "export/PlacedShapes.h"

#include <QByteArray>

struct NODE;

// The tree as a text document of one paragraph holding one drawing anchored
// as a character: a word processor that takes the document from the clipboard
// puts the drawing at the cursor, as labelled rectangles and lines that stay
// editable.
// The shapes and their places are the RTF drawing's (placeShapes), and so
// are the sizes, fonts and colours, `style.scale` included.

// content.xml of the document.
QByteArray odfDrawingContent(const NODE* topNode, const RtfStyle& style);

// The whole package: a zip with the mimetype first and stored, the content
// and the manifest.
QByteArray odfDrawingPackage(const NODE* topNode, const RtfStyle& style);

// The package at the style's size, narrowed to `widthCm` when it is wider
// (a drawing at the screen's size that would overrun the page's margin).
QByteArray odfDrawingPackageWithin(const NODE* topNode, RtfStyle style, double widthCm);
