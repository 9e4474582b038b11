#include "export/LatexExport.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

bool isRightToLeft(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL;
}

bool labelIsRightToLeft(const QString& label)
{
    for (const QChar c : label)
        if (isRightToLeft(c))
            return true;
    return false;
}

template <typename Visit> void forEachNode(const NODE* node, Visit visit)
{
    if (!node)
        return;
    visit(*node);
    for (const auto& child : node->child)
        forEachNode(child.get(), visit);
}

// The script fontspec is told about, so the shaper joins the letters.
QString scriptOf(const NODE* topNode)
{
    QString script;
    forEachNode(topNode, [&](const NODE& node) {
        for (const QChar c : node.str) {
            if (!script.isEmpty())
                return;
            if (c.script() == QChar::Script_Arabic)
                script = QStringLiteral("Arabic");
            else if (c.script() == QChar::Script_Hebrew)
                script = QStringLiteral("Hebrew");
        }
    });
    return script;
}

// Labels go inside braces where the package would read part of them as its
// own syntax: brackets and, for forest, the option separators.
QString written(const QString& label, LatexPackage package)
{
    QString text = latexEscape(label);
    if (labelIsRightToLeft(label))
        text = QStringLiteral("\\beginR ") + text + QStringLiteral("\\endR");
    bool brace = label.isEmpty() || label.contains(QLatin1Char('['))
        || label.contains(QLatin1Char(']')) || label.trimmed() != label;
    if (package == LatexPackage::Forest)
        brace = brace || label.contains(QLatin1Char(',')) || label.contains(QLatin1Char('='));
    else
        brace = brace || label.contains(QLatin1Char(' ')) || label.startsWith(QLatin1Char('.'))
            || labelIsRightToLeft(label);
    return brace ? QLatin1Char('{') + text + QLatin1Char('}') : text;
}

// A font's name as fontspec reads it. The name comes from the settings file;
// no real family holds a LaTeX special or a control character, and one there
// would break the preamble, so they are left out.
QString fontName(const QString& family)
{
    QString name;
    for (const QChar c : family) {
        if (c.category() != QChar::Other_Control && !QStringLiteral("\\{}%#$&^_~").contains(c))
            name += c;
    }
    return name;
}

// A node with at most one child all the way down fits on one line.
bool isChain(const NODE& node)
{
    if (node.child.empty())
        return true;
    return node.child.size() == 1 && node.child.front() && isChain(*node.child.front());
}

std::vector<const NODE*> childrenInOrder(const NODE& node, bool reversed)
{
    std::vector<const NODE*> out;
    for (const auto& child : node.child)
        if (child)
            out.push_back(child.get());
    if (reversed)
        std::reverse(out.begin(), out.end());
    return out;
}

class Writer {
public:
    Writer(LatexPackage package, bool reverseChildren)
        : package(package)
        , reverseChildren(reverseChildren)
    {
    }

    QString node(const NODE& n, int depth) const
    {
        const std::vector<const NODE*> children = childrenInOrder(n, reverseChildren);
        if (package == LatexPackage::Qtree && children.empty())
            return written(n.str, package);
        const QString open = package == LatexPackage::Forest
            ? QLatin1Char('[') + written(n.str, package)
            : QStringLiteral("[.") + written(n.str, package);
        const QString close
            = package == LatexPackage::Forest ? QStringLiteral("]") : QStringLiteral(" ]");
        if (isChain(n)) {
            QString out = open;
            for (const NODE* child : children)
                out += QLatin1Char(' ') + node(*child, depth + 1);
            return out + close;
        }
        const QString indent(2 * (depth + 1), QLatin1Char(' '));
        QString out = open;
        for (const NODE* child : children)
            out += QLatin1Char('\n') + indent + node(*child, depth + 1);
        return out + QLatin1Char('\n') + QString(2 * depth, QLatin1Char(' ')) + close.trimmed();
    }

private:
    LatexPackage package;
    bool reverseChildren;
};

} // namespace

