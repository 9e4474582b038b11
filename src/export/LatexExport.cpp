#include "export/LatexExport.h"

#include "export/LatexFonts.h"
#include "export/LatexStyle.h"
#include "export/NodeMarks.h"
#include "export/WordGlosses.h"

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

// An index as a subscript: "$_{i}$", or \textsubscript for an index math
// mode would misread.
QString latexSubscript(const QString& index)
{
    bool plain = !index.isEmpty();
    for (const QChar c : index)
        plain = plain && c.unicode() < 128 && c.isLetterOrNumber();
    if (plain)
        return QStringLiteral("$_{") + index + QStringLiteral("}$");
    return QStringLiteral("\\textsubscript{") + latexEscape(index) + QLatin1Char('}');
}

// The TikZ lines that draw each arrow as a curve below the tree, from the
// tail's foot to the head's, for after a forest or tikz-qtree tree.
QString latexArrowLines(const NodeMarks& marks)
{
    // Each arrow's handles a little below everything drawn before it, the
    // arrows before it included, so none hides another.
    QString out;
    int arrow = 0;
    for (const auto& ends : marks.arrows()) {
        ++arrow;
        // Below the lowest word of a node, under the node's own middle.
        auto end = [&](const NODE* node, const char* which) {
            const QString name = QStringLiteral("mark%1%2").arg(which).arg(arrow);
            const NODE* foot = marks.foot(node);
            out += QStringLiteral("\\coordinate (%1) at (%2);\n")
                       .arg(name,
                           foot ? marks.name(node) + QStringLiteral(" |- ") + marks.name(foot)
                                   + QStringLiteral(".south")
                                : marks.name(node) + QStringLiteral(".south"));
            return name;
        };
        const QString tail = end(ends.first, "tail");
        const QString head = end(ends.second, "head");
        out += QStringLiteral("\\coordinate (markdepth) at ([yshift=-1.5em]current bounding "
                              "box.south);\n")
            + QStringLiteral("\\draw[-stealth] (%1) .. controls (%1 |- markdepth) and (%2 |- "
                             "markdepth) .. (%2);\n")
                  .arg(tail, head);
    }
    return out;
}

// How marks change one label: its type face and its index.
struct LabelMarks {
    bool italic = false;
    bool struck = false;
    QString index;
    bool indexBefore = false; // a right-to-left tree mirrors the index to the label's left
};

// The label as LaTeX sets it, its marks included. The index stands outside
// a right-to-left label's run, so that it is on the side the tree's
// direction puts it, whatever the label's script.
QString typeset(const QString& label, const LabelMarks& marks)
{
    QString text = withWideCharactersSwitched(latexEscape(label));
    if (marks.italic)
        text = QStringLiteral("\\textit{") + text + QLatin1Char('}');
    if (marks.struck)
        text = QStringLiteral("\\sout{") + text + QLatin1Char('}');
    if (labelIsRightToLeft(label))
        text = QStringLiteral("\\beginR ") + text + QStringLiteral("\\endR");
    if (!marks.index.isEmpty())
        text = marks.indexBefore ? latexSubscript(marks.index) + text
                                 : text + latexSubscript(marks.index);
    return text;
}

// Labels go inside braces where the package would read part of them as its
// own syntax: brackets and, for forest, the option separators.
QString written(const QString& label, LatexPackage package, const LabelMarks& marks = {})
{
    const QString escaped = latexEscape(label);
    const QString text = typeset(label, marks);
    bool brace = label.isEmpty() || label.contains(QLatin1Char('['))
        || label.contains(QLatin1Char(']')) || label.trimmed() != label;
    if (package == LatexPackage::Forest)
        brace = brace || label.contains(QLatin1Char(',')) || label.contains(QLatin1Char('='));
    else
        brace = brace || label.contains(QLatin1Char(' ')) || label.startsWith(QLatin1Char('.'))
            || labelIsRightToLeft(label) || text != escaped;
    return brace ? QLatin1Char('{') + text + QLatin1Char('}') : text;
}

// A gloss in the paper's own font, its abbreviations in small capitals
// (which \textsc sets from lower-case letters).
QString glossTex(const QString& gloss)
{
    QString out;
    for (const GlossRun& run : glossRuns(gloss))
        out += run.smallCaps
            ? QStringLiteral("\\textsc{") + latexEscape(run.text.toLower()) + QLatin1Char('}')
            : latexEscape(run.text);
    return QStringLiteral("{\\normalfont ") + out + QLatin1Char('}');
}

// The words over their gloss, both centred, the words' line the baseline
// so that glossed and unglossed words stand level.
QString stacked(const QString& words, const QString& gloss)
{
    return QStringLiteral("\\begin{tabular}[t]{@{}c@{}}") + words + QStringLiteral("\\\\")
        + glossTex(gloss) + QStringLiteral("\\end{tabular}");
}

