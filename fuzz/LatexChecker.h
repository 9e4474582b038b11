#pragma once

#include <QString>

// What must hold of a LaTeX tree whatever its labels: braces balance outside
// escapes and never close more than was opened; the tree's brackets balance
// outside braces; no control character but the line feed; and in the tree
// itself none of $ & # ^ _ % ~ stands unescaped, since each would change what
// LaTeX reads (a % would swallow the rest of the line). Empty when it holds,
// otherwise why not.
inline QString latexProblem(const QString& doc)
{
    const int treeStart = [&] {
        const int forest = doc.indexOf(QLatin1String("\\begin{forest}"));
        return forest >= 0 ? forest : doc.indexOf(QLatin1String("\\Tree"));
    }();
    int braces = 0;
    int brackets = 0;
    bool escaped = false;
    for (int i = 0; i < doc.size(); ++i) {
        const QChar c = doc.at(i);
        const QString at = QStringLiteral(" at ") + QString::number(i);
        if ((c.unicode() < 0x20 && c != QLatin1Char('\n')) || c.unicode() == 0x7f)
            return QStringLiteral("control character") + at;
        if (escaped) {
            escaped = false;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            escaped = true;
            continue;
        }
        if (c == QLatin1Char('{')) {
            ++braces;
        } else if (c == QLatin1Char('}')) {
            if (--braces < 0)
                return QStringLiteral("closing brace without an opening one") + at;
        } else if (treeStart >= 0 && i > treeStart) {
            if (braces == 0 && c == QLatin1Char('['))
                ++brackets;
            if (braces == 0 && c == QLatin1Char(']') && --brackets < 0)
                return QStringLiteral("closing bracket without an opening one") + at;
            if (QStringLiteral("$&#^_%~").contains(c))
                return QStringLiteral("unescaped ") + c + at;
        }
    }
    if (braces != 0)
        return QStringLiteral("unbalanced braces");
    if (brackets != 0)
        return QStringLiteral("unbalanced brackets");
    return QString();
}
