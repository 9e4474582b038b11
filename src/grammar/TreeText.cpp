#include "grammar/TreeText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Deeper than any parse the engine can build, and than the stack would like.
constexpr int deepest = 10000;

const QString emptyElement = QStringLiteral("-NONE-");

TreeTextError errorAt(const QString& text, int at, const QString& reason)
{
    TreeTextError error;
    error.reason = reason;
    error.line = 1;
    int lineStart = 0;
    const int end = std::min<int>(at, text.size());
    for (int i = 0; i < end; ++i) {
        if (text[i] == QLatin1Char('\n')) {
            ++error.line;
            lineStart = i + 1;
        }
    }
    // Characters, not UTF-16 units: a letter beyond the first plane is one.
    error.column = 1;
    for (int i = lineStart; i < end; ++i) {
        if (!text[i].isLowSurrogate())
            ++error.column;
    }
    return error;
}

class BracketReader {
public:
    BracketReader(const QString& text, TreeNotation notation, bool blanksBetween)
        : text(text)
        , parse(notation == TreeNotation::Parse)
        , blanksBetween(blanksBetween)
        , open(notation == TreeNotation::Square ? QLatin1Char('[') : QLatin1Char('('))
        , close(notation == TreeNotation::Square ? QLatin1Char(']') : QLatin1Char(')'))
    {
    }

    BracketsRead read()
    {
        BracketsRead result;
        const int n = text.size();
        while (at < n && !failed) {
            const QChar c = text[at];
            if (c.isSpace() && (blanksBetween || !parse)) {
                ++at;
            } else if (c == open) {
                result.nodes.emplace_back();
                if (!node(result.nodes.back(), 0))
                    break;
            } else if (c == close) {
                fail(at,
                    QCoreApplication::translate(
                        "TreeText", "a closing bracket with no opening bracket before it"));
            } else if (parse) {
                fail(at, QCoreApplication::translate("TreeText", "text outside the brackets"));
            } else {
                const int start = at;
                fail(start,
                    QCoreApplication::translate("TreeText",
                        "the word \"%1\" stands outside any bracket, without a category")
                        .arg(atom()));
            }
        }
        if (failed) {
            result.nodes.clear();
            result.error = error;
        }
        return result;
    }

private:
    void fail(int where, const QString& reason)
    {
        if (failed)
            return;
        failed = true;
        error = errorAt(text, where, reason);
    }

    // A bracket left open at the end is told where its outermost bracket
    // opened: that is the tree to look at.
    void unclosed(int start)
    {
        failed = true;
        error = errorAt(text, start,
            QCoreApplication::translate("TreeText", "the bracket opened here is never closed"));
    }

    QString atom()
    {
        const int start = at;
        while (at < text.size()) {
            const QChar c = text[at];
            if (c.isSpace() || c == open || c == close)
                break;
            ++at;
        }
        return text.mid(start, at - start);
    }

    void skipBlanks()
    {
        while (at < text.size() && text[at].isSpace())
            ++at;
    }

    bool node(TreeNode& out, int depth)
    {
        const int start = at;
        out.at = start;
        if (depth > deepest) {
            fail(start,
                QCoreApplication::translate("TreeText", "brackets nested more than %1 deep")
                    .arg(deepest));
            return false;
        }
        ++at;
        return parse ? parseNode(out, depth, start) : treebankNode(out, depth, start);
    }

    // "(label(child)...)" or the word "(word)": everything between brackets
    // is the label, blanks included.
    bool parseNode(TreeNode& out, int depth, int start)
    {
        const int n = text.size();
        const int labelStart = at;
        while (at < n && text[at] != open && text[at] != close)
            ++at;
        if (at >= n) {
            unclosed(start);
            return false;
        }
        out.label = text.mid(labelStart, at - labelStart);
        if (text[at] == close) {
            ++at;
            return true;
        }
        while (at < n && text[at] == open) {
            out.children.emplace_back();
            if (!node(out.children.back(), depth + 1)) {
                if (at >= n)
                    unclosed(start);
                return false;
            }
        }
        if (at >= n) {
            unclosed(start);
            return false;
        }
        if (text[at] != close) {
            fail(at,
                QCoreApplication::translate(
                    "TreeText", "text after a phrase's brackets, where a bracket belongs"));
            return false;
        }
        ++at;
        return true;
    }

