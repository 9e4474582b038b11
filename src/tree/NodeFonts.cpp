#include "tree/NodeFonts.h"

namespace {

// The tree is measured at the screen's size and drawn at the figure's too.
// Full hinting (Windows' default) moves each glyph's outline and advance onto
// the pixels of the size it is measured at, so the same tree would be laid
// out one way in the window and another in a figure; hinted in height only
// (what Linux does by default), a glyph keeps its width at every size.
QFont nodeFont(const QString& family, int pointSize)
{
    QFont font;
    font.setFamily(family);
    font.setFixedPitch(true);
    font.setPointSize(pointSize);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace

QFont terminalNodeFontFor(const QString& family, int pointSize)
{
    return nodeFont(family, pointSize);
}

QFont otherNodeFontFor()
{
    return nodeFont(QStringLiteral("Times New Roman"), 10);
}
