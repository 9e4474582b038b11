/*
 * Turns bracketed text into a laid-out tree. The text is cut into pieces, these are joined again
 * without blanks between brackets, and the result is read into nodes; one walk then sets the
 * widths from the leaves up, and a second sets the positions from the top down. A failed read
 * skips both walks but still hands back the nodes made so far. Only readWhole and constituentList
 * outlast a call in the builder itself.
 */
#include "tree/TreeBuilder.h"

#include "grammar/Trace.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QChar openBracket = QLatin1Char('(');
const QChar closeBracket = QLatin1Char(')');

QString readWholeTrace()
{
    return QStringLiteral("Finished parsing tree successfully\n\n\n\n"
                          "Traversing nodes to set widths and x value\n");
}

QString drawingTrace()
{
    return QStringLiteral("\n\nDrawing\n");
}

// The whole character at `pos`, so a reported character outside the basic
// plane is not cut into a lone surrogate; empty past the end.
QString characterAt(const QString& text, int pos)
{
    if (pos >= text.size())
        return QString();
    if (text[pos].isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate())
        return text.mid(pos, 2);
    return QString(text[pos]);
}

// Traced, and also shown when the caller gave a message box. For a text that ends in an opening
// bracket the reported character is empty.
void reportMissingBracket(const QString& text, int pos, const TreeBuilder::MessageBox& msg)
{
    const QString c = characterAt(text, pos);
    const QString line = QStringLiteral("Error: Unknown token \"") + c + QStringLiteral("\" at ")
        + c + QStringLiteral(". Expecting bracket.");
    trace::write(line + QLatin1Char('\n'));
    if (msg)
        msg(QStringLiteral("parseTree"), QStringLiteral("<p>") + line + QStringLiteral("</p>"));
}

void reportUnexpected(const QString& text, int pos)
{
    const QString c = characterAt(text, pos);
    trace::write(QStringLiteral("Error: Unknown token \"") + c + QStringLiteral("\" at ")
        + QString::number(pos) + QLatin1Char(' ') + c + QStringLiteral(". Expecting bracket.\n"));
}

} // namespace

// "(A) (B)(C)" gives "(A)", "(B)" and "(C)": the blank is dropped, while the bracket that cuts
// ")(" begins the next piece. Other blanks stay in their piece, and an empty text gives one empty
// piece.
QStringList TreeBuilder::cutPieces(const QString& outputPlainText)
{
    const QString& text = outputPlainText;
    QStringList pieces;
    QString piece;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const bool afterClose = i > 0 && text[i - 1] == closeBracket;
        if (ch == QLatin1Char('\t')) {
            pieces.append(piece);
            piece.clear();
        } else if (ch == QLatin1Char(' ') && afterClose && i + 1 < text.size()
            && text[i + 1] == openBracket) {
            pieces.append(piece);
            piece.clear();
        } else {
            if (ch == openBracket && afterClose) {
                pieces.append(piece);
                piece.clear();
            }
            piece.append(ch);
        }
    }
    pieces.append(piece);
    return pieces;
}

QString TreeBuilder::buildOutFromString(const QStringList& constituent)
{
    return constituent.join(QLatin1Char(' '));
}

QString TreeBuilder::normalise(const QStringList& constituent)
{
    // A tab inside a label comes back from the join as a blank; one between ")" and "(" must leave
    // nothing, since readTree accepts no blank there.
    QString text = buildOutFromString(constituent);
    text.replace(QStringLiteral(") ("), QStringLiteral(")("));
    return text;
}

