/*
 * Writes a clause's tree as one line of bracketed text, or says why it cannot. The overload for a
 * parse string reads it into a tree and passes that to the other overload, which picks the
 * brackets and walks the pieces with a Writer. All levels of the walk append to one string, and
 * the first refusal ends it. The text reaches the result only after the last piece, so a
 * half-written line is never returned.
 */
#include "export/TreeTextExport.h"

namespace {

// open and close must be set before node() is called; problem holds the reason once it has
// returned false.
struct Writer {
    QChar open;
    QChar close;
    QString problem;

    // A label or word the other tools would split or take for a bracket is
    // refused rather than written so that it reads back as something else.
    bool fits(const QString& text, bool word)
    {
        const QString what = word ? QStringLiteral("the word \"") : QStringLiteral("the label \"");
        if (text.isEmpty()) {
            problem = word ? QStringLiteral("an empty word cannot be written")
                           : QStringLiteral("a phrase without a label cannot be written");
            return false;
        }
        for (const QChar c : text) {
            if (c.isSpace()) {
                problem = what + text + QStringLiteral("\" holds a blank, which splits it in two");
                return false;
            }
            // Round brackets are refused in both styles, square ones only when they are the
            // style's own: "a[b" passes in Penn style and fails in Square.
            if (c == open || c == close || c == QLatin1Char('(') || c == QLatin1Char(')')) {
                problem = what + text + QStringLiteral("\" holds a bracket");
                return false;
            }
        }
        return true;
    }

    // Writes a node before its children, each child after one blank: an NP over the word dogs,
    // under S, gives "(S (NP dogs))". On false, out holds an unfinished piece that the caller must
    // discard.
    bool node(QString& out, const TreeNode& n)
    {
        // A word is a leaf and gets no brackets of its own.
        if (n.isWord()) {
            if (!fits(n.label, true))
                return false;
            out += n.label;
            return true;
        }
        if (!fits(n.label, false))
            return false;
        out += open;
        out += n.label;
        for (const TreeNode& child : n.children) {
            out += QLatin1Char(' ');
            if (!node(out, child))
                return false;
        }
        out += close;
        return true;
    }
};

} // namespace

BracketedTreeText bracketedTreeText(const BracketedTree& tree, BracketStyle style)
{
    Writer writer;
    writer.open = style == BracketStyle::Square ? QLatin1Char('[') : QLatin1Char('(');
    writer.close = style == BracketStyle::Square ? QLatin1Char(']') : QLatin1Char(')');
    BracketedTreeText result;
    if (tree.pieces.empty()) {
        result.problem = QStringLiteral("the clause has no words");
        return result;
    }
    QString out;
    // Two pieces share an unlabelled root, as in "( (NP it) (VP barks) )"; a single piece is
    // written without that wrapper.
    const bool pieces = tree.pieces.size() > 1;
    if (pieces)
        out += writer.open;
    for (const TreeNode& piece : tree.pieces) {
        if (pieces)
            out += QLatin1Char(' ');
        if (!writer.node(out, piece)) {
            result.problem = writer.problem;
            return result;
        }
    }
    if (pieces) {
        out += QLatin1Char(' ');
        out += writer.close;
    }
    result.text = out;
    return result;
}

BracketedTreeText bracketedTreeText(const QString& parse, BracketStyle style)
{
    // What the engine gives for a clause without words.
    if (parse.isEmpty() || parse == QLatin1String("(())"))
        return { QString(), QStringLiteral("the clause has no words") };
    const ClauseTreeRead read = readClauseTree(parse, { TreeNotation::Parse, true });
    // Keeps the reader's reason, so the user learns what was wrong with the parse.
    if (read.error.isError()) {
        BracketedTreeText result;
        result.problem = QStringLiteral("the parse cannot be read: ") + read.error.reason;
        return result;
    }
    return bracketedTreeText(read.tree, style);
}

std::optional<BracketStyle> bracketStyleNamed(const QString& name)
{
    // Case does not matter, but blanks do: "PENN" is known, " penn" is not.
    const QString lower = name.toLower();
    if (lower == QLatin1String("penn"))
        return BracketStyle::Penn;
    if (lower == QLatin1String("brackets"))
        return BracketStyle::Square;
    return std::nullopt;
}