    // "(label child ...)" where a child is a bracket or a word; the label may
    // be left out.
    bool treebankNode(TreeNode& out, int depth, int start)
    {
        const int n = text.size();
        skipBlanks();
        if (at < n && text[at] != open && text[at] != close)
            out.label = atom();
        for (;;) {
            skipBlanks();
            if (at >= n) {
                unclosed(start);
                return false;
            }
            const QChar c = text[at];
            if (c == close) {
                ++at;
                break;
            }
            out.children.emplace_back();
            TreeNode& child = out.children.back();
            if (c == open) {
                if (!node(child, depth + 1)) {
                    if (at >= n)
                        unclosed(start);
                    return false;
                }
            } else {
                child.at = at;
                child.label = atom();
            }
        }
        if (out.children.empty()) {
            fail(start,
                out.label.isEmpty()
                    ? QCoreApplication::translate("TreeText", "an empty bracket")
                    : QCoreApplication::translate("TreeText",
                        "nothing under %1: a bracket needs a word or a phrase after its label")
                          .arg(out.label));
            return false;
        }
        return true;
    }

    const QString& text;
    const bool parse;
    const bool blanksBetween;
    const QChar open;
    const QChar close;
    int at = 0;
    bool failed = false;
    TreeTextError error;
};

bool isTreebank(TreeNotation notation)
{
    return notation == TreeNotation::Penn || notation == TreeNotation::Square;
}

// NP-SBJ-1 and NP=2 are NP; -NONE-, -LRB- and the like are names of their own.
QString strippedLabel(const QString& label)
{
    if (label.size() >= 2 && label.startsWith(QLatin1Char('-')) && label.endsWith(QLatin1Char('-')))
        return label;
    for (int i = 1; i < label.size(); ++i) {
        if (label[i] == QLatin1Char('-') || label[i] == QLatin1Char('='))
            return label.left(i);
    }
    return label;
}

// Why the clause file or the clause pane could not keep `text` as it is.
QString unstorable(const QString& text, bool word)
{
    if (text.isEmpty())
        return word ? QCoreApplication::translate("TreeText", "an empty word")
                    : QCoreApplication::translate("TreeText", "a phrase without a label");
    // Each sentence whole for words and for labels, so that each language words it its own way.
    if (text.front().isSpace() || text.back().isSpace())
        return (word ? QCoreApplication::translate(
                    "TreeText", "the word \"%1\" begins or ends with a blank")
                     : QCoreApplication::translate(
                         "TreeText", "the label \"%1\" begins or ends with a blank"))
            .arg(text);
    for (const QChar c : text) {
        if (c == QLatin1Char('(') || c == QLatin1Char(')'))
            return (word ? QCoreApplication::translate("TreeText",
                        "the word \"%1\" holds a round bracket, which a clause cannot store (write "
                        "-LRB- or -RRB- for it)")
                         : QCoreApplication::translate("TreeText",
                             "the label \"%1\" holds a round bracket, which a clause cannot store "
                             "(write -LRB- or -RRB- for it)"))
                .arg(text);
        if (c.category() == QChar::Other_Control || c == QChar(0x85) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || c == QChar(0x200F))
            return (word
                    ? QCoreApplication::translate("TreeText",
                        "the word \"%1\" holds a tab, a line end or another control character")
                    : QCoreApplication::translate("TreeText",
                        "the label \"%1\" holds a tab, a line end or another control character"))
                .arg(text.simplified());
    }
    return QString();
}