bool TreeBuilder::readTree(NODE* top, const QString& text, const MessageBox& msg)
{
    const int n = text.size();
    // Next bracket of each kind at or after every position (n when none), so
    // that reading stays linear even on long runs of one bracket.
    std::vector<int> nextOpen(size_t(n) + 1, n);
    std::vector<int> nextClose(size_t(n) + 1, n);
    for (int i = n - 1; i >= 0; --i) {
        nextOpen[size_t(i)] = text[i] == openBracket ? i : nextOpen[size_t(i) + 1];
        nextClose[size_t(i)] = text[i] == closeBracket ? i : nextClose[size_t(i) + 1];
    }

    // `nesting` is the level of `current` and moves with it: in "(S(NP)(VP))" S gets 1, NP and VP
    // both 2, and the last bracket leads back to `top` at 0.
    NODE* current = top;
    int nesting = 0;
    int pos = 0;
    while (pos < n) {
        const QChar ch = text[pos];
        if (ch == openBracket) {
            ++nesting;
            ++pos;
            const int open = nextOpen[size_t(pos)];
            const int close = nextClose[size_t(pos)];
            int end;
            // The label runs to whichever bracket comes first, so it may be empty or hold blanks;
            // with neither bracket left it has no end and the read fails.
            if (close < n && close < open) {
                end = close;
            } else if (open < n) {
                end = open;
            } else {
                reportMissingBracket(text, pos, msg);
                return false;
            }
            current = NODE::addTo(current, nesting, text.mid(pos, end - pos));
            // Stays on the bracket itself, which the next turn reads as a daughter's opening or
            // this node's close.
            pos = end;
        } else if (ch == closeBracket && current != top) {
            ++pos;
            --nesting;
            current = current->parent;
        } else {
            // Also a closing bracket with no open node left: only labels that
            // contain brackets get here, and there is nothing left to close.
            reportUnexpected(text, pos);
            return false;
        }
    }
    return true;
}

std::unique_ptr<NODE> TreeBuilder::parseTree(
    const QStringList& constituent, const LabelMetrics& metrics, int spacer, const MessageBox& msg)
{
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    readWhole = readTree(top.get(), normalise(constituent), msg);
    if (readWhole) {
        trace::write(readWholeTrace());
        // Widths come first, because placing a node's children adds up their widths.
        traverseNodesWidth(top.get(), metrics, spacer);
        traverseNodesX(top.get(), 0, spacer);
    }
    return top;
}

std::unique_ptr<NODE> TreeBuilder::buildTreeFromParsed(
    const QString& outputPlainText, const LabelMetrics& metrics, int spacer, const MessageBox& msg)
{
    constituentList = cutPieces(outputPlainText);
    auto top = parseTree(constituentList, metrics, spacer, msg);
    trace::write(drawingTrace());
    return top;
}

void TreeBuilder::traceReadAgain()
{
    // Holds only for a text that left readWhole true: a failed read traces an error in place of
    // the first of these.
    trace::write(readWholeTrace());
    trace::write(drawingTrace());
}

// Both traversals use an explicit stack: the text decides the depth.
void TreeBuilder::traverseNodesWidth(NODE* node, const LabelMetrics& metrics, int spacer)
{
    if (!node)
        return;
    std::vector<std::pair<NODE*, bool>> stack { { node, false } };
    while (!stack.empty()) {
        const auto [n, childrenDone] = stack.back();
        stack.pop_back();
        if (!childrenDone) {
            n->textWidth = metrics.width(n->str, n->child.empty());
            // Goes back below its children, so it is met again only when all their widths are set.
            stack.push_back({ n, true });
            for (auto it = n->child.rbegin(); it != n->child.rend(); ++it) {
                if (*it)
                    stack.push_back({ it->get(), false });
            }
            continue;
        }
        int sum = 0;
        bool first = true;
        for (const auto& c : n->child) {
            if (!c)
                continue;
            sum += c->width + (first ? 0 : spacer);
            first = false;
        }
        // With children 30 and 40 wide and a spacer of 10, a label of 50 gives a width of 80, and
        // a label of 100 gives 100.
        n->width = std::max(n->textWidth, sum);
    }
}

void TreeBuilder::traverseNodesX(NODE* node, int x, int spacer)
{
    if (!node)
        return;
    std::vector<std::pair<NODE*, int>> stack { { node, x } };
    std::vector<std::pair<NODE*, int>> placed;
    while (!stack.empty()) {
        const auto [n, left] = stack.back();
        stack.pop_back();
        n->x = left;
        // The parent has already taken its own final width, so this carries
        // down a chain of only children.
        if (n->parent && n->parent->child.size() == 1)
            n->width = std::max(n->width, n->parent->width);
        // Placing a child widens it only when it is an only child, so the
        // widths of earlier siblings are final here.
        placed.clear();
        // Children start at the parent's left edge: at x 0, widths 30 and 40 with a spacer of 10
        // are placed at 0 and 40.
        int childX = left;
        for (const auto& c : n->child) {
            if (!c)
                continue;
            placed.push_back({ c.get(), childX });
            childX += c->width + spacer;
        }
        stack.insert(stack.end(), placed.rbegin(), placed.rend());
    }
}
