#pragma once

// Trees laid out by hand, with the widths and places the window's layout
// would give them, for the tests of the writers that keep their own
// geometry (RTF and the Writer drawing).

#include "grammar/NODE.h"

#include <QString>

#include <functional>
#include <memory>

inline NODE* laid(NODE* node, int textWidth, int width, int x)
{
    node->textWidth = textWidth;
    node->width = width;
    node->x = x;
    return node;
}

// (S(NP(N(dogs)))(VP(V(bark)))) laid out with spacer 10: 68 pixels, 1360 twips.
inline std::unique_ptr<NODE> dogsBark()
{
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    laid(top.get(), 0, 68, 0);
    NODE* s = laid(NODE::addTo(top.get(), 1, QStringLiteral("S")), 8, 68, 0);
    NODE* np = laid(NODE::addTo(s, 2, QStringLiteral("NP")), 18, 30, 0);
    NODE* n = laid(NODE::addTo(np, 3, QStringLiteral("N")), 9, 30, 0);
    laid(NODE::addTo(n, 4, QStringLiteral("dogs")), 30, 30, 0);
    NODE* vp = laid(NODE::addTo(s, 2, QStringLiteral("VP")), 17, 28, 40);
    NODE* v = laid(NODE::addTo(vp, 3, QStringLiteral("V")), 8, 28, 40);
    laid(NODE::addTo(v, 4, QStringLiteral("bark")), 28, 28, 40);
    return top;
}

// Ten words side by side under one phrase, each an N over `word(i)`, 532
// pixels wide: at 20 twips per pixel 18.8 cm, wider than an A4 text column.
inline std::unique_ptr<NODE> tenWords(const std::function<QString(int)>& word)
{
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    laid(top.get(), 0, 532, 0);
    NODE* phrase = laid(NODE::addTo(top.get(), 1, QStringLiteral("S")), 8, 532, 0);
    for (int i = 0; i < 10; ++i) {
        NODE* tag = laid(NODE::addTo(phrase, 2, QStringLiteral("N")), 9, 46, i * 54);
        laid(NODE::addTo(tag, 3, word(i)), 46, 46, i * 54);
    }
    return top;
}
