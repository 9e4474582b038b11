#include "export/LatexExport.h"

#include "export/LatexFonts.h"
#include "export/LatexStyle.h"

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

// Labels go inside braces where the package would read part of them as its
// own syntax: brackets and, for forest, the option separators.
QString written(const QString& label, LatexPackage package)
{
    const QString escaped = latexEscape(label);
    QString text = withWideCharactersSwitched(escaped);
    if (labelIsRightToLeft(label))
        text = QStringLiteral("\\beginR ") + text + QStringLiteral("\\endR");
    bool brace = label.isEmpty() || label.contains(QLatin1Char('['))
        || label.contains(QLatin1Char(']')) || label.trimmed() != label;
    if (package == LatexPackage::Forest)
        brace = brace || label.contains(QLatin1Char(',')) || label.contains(QLatin1Char('='));
    else
        brace = brace || label.contains(QLatin1Char(' ')) || label.startsWith(QLatin1Char('.'))
            || labelIsRightToLeft(label) || text != escaped;
    return brace ? QLatin1Char('{') + text + QLatin1Char('}') : text;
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
        if (package != LatexPackage::Forest && children.empty())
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

namespace {

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", "))
        + QStringLiteral(" and ") + items.last();
}

QString exampleWrapped(const QString& body, LatexExample example)
{
    switch (example) {
    case LatexExample::None:
        break;
    case LatexExample::Gb4e:
        return QStringLiteral("\\begin{exe}\n\\ex\n") + body + QStringLiteral("\\end{exe}\n");
    case LatexExample::Linguex:
        // linguex's example runs to the end of the paragraph.
        return QStringLiteral("\\ex.\n") + body + QLatin1Char('\n');
    case LatexExample::Expex:
        return QStringLiteral("\\ex\n") + body + QStringLiteral("\\xe\n");
    }
    return body;
}