// Drops the empty elements and the phrases they leave empty; false when
// `node` itself goes.
bool dropEmptyElements(TreeNode& node)
{
    if (node.isWord())
        return true;
    if (node.label == emptyElement)
        return false;
    auto& children = node.children;
    children.erase(std::remove_if(children.begin(), children.end(),
                       [](TreeNode& child) { return !dropEmptyElements(child); }),
        children.end());
    return !children.empty();
}

void stripLabels(TreeNode& node)
{
    if (node.isWord())
        return;
    node.label = strippedLabel(node.label);
    for (TreeNode& child : node.children)
        stripLabels(child);
}

// Each word under a category of its own, each phrase labelled.
bool checkPhrase(const TreeNode& node, const QString& text, TreeTextError& error)
{
    QString problem = unstorable(node.label, false);
    if (!problem.isEmpty()) {
        error = errorAt(text, node.at, problem);
        return false;
    }
    if (node.children.size() == 1 && node.children.front().isWord()) {
        const TreeNode& word = node.children.front();
        problem = unstorable(word.label, true);
        if (!problem.isEmpty()) {
            error = errorAt(text, word.at, problem);
            return false;
        }
        return true;
    }
    for (const TreeNode& child : node.children) {
        if (child.isWord()) {
            error = errorAt(text, child.at,
                QCoreApplication::translate("TreeText",
                    "the word \"%1\" has no category of its own (%2 holds more than it)")
                    .arg(child.label, node.label));
            return false;
        }
        if (!checkPhrase(child, text, error))
            return false;
    }
    return true;
}

// The outermost nodes of one clause, cleaned up and checked.
bool shapeClause(std::vector<TreeNode>&& nodes, int at, const QString& text, bool strip,
    BracketedTree& out, TreeTextError& error)
{
    out.at = at;
    if (nodes.size() == 1 && !nodes.front().isWord() && nodes.front().label.isEmpty()) {
        std::vector<TreeNode> inner = std::move(nodes.front().children);
        nodes = std::move(inner);
    }
    for (TreeNode& node : nodes) {
        if (!dropEmptyElements(node))
            continue;
        if (node.isWord()) {
            error = errorAt(text, node.at,
                QCoreApplication::translate("TreeText", "the word \"%1\" has no category above it")
                    .arg(node.label));
            return false;
        }
        if (strip)
            stripLabels(node);
        if (!checkPhrase(node, text, error))
            return false;
        out.pieces.push_back(std::move(node));
    }
    if (out.pieces.empty()) {
        error = errorAt(text, at,
            QCoreApplication::translate(
                "TreeText", "no word is left in this tree once its empty elements are dropped"));
        return false;
    }
    return true;
}

void appendParse(QString& out, const TreeNode& node)
{
    out += QLatin1Char('(');
    out += node.label;
    for (const TreeNode& child : node.children)
        appendParse(out, child);
    out += QLatin1Char(')');
}

void collectWords(const TreeNode& node, QStringList& words)
{
    if (node.isWord()) {
        words << node.label;
        return;
    }
    for (const TreeNode& child : node.children)
        collectWords(child, words);
}

void appendClauseItems(QString& out, const TreeNode& node)
{
    if (node.children.size() == 1 && node.children.front().isWord()) {
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += QLatin1Char('(') + node.label + QLatin1Char('(') + node.children.front().label
            + QLatin1String("))");
        return;
    }
    for (const TreeNode& child : node.children)
        appendClauseItems(out, child);
}

TreeNotation notationOf(const QString& text, TreeNotation asked)
{
    return asked == TreeNotation::Guess ? guessNotation(text) : asked;
}

} // namespace

QStringList BracketedTree::words() const
{
    QStringList all;
    for (const TreeNode& piece : pieces)
        collectWords(piece, all);
    return all;
}

QString TreeTextError::text() const
{
    return QCoreApplication::translate("TreeText", "line %1, column %2: %3")
        .arg(line)
        .arg(column)
        .arg(reason);
}

