#include "grammar/TreeText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Deeper than any parse the engine can build, and than the stack would like.
constexpr int deepest = 10000;

const QString emptyElement = QStringLiteral("-NONE-");
// The label some treebanks put over each tree, as others put an unlabelled
// bracket.
const QString rootLabel = QStringLiteral("ROOT");

// The first non-blank of its line.
bool startsLine(const QString& text, int at)
{
    for (int i = at - 1; i >= 0 && text[i] != QLatin1Char('\n'); --i) {
        if (!text[i].isSpace())
            return false;
    }
    return true;
}

// Where a comment that begins at `at` ends: the end of its line.
int lineEnd(const QString& text, int at)
{
    const int end = text.indexOf(QLatin1Char('\n'), at);
    return end < 0 ? text.size() : end;
}

// A fault found at an offset of the text; its line and column are counted
// once every fault of a file is known, in one pass over the text.
struct Fault {
    int at = -1;
    QString reason;
};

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

TreeTextError errorOf(const QString& text, const Fault& fault)
{
    return errorAt(text, fault.at, fault.reason);
}

// The faults in the text's order, each told with its line and column.
QVector<TreeTextError> errorsOf(const QString& text, std::vector<Fault>& faults)
{
    std::stable_sort(
        faults.begin(), faults.end(), [](const Fault& a, const Fault& b) { return a.at < b.at; });
    QVector<TreeTextError> errors;
    errors.reserve(int(faults.size()));
    int line = 1;
    int column = 1;
    int i = 0;
    for (const Fault& fault : faults) {
        const int end = std::min<int>(fault.at, text.size());
        for (; i < end; ++i) {
            if (text[i] == QLatin1Char('\n')) {
                ++line;
                column = 1;
            } else if (!text[i].isLowSurrogate()) {
                ++column;
            }
        }
        TreeTextError error;
        error.line = line;
        error.column = column;
        error.reason = fault.reason;
        errors.append(error);
    }
    return errors;
}

// The opening brackets no closing bracket matches, in order: a tree that
// begins at one is read to the end of the text, so it is told without being
// read, and the reading of a file of such trees stays in step with its size.
std::vector<int> unmatchedOpenings(const QString& text, QChar open, QChar close)
{
    std::vector<int> openings;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == open) {
            openings.push_back(i);
        } else if (c == close) {
            if (!openings.empty())
                openings.pop_back();
        } else if (c == QLatin1Char('#') && openings.empty() && startsLine(text, i)) {
            i = lineEnd(text, i);
        }
    }
    return openings;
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
            result.error = errorOf(text, fault);
        }
        return result;
    }

    // A file's trees, read past the malformed ones: each outermost tree, a
    // malformed one as a placeholder so that a clause in pieces on one line
    // is known to be incomplete; comment lines skipped.
    struct Top {
        TreeNode node;
        bool bad = false;
    };
    struct Scan {
        std::vector<Top> tops;
        std::vector<Fault> faults;
        int comments = 0;
    };

    Scan scan()
    {
        Scan result;
        const int n = text.size();
        const std::vector<int> unmatched = unmatchedOpenings(text, open, close);
        auto bad = [&](int where, const QString& reason) {
            result.faults.push_back({ where, reason });
            Top top;
            top.node.at = where;
            top.bad = true;
            result.tops.push_back(std::move(top));
        };
        while (at < n) {
            const QChar c = text[at];
            if (c.isSpace()) {
                ++at;
            } else if (c == QLatin1Char('#') && startsLine(text, at)) {
                at = lineEnd(text, at);
                ++result.comments;
            } else if (c == open) {
                const int start = at;
                if (std::binary_search(unmatched.begin(), unmatched.end(), start)) {
                    bad(start, neverClosed());
                    at = nextTreeAfter(start);
                    continue;
                }
                Top top;
                if (node(top.node, 0)) {
                    result.tops.push_back(std::move(top));
                    continue;
                }
                failed = false;
                bad(start, fault.reason);
                result.faults.back().at = fault.at;
                at = resumeAfter(start);
            } else if (c == close) {
                bad(at,
                    QCoreApplication::translate(
                        "TreeText", "a closing bracket with no opening bracket before it"));
                ++at;
            } else if (parse) {
                bad(at, QCoreApplication::translate("TreeText", "text outside the brackets"));
                while (at < n && text[at] != open && text[at] != close && !text[at].isSpace())
                    ++at;
            } else {
                const int start = at;
                const QString word = atom();
                bad(start,
                    QCoreApplication::translate("TreeText",
                        "the word \"%1\" stands outside any bracket, without a category")
                        .arg(word));
            }
        }
        return result;
    }