QString forestHead(const QStringList& treeOptions, const QStringList& wordOptions, bool baseline)
{
    QStringList preamble;
    if (baseline)
        preamble << QStringLiteral("baseline");
    if (!treeOptions.isEmpty())
        preamble << QStringLiteral("for tree={") + treeOptions.join(QStringLiteral(", "))
                + QLatin1Char('}');
    if (!wordOptions.isEmpty())
        preamble << QStringLiteral("where n children=0{") + wordOptions.join(QStringLiteral(", "))
                + QStringLiteral("}{}");
    return QStringLiteral("\\begin{forest}")
        + (preamble.isEmpty() ? QString() : QLatin1Char(' ') + preamble.join(QStringLiteral(", ")));
}

} // namespace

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
    const bool styled = options.latexStyle && package == LatexPackage::Forest;
    // A house font stands before the language's when the style is kept.
    const QString family = styled && !options.house.fontFamily.isEmpty() ? options.house.fontFamily
                                                                         : setup.fontFamily;
    const LatexFonts fonts = latexFontsFor(topNode, family);
    // forest mirrors with grow'; the qtree packages have no such option, so
    // their children are written from right to left instead.
    const Writer writer(package, setup.rtl && package != LatexPackage::Forest);
    const QString font = xetex ? fonts.labels.command : QString();
    // The number of an example stands level with the root.
    const bool baseline = options.latexExample != LatexExample::None;

    QStringList trees;
    for (const NODE* top : childrenInOrder(*topNode, setup.rtl)) {
        if (package == LatexPackage::Forest) {
            QStringList treeOptions;
            QStringList wordOptions;
            if (styled) {
                treeOptions = forestLabelOptions(setup.look, font);
                wordOptions = forestWordOptions(setup.look, font);
            } else if (!font.isEmpty()) {
                treeOptions << QStringLiteral("font=") + font;
            }
            if (setup.rtl)
                treeOptions << QStringLiteral("grow'=south");
            trees << forestHead(treeOptions, wordOptions, baseline) + QLatin1Char('\n')
                    + writer.node(*top, 0) + QStringLiteral("\n\\end{forest}");
        } else {
            const QString tree = QStringLiteral("\\Tree ") + writer.node(*top, 0);
            // qtree reads up to a blank after the last bracket, so the group's
            // brace goes on a line of its own.
            trees << (font.isEmpty()
                    ? tree
                    : QLatin1Char('{') + font + QLatin1Char('\n') + tree + QStringLiteral("\n}"));
        }
    }
    QString body = trees.join(QStringLiteral("\n\\quad\n")) + QLatin1Char('\n');
    if (options.latexFit)
        // Shrinks a wide tree to the line (inside an example, the example's
        // line); a narrow one keeps its size.
        body = QStringLiteral("\\begin{adjustbox}{max width=\\linewidth}\n") + body
            + QStringLiteral("\\end{adjustbox}\n");
    body = exampleWrapped(body, options.latexExample);
    if (styled)
        body = latexColourDefinitions(setup.look) + body;

    QStringList packages { latexPackageName(package) };
    if (options.latexFit)
        packages << QStringLiteral("adjustbox");
    if (options.latexExample != LatexExample::None)
        packages << latexExampleName(options.latexExample);
    const QString fontLine = fonts.labels.command + fonts.labels.scriptOption() + QLatin1Char('{')
        + fonts.labels.candidates.first() + QLatin1Char('}');

    if (!options.latexStandalone) {
        QStringList uses;
        for (const QString& name : packages)
            uses << QStringLiteral("\\usepackage{") + name + QLatin1Char('}');
        QString head
            = QStringLiteral("% Needs ") + listed(uses) + QStringLiteral(" in the preamble.\n");
        if (xetex)
            head += QStringLiteral(
                        "% Compile with xelatex, with \\usepackage{fontspec}, \\newfontfamily")
                + fontLine + QStringLiteral(" and \\TeXXeTstate=1 in the preamble.\n")
                + latexFontNeeds(fonts);
        return head + body;
    }

    QString doc = QStringLiteral("\\documentclass{article}\n");
    if (xetex) {
        doc += QStringLiteral("% Compile with xelatex.\n\\usepackage{fontspec}\n")
            + latexFontPreamble(fonts) + QStringLiteral("\\TeXXeTstate=1\n");
    } else if (nonAscii) {
        // pdflatex reads UTF-8 by itself but needs T1 for accented letters;
        // xelatex does not want it.
        doc += QStringLiteral("\\ifdefined\\XeTeXrevision\\else\\usepackage[T1]{fontenc}\\fi\n");
    }
    for (const QString& name : packages)
        doc += QStringLiteral("\\usepackage{") + name + QStringLiteral("}\n");
    doc += QStringLiteral("\\pagestyle{empty}\n\\begin{document}\n") + body
        + QStringLiteral("\\end{document}\n");
    return doc;
}

QString latexPackageName(LatexPackage package)
{
    switch (package) {
    case LatexPackage::Forest:
        break;
    case LatexPackage::Qtree:
        return QStringLiteral("qtree");
    case LatexPackage::TikzQtree:
        return QStringLiteral("tikz-qtree");
    }
    return QStringLiteral("forest");
}

std::optional<LatexPackage> latexPackageNamed(const QString& name)
{
    for (const LatexPackage p :
        { LatexPackage::Forest, LatexPackage::Qtree, LatexPackage::TikzQtree })
        if (name.trimmed().compare(latexPackageName(p), Qt::CaseInsensitive) == 0)
            return p;
    return std::nullopt;
}

QString latexExampleName(LatexExample example)
{
    switch (example) {
    case LatexExample::None:
        break;
    case LatexExample::Gb4e:
        return QStringLiteral("gb4e");
    case LatexExample::Linguex:
        return QStringLiteral("linguex");
    case LatexExample::Expex:
        return QStringLiteral("expex");
    }
    return QStringLiteral("none");
}

std::optional<LatexExample> latexExampleNamed(const QString& name)
{
    for (const LatexExample e :
        { LatexExample::None, LatexExample::Gb4e, LatexExample::Linguex, LatexExample::Expex })
        if (name.trimmed().compare(latexExampleName(e), Qt::CaseInsensitive) == 0)
            return e;
    return std::nullopt;
}
