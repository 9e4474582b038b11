#include "tree/NodeFonts.h"

QFont terminalNodeFontFor(const QString& family, int pointSize)
{
    QFont font;
    font.setFamily(family);
    font.setFixedPitch(true);
    font.setPointSize(pointSize);
    return font;
}

QFont otherNodeFontFor()
{
    QFont font;
    font.setFamily(QStringLiteral("Times New Roman"));
    font.setFixedPitch(true);
    font.setPointSize(10);
    return font;
}
