#pragma once

#include <QFont>
#include <QString>

// The two node fonts: words in the language's font at its size, every other
// label in Times New Roman at 10 points; both asked for as fixed pitch and
// hinted in height only, so that a tree has one layout at every size.
QFont terminalNodeFontFor(const QString& family, int pointSize);
QFont otherNodeFontFor();