QString translationTex(const QString& translation)
{
    return QStringLiteral("\\textquoteleft ") + latexEscape(translation)
        + QStringLiteral("\\textquoteright{}");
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
    Writer(LatexPackage package, bool rtl, const NodeMarks& marks, const WordGlosses& glosses)
        : package(package)
        // forest mirrors with grow'; the qtree packages have no such option,
        // so their children are written from right to left instead.
        , reverseChildren(rtl && package != LatexPackage::Forest)
        , rtl(rtl)
        , marks(marks)
        , glosses(glosses)
    {
    }

    QString node(const NODE& n, int depth) const
    {
        const std::vector<const NODE*> children = childrenInOrder(n, reverseChildren);
        const QString label = labelOf(n);
        if (marks.roofed(&n))
            return roof(n, label);
        if (package != LatexPackage::Forest && children.empty())
            return label;
        const QString open = package == LatexPackage::Forest ? QLatin1Char('[') + label
                                                             : QStringLiteral("[.") + label;
        const QString close
            = package == LatexPackage::Forest ? QStringLiteral("]") : QStringLiteral(" ]");
        if (isChain(n)) {
            QString out = open;
            for (const NODE* child : children)
                out += QLatin1Char(' ') + edge(*child) + node(*child, depth + 1);
            return out + close;
        }
        const QString indent(2 * (depth + 1), QLatin1Char(' '));
        QString out = open;
        for (const NODE* child : children)
            out += QLatin1Char('\n') + indent + edge(*child) + node(*child, depth + 1);
        return out + QLatin1Char('\n') + QString(2 * depth, QLatin1Char(' ')) + close.trimmed();
    }

private:
    // The label with its marks; in forest with the node's options, in
    // tikz-qtree as a named node where an arrow needs the name.
    QString labelOf(const NODE& n) const
    {
        const LabelMarks look { marks.italic(&n), marks.struck(&n), marks.index(&n), rtl };
        const QString gloss = n.child.empty() ? glosses.of(&n) : QString();
        // Braced, so that nothing in the gloss reads as the package's syntax.
        const QString text = gloss.isEmpty() ? written(n.str, package, look)
            : package == LatexPackage::Forest
            ? QLatin1Char('{') + typeset(n.str, look) + QStringLiteral("\\\\") + glossTex(gloss)
                + QLatin1Char('}')
            : QLatin1Char('{') + stacked(typeset(n.str, look), gloss) + QLatin1Char('}');
        const QString name = marks.name(&n);
        if (package == LatexPackage::Forest) {
            QString options;
            if (!gloss.isEmpty())
                options += QStringLiteral(", align=center");
            if (!name.isEmpty())
                options += QStringLiteral(", name=") + name;
            if (marks.dashed(&n))
                options += QStringLiteral(", edge={dashed}");
            return text + options;
        }
        if (package == LatexPackage::TikzQtree && !name.isEmpty())
            return QStringLiteral("\\node(") + name + QStringLiteral(")")
                + (gloss.isEmpty() ? QLatin1Char('{') + typeset(n.str, look) + QLatin1Char('}')
                                   : text)
                + QStringLiteral(";");
        return text;
    }

    // tikz-qtree draws the line up to the mother as the child asks.
    QString edge(const NODE& child) const
    {
        return package == LatexPackage::TikzQtree && marks.dashed(&child)
            ? QStringLiteral("\\edge[dashed]; ")
            : QString();
    }

    // The node over its words written together under a triangle.
    QString roof(const NODE& n, const QString& label) const
    {
        QStringList parts;
        QString plain;
        for (const NODE* word : wordsUnder(&n)) {
            parts << typeset(word->str, { marks.italic(word), marks.struck(word), {}, false });
            plain += word->str;
        }
        QString words = parts.join(QLatin1Char(' '));
        // The run of a right-to-left phrase holds all its words, in reading order.
        if (labelIsRightToLeft(plain))
            words.replace(QStringLiteral("\\endR \\beginR "), QStringLiteral(" "));
        const QString gloss = glosses.under(&n);
        if (!gloss.isEmpty() && package != LatexPackage::Forest)
            words = stacked(words, gloss);
        switch (package) {
        case LatexPackage::Forest:
            if (!gloss.isEmpty())
                return QLatin1Char('[') + label + QStringLiteral(" [{") + words
                    + QStringLiteral("\\\\") + glossTex(gloss)
                    + QStringLiteral("}, roof, align=center]]");
            return QLatin1Char('[') + label + QStringLiteral(" [{") + words
                + QStringLiteral("}, roof]]");
        case LatexPackage::Qtree:
            return QStringLiteral("\\qroof{") + words + QStringLiteral("}.") + label;
        case LatexPackage::TikzQtree:
            break;
        }
        return QStringLiteral("[.") + label + QStringLiteral(" \\edge[roof]; {") + words
            + QStringLiteral("} ]");
    }

    LatexPackage package;
    bool reverseChildren;
    bool rtl;
    const NodeMarks& marks;
    const WordGlosses& glosses;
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

// The example around the tree, with the translation (already set) on the
// line the package gives it.
QString exampleWrapped(const QString& body, LatexExample example, const QString& translation)
{
    const bool translated = !translation.isEmpty();
    switch (example) {
    case LatexExample::None:
        break;
    case LatexExample::Gb4e:
        return QStringLiteral("\\begin{exe}\n\\ex\n") + body
            + (translated ? QStringLiteral("\\trans ") + translation + QLatin1Char('\n')
                          : QString())
            + QStringLiteral("\\end{exe}\n");
    case LatexExample::Linguex:
        // linguex's example runs to the end of the paragraph: the
        // translation is its next line.
        return QStringLiteral("\\ex.\n") + body
            + (translated ? QStringLiteral("\\\\\n") + translation + QLatin1Char('\n') : QString())
            + QLatin1Char('\n');
    case LatexExample::Expex:
        return QStringLiteral("\\ex\n") + body
            + (translated ? QStringLiteral("\\par\n") + translation + QLatin1Char('\n') : QString())
            + QStringLiteral("\\xe\n");
    }
    // A snippet: the translation a paragraph of its own under the tree.
    return translated ? body + QStringLiteral("\n") + translation + QLatin1Char('\n') : body;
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
    const NodeMarks marks(topNode, options.marks);
    const WordGlosses glosses(topNode, options.glosses);
    const Writer writer(package, setup.rtl, marks, glosses);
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
            // TikZ code after the tree draws into its picture.
            trees << forestHead(treeOptions, wordOptions, baseline) + QLatin1Char('\n')
                    + writer.node(*top, 0) + QLatin1Char('\n') + latexArrowLines(marks)
                    + QStringLiteral("\\end{forest}");
        } else {
            const QString tree = QStringLiteral("\\Tree ") + writer.node(*top, 0);
            // qtree reads up to a blank after the last bracket, so the group's
            // brace goes on a line of its own.
            QString grouped = font.isEmpty()
                ? tree
                : QLatin1Char('{') + font + QLatin1Char('\n') + tree + QStringLiteral("\n}");
            // The arrows need the tree's picture to find its nodes in.
            if (package == LatexPackage::TikzQtree && !marks.arrows().isEmpty())
                grouped = QStringLiteral("\\begin{tikzpicture}\n") + grouped + QLatin1Char('\n')
                    + latexArrowLines(marks) + QStringLiteral("\\end{tikzpicture}");
            trees << grouped;
        }
    }
    QString body = trees.join(QStringLiteral("\n\\quad\n")) + QLatin1Char('\n');
    if (package == LatexPackage::Qtree && (!marks.arrows().isEmpty() || marks.anyDashed()))
        body = QStringLiteral("% qtree has no named nodes or dashed lines: arrows and dashed lines "
                              "are not drawn here (forest and tikz-qtree draw them).\n")
            + body;
    if (options.latexFit)
        // Shrinks a wide tree to the line (inside an example, the example's
        // line); a narrow one keeps its size.
        body = QStringLiteral("\\begin{adjustbox}{max width=\\linewidth}\n") + body
            + QStringLiteral("\\end{adjustbox}\n");
    body = exampleWrapped(body, options.latexExample,
        glosses.translation().isEmpty() ? QString() : translationTex(glosses.translation()));
    if (styled)
        body = latexColourDefinitions(setup.look) + body;

    QStringList packages { latexPackageName(package) };
    if (options.latexFit)
        packages << QStringLiteral("adjustbox");
    if (options.latexExample != LatexExample::None)
        packages << latexExampleName(options.latexExample);
    QStringList preamble;
    for (const QString& name : packages)
        preamble << QStringLiteral("\\usepackage{") + name + QLatin1Char('}');
    if (package == LatexPackage::Forest && marks.anyRoofed())
        preamble << QStringLiteral("\\useforestlibrary{linguistics}");
    // normalem: ulem would otherwise underline every \emph of the paper.
    if (marks.anyStruck())
        preamble << QStringLiteral("\\usepackage[normalem]{ulem}");
    const QString fontLine = fonts.labels.command + fonts.labels.scriptOption() + QLatin1Char('{')
        + fonts.labels.candidates.first() + QLatin1Char('}');

    if (!options.latexStandalone) {
        QString head
            = QStringLiteral("% Needs ") + listed(preamble) + QStringLiteral(" in the preamble.\n");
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
    for (const QString& line : preamble)
        doc += line + QLatin1Char('\n');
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
