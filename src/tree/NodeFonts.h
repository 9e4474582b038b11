#pragma once

#include <QFont>
#include <QString>

// The two node fonts: words in the language's font at its size, every other
// label in Times New Roman at 10 points; both asked for as fixed pitch.
QFont terminalNodeFontFor(const QString& family, int pointSize);
QFont otherNodeFontFor();