private:
    // Where to read on after a malformed tree that opened at `start`: past
    // its closing bracket, or, when it is never closed, at the next line that
    // opens with a bracket, where a treebank file starts its next tree.
    int resumeAfter(int start) const
    {
        const int n = text.size();
        int depth = 0;
        for (int i = start; i < n; ++i) {
            if (text[i] == open) {
                ++depth;
            } else if (text[i] == close && --depth == 0) {
                return std::max(i + 1, at);
            }
        }
        return nextTreeAfter(start);
    }

    // The next line that opens with a bracket, where a treebank file starts
    // its next tree.
    int nextTreeAfter(int start) const
    {
        const int n = text.size();
        for (int i = start + 1; i < n; ++i) {
            if (text[i] == open && text[i - 1] == QLatin1Char('\n'))
                return i;
        }
        return n;
    }

    static QString neverClosed()
    {
        return QCoreApplication::translate("TreeText", "the bracket opened here is never closed");
    }

    void fail(int where, const QString& reason)
    {
        if (failed)
            return;
        failed = true;
        fault = { where, reason };
    }

    // A bracket left open at the end is told where its outermost bracket
    // opened: that is the tree to look at.
    void unclosed(int start)
    {
        failed = true;
        fault = { start, neverClosed() };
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
        // A treebank's word is a bracket more in the program's notation.
        if (depth > (parse ? deepest : deepest - 1)) {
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
    Fault fault;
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
// `anyBlank`: a blank anywhere, which the clause file would take for two
// words and no other notation can write.
QString unstorable(const QString& text, bool word, bool anyBlank)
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
        if (anyBlank && c.category() == QChar::Separator_Space)
            return (word ? QCoreApplication::translate(
                        "TreeText", "the word \"%1\" holds a blank, which would split it in two")
                         : QCoreApplication::translate("TreeText",
                             "the label \"%1\" holds a blank, which would split it in two"))
                .arg(text);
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
bool checkPhrase(const TreeNode& node, bool anyBlank, Fault& fault)
{
    QString problem = unstorable(node.label, false, anyBlank);
    if (!problem.isEmpty()) {
        fault = { node.at, problem };
        return false;
    }
    if (node.children.size() == 1 && node.children.front().isWord()) {
        const TreeNode& word = node.children.front();
        problem = unstorable(word.label, true, anyBlank);
        if (!problem.isEmpty()) {
            fault = { word.at, problem };
            return false;
        }
        return true;
    }
    for (const TreeNode& child : node.children) {
        if (child.isWord()) {
            fault = { child.at,
                QCoreApplication::translate("TreeText",
                    "the word \"%1\" has no category of its own (%2 holds more than it)")
                    .arg(child.label, node.label) };
            return false;
        }
        if (!checkPhrase(child, anyBlank, fault))
            return false;
    }
    return true;
}

// "1" of NP-SBJ-1 and of *T*-1: the number after the last hyphen; none for
// -NONE- and the like, or for the gapping index of NP=2.
QString trailingIndex(const QString& text)
{
    const int dash = text.lastIndexOf(QLatin1Char('-'));
    if (dash <= 0 || dash + 1 >= text.size() || text.startsWith(QLatin1Char('-')))
        return QString();
    for (int i = dash + 1; i < text.size(); ++i) {
        if (!text[i].isDigit())
            return QString();
    }
    return text.mid(dash + 1);
}

struct IndexWalk {
    bool strip = false;
    int words = 0;
    QVector<IndexPair> phrases; // label and span, by index: the first of each
    QVector<std::pair<QString, int>> traces;
};

void walkIndices(const TreeNode& node, IndexWalk& walk)
{
    if (node.isWord()) {
        ++walk.words;
        return;
    }
    if (node.label == emptyElement && node.children.size() == 1 && node.children.front().isWord()) {
        ++walk.words;
        const QString index = trailingIndex(node.children.front().label);
        if (!index.isEmpty())
            walk.traces.append({ index, walk.words });
        return;
    }
    const QString index = trailingIndex(node.label);
    int slot = -1;
    if (!index.isEmpty()
        && std::none_of(walk.phrases.begin(), walk.phrases.end(),
            [&](const IndexPair& p) { return p.index == index; })) {
        slot = walk.phrases.size();
        walk.phrases.append(
            { index, 0, walk.strip ? strippedLabel(node.label) : node.label, walk.words + 1, 0 });
    }
    for (const TreeNode& child : node.children)
        walkIndices(child, walk);
    if (slot >= 0)
        walk.phrases[slot].last = walk.words;
}

// Each trace with the phrase whose index it shares; a trace without one has
// nothing to point at.
QVector<IndexPair> indexPairs(const std::vector<TreeNode>& pieces, bool strip)
{
    IndexWalk walk;
    walk.strip = strip;
    for (const TreeNode& piece : pieces)
        walkIndices(piece, walk);
    QVector<IndexPair> pairs;
    for (const auto& trace : walk.traces) {
        for (const IndexPair& phrase : walk.phrases) {
            if (phrase.index == trace.first && phrase.last >= phrase.first) {
                IndexPair pair = phrase;
                pair.trace = trace.second;
                pairs.append(pair);
                break;
            }
        }
    }
    return pairs;
}

struct Shaping {
    bool strip = false;
    bool keepEmpty = false;
    // A treebank's empty elements go; in the program's own notation -NONE-
    // is a label like any other, one an import that kept them wrote.
    bool treebank = false;
    // Trees that become clauses and expected parses are refused what the
    // clause file, the check and the export could not read back.
    bool asClauses = false;
};

// The outermost nodes of one clause, cleaned up and checked.
bool shapeClause(
    std::vector<TreeNode>&& nodes, int at, const Shaping& shaping, BracketedTree& out, Fault& fault)
{
    const bool strip = shaping.strip;
    const bool keepEmpty = shaping.keepEmpty;
    out.at = at;
    if (nodes.size() == 1 && !nodes.front().isWord()
        && (nodes.front().label.isEmpty() || (strip && nodes.front().label == rootLabel))) {
        std::vector<TreeNode> inner = std::move(nodes.front().children);
        nodes = std::move(inner);
    }
    std::vector<TreeNode> kept;
    for (TreeNode& node : nodes) {
        if (!keepEmpty && shaping.treebank && !dropEmptyElements(node))
            continue;
        if (node.isWord()) {
            fault = { node.at,
                QCoreApplication::translate("TreeText", "the word \"%1\" has no category above it")
                    .arg(node.label) };
            return false;
        }
        kept.push_back(std::move(node));
    }
    if (kept.empty()) {
        fault = { at,
            QCoreApplication::translate(
                "TreeText", "no word is left in this tree once its empty elements are dropped") };
        return false;
    }
    if (keepEmpty)
        out.indexPairs = indexPairs(kept, strip);
    for (TreeNode& node : kept) {
        if (strip)
            stripLabels(node);
        if (!checkPhrase(node, shaping.asClauses, fault))
            return false;
    }
    out.pieces = std::move(kept);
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
    // Comment lines may stand before the trees and hold anything.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace())
            continue;
        if (c == QLatin1Char('#')) {
            i = lineEnd(text, i);
            continue;
        }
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
        } else if (c == QLatin1Char('#') && depth <= 0 && startsLine(text, i)) {
            i = lineEnd(text, i) - 1;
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
    BracketReader::Scan scan = BracketReader(text, notation, true).scan();
    result.comments = scan.comments;
    std::vector<Fault> faults = std::move(scan.faults);
    const bool strip = isTreebank(notation) && !options.keepLabels;
    auto addClause = [&](std::vector<TreeNode>&& nodes, int at) {
        BracketedTree tree;
        Fault fault;
        if (shapeClause(std::move(nodes), at,
                { strip, options.keepEmpty, isTreebank(notation), true }, tree, fault))
            result.trees.append(std::move(tree));
        else
            faults.push_back(std::move(fault));
    };
    if (notation == TreeNotation::Parse) {
        // One clause a line: the pieces of a parse stand side by side, and a
        // line with a malformed piece is no clause.
        std::vector<TreeNode> line;
        bool lineBad = false;
        int lineAt = 0;
        int counted = 0;
        int lineNumber = 0;
        int clauseLine = -1;
        auto endLine = [&] {
            if (!lineBad && !line.empty())
                addClause(std::move(line), lineAt);
            line.clear();
            lineBad = false;
        };
        for (BracketReader::Top& top : scan.tops) {
            for (; counted < top.node.at; ++counted) {
                if (text[counted] == QLatin1Char('\n'))
                    ++lineNumber;
            }
            if (lineNumber != clauseLine)
                endLine();
            if (clauseLine != lineNumber) {
                lineAt = top.node.at;
                clauseLine = lineNumber;
            }
            if (top.bad)
                lineBad = true;
            else
                line.push_back(std::move(top.node));
        }
        endLine();
    } else {
        for (BracketReader::Top& top : scan.tops) {
            if (top.bad)
                continue;
            const int at = top.node.at;
            std::vector<TreeNode> one;
            one.push_back(std::move(top.node));
            addClause(std::move(one), at);
        }
    }
    if (result.trees.isEmpty() && faults.empty())
        faults.push_back({ int(text.size()),
            QCoreApplication::translate("TreeText", "no tree: the text holds no bracket") });
    // Shaping is told after reading: the file's order again.
    QVector<TreeTextError> errors = errorsOf(text, faults);
    if (!errors.isEmpty()) {
        result.error = errors.front();
        if (!options.skipBad)
            result.trees.clear();
    }
    result.errors = std::move(errors);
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
    Fault fault;
    if (!shapeClause(std::move(read.nodes), at,
            { strip, options.keepEmpty, isTreebank(notation), false }, result.tree, fault)) {
        result.tree = BracketedTree();
        result.error = errorOf(text, fault);
    }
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