TreeNotation guessNotation(const QString& text)
{
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        if (c == QLatin1Char('['))
            return TreeNotation::Square;
        break;
    }
    // Only the program's own notation brackets a word on its own, "(dog)";
    // only Penn puts a blank before a bracket inside a tree.
    int open = -1;
    int depth = 0;
    bool ownWord = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('(')) {
            if (depth > 0 && i > 0 && text[i - 1].isSpace())
                return TreeNotation::Penn;
            open = i;
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (open >= 0)
                ownWord = true;
            open = -1;
            --depth;
        } else if (c.isSpace()) {
            open = -1;
        }
    }
    return ownWord ? TreeNotation::Parse : TreeNotation::Penn;
}

BracketsRead readBrackets(const QString& text, TreeNotation notation, bool blanksBetween)
{
    return BracketReader(text, notationOf(text, notation), blanksBetween).read();
}

TreeTextRead readTreeText(const QString& text, const TreeTextOptions& options)
{
    TreeTextRead result;
    const TreeNotation notation = notationOf(text, options.notation);
    BracketsRead read = readBrackets(text, notation);
    if (read.error.isError()) {
        result.error = read.error;
        return result;
    }
    const bool strip = isTreebank(notation) && !options.keepLabels;
    auto addClause = [&](std::vector<TreeNode>&& nodes, int at) {
        BracketedTree tree;
        if (!shapeClause(std::move(nodes), at, text, strip, tree, result.error))
            return false;
        result.trees.append(std::move(tree));
        return true;
    };
    if (notation == TreeNotation::Parse) {
        // One clause a line: the pieces of a parse stand side by side.
        std::vector<TreeNode> line;
        int lineAt = 0;
        int counted = 0;
        int lineNumber = 0;
        int clauseLine = -1;
        for (TreeNode& node : read.nodes) {
            for (; counted < node.at; ++counted) {
                if (text[counted] == QLatin1Char('\n'))
                    ++lineNumber;
            }
            if (lineNumber != clauseLine && !line.empty()) {
                if (!addClause(std::move(line), lineAt))
                    return TreeTextRead { {}, result.error };
                line.clear();
            }
            if (line.empty()) {
                lineAt = node.at;
                clauseLine = lineNumber;
            }
            line.push_back(std::move(node));
        }
        if (!line.empty() && !addClause(std::move(line), lineAt))
            return TreeTextRead { {}, result.error };
    } else {
        for (TreeNode& node : read.nodes) {
            const int at = node.at;
            std::vector<TreeNode> one;
            one.push_back(std::move(node));
            if (!addClause(std::move(one), at))
                return TreeTextRead { {}, result.error };
        }
    }
    if (result.trees.isEmpty())
        result.error = errorAt(text, text.size(),
            QCoreApplication::translate("TreeText", "no tree: the text holds no bracket"));
    return result;
}

ClauseTreeRead readClauseTree(const QString& text, const TreeTextOptions& options)
{
    ClauseTreeRead result;
    const TreeNotation notation = notationOf(text, options.notation);
    BracketsRead read = readBrackets(text, notation);
    if (read.error.isError()) {
        result.error = read.error;
        return result;
    }
    if (read.nodes.empty()) {
        result.error = errorAt(text, text.size(),
            QCoreApplication::translate("TreeText", "no tree: the text holds no bracket"));
        return result;
    }
    const int at = read.nodes.front().at;
    const bool strip = isTreebank(notation) && !options.keepLabels;
    if (!shapeClause(std::move(read.nodes), at, text, strip, result.tree, result.error))
        result.tree = BracketedTree();
    return result;
}

QString parseNotation(const BracketedTree& tree)
{
    QString out;
    for (const TreeNode& piece : tree.pieces)
        appendParse(out, piece);
    return out;
}

QString clauseNotation(const BracketedTree& tree)
{
    QString out;
    for (const TreeNode& piece : tree.pieces)
        appendClauseItems(out, piece);
    return out;
}