QString latexEscape(const QString& label)
{
    QString out;
    out.reserve(label.size());
    for (const QChar c : label) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\textbackslash{}");
            break;
        case '^':
            out += QStringLiteral("\\textasciicircum{}");
            break;
        case '~':
            out += QStringLiteral("\\textasciitilde{}");
            break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '_':
        case '%':
            out += QLatin1Char('\\');
            out += c;
            break;
        default:
            // LaTeX refuses control characters as invalid input; they have
            // no picture anyway.
            if (c.category() != QChar::Other_Control)
                out += c;
        }
    }
    return out;
}

bool latexNeedsXetex(const NODE* topNode)
{
    bool needs = false;
    forEachNode(topNode, [&](const NODE& node) {
        for (const QChar c : node.str)
            needs = needs || c.unicode() > 0x17F || isRightToLeft(c);
    });
    return needs;
}

QString latexDocument(const NODE* topNode, const ExportOptions& options, const LatexSetup& setup)
{
    if (!topNode || topNode->child.empty())
        return QString();
    const LatexPackage package = options.latexPackage;
    const bool xetex = latexNeedsXetex(topNode);
    bool nonAscii = false;
    forEachNode(topNode, [&](const NODE& node) {
        for (const QChar c : node.str)
            nonAscii = nonAscii || c.unicode() > 127;
    });
    // forest mirrors with grow'; qtree has no such option, so its children
    // are written from right to left instead.
    const Writer writer(package, setup.rtl && package == LatexPackage::Qtree);
    const QString font = xetex ? QStringLiteral("\\quorvanefont") : QString();

    QStringList trees;
    for (const NODE* top : childrenInOrder(*topNode, setup.rtl)) {
        if (package == LatexPackage::Forest) {
            QStringList treeOptions;
            if (!font.isEmpty())
                treeOptions << QStringLiteral("font=") + font;
            if (setup.rtl)
                treeOptions << QStringLiteral("grow'=south");
            QString head = QStringLiteral("\\begin{forest}");
            if (!treeOptions.isEmpty())
                head += QStringLiteral(" for tree={") + treeOptions.join(QStringLiteral(", "))
                    + QLatin1Char('}');
            trees << head + QLatin1Char('\n') + writer.node(*top, 0)
                    + QStringLiteral("\n\\end{forest}");
        } else {
            const QString tree = QStringLiteral("\\Tree ") + writer.node(*top, 0);
            // qtree reads up to a blank after the last bracket, so the group's
            // brace goes on a line of its own.
            trees << (font.isEmpty()
                    ? tree
                    : QLatin1Char('{') + font + QLatin1Char('\n') + tree + QStringLiteral("\n}"));
        }
    }
    const QString body = trees.join(QStringLiteral("\n\\quad\n")) + QLatin1Char('\n');

    const QString packageName
        = package == LatexPackage::Forest ? QStringLiteral("forest") : QStringLiteral("qtree");
    const QString script = scriptOf(topNode);
    const QString fontLine = QStringLiteral("\\newfontfamily\\quorvanefont")
        + (script.isEmpty() ? QString() : QStringLiteral("[Script=") + script + QLatin1Char(']'))
        + QLatin1Char('{') + fontName(setup.fontFamily) + QLatin1Char('}');

    if (!options.latexStandalone) {
        QString head = QStringLiteral("% Needs \\usepackage{") + packageName
            + QStringLiteral("} in the preamble.\n");
        if (xetex)
            head += QStringLiteral("% Compile with xelatex, with \\usepackage{fontspec}, ")
                + fontLine + QStringLiteral(" and \\TeXXeTstate=1 in the preamble.\n");
        return head + body;
    }

    QString doc = QStringLiteral("\\documentclass{article}\n");
    if (xetex) {
        doc += QStringLiteral("% Compile with xelatex.\n\\usepackage{fontspec}\n") + fontLine
            + QStringLiteral("\n\\TeXXeTstate=1\n");
    } else if (nonAscii) {
        // pdflatex reads UTF-8 by itself but needs T1 for accented letters;
        // xelatex does not want it.
        doc += QStringLiteral("\\ifdefined\\XeTeXrevision\\else\\usepackage[T1]{fontenc}\\fi\n");
    }
    doc += QStringLiteral("\\usepackage{") + packageName + QStringLiteral("}\n\\pagestyle{empty}\n")
        + QStringLiteral("\\begin{document}\n") + body + QStringLiteral("\\end{document}\n");
    return doc;
}
