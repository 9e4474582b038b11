#include "tree/ClauseTree.h"

#include "grammar/ClauseNotation.h"
#include "grammar/Trace.h"
#include "tree/TreeBuilder.h"

#include <QTextDocument>

QString plainTextOfPane(const QString& text)
{
    QTextDocument document;
    if (Qt::mightBeRichText(text))
        document.setHtml(text);
    else
        document.setPlainText(text);
    return document.toPlainText();
}

ClauseTree treeOfClause(const QStringList& ruleLines, const QString& bracketedClause, bool rtl,
    const FontLabelMetrics& metrics)
{
    Parser parser;
    ParseResult parsed;
    {
        trace::Silence silence;
        parsed = parser.parse(
            ruleLines, clausePaneTextFor(bracketedClause, rtl), rtl, metrics.spacer());
    }
    // The parser, and the constituents it holds, go with this call.
    parsed.constituents = nullptr;
    return treeOfResult(std::move(parsed), metrics);
}

namespace {

// Reads `text` into `result`'s tree and lays it out, as the window reads its
// output pane; the failure is told by `problem`, no box opens off the window.
void readAndLayOut(ClauseTree& result, const QString& text, const FontLabelMetrics& metrics)
{
    const int spacer = result.run.spacer;
    trace::Silence quiet;
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    const bool read = TreeBuilder::readTree(
        top.get(), TreeBuilder::normalise(TreeBuilder::cutPieces(text)), {});
    if (read) {
        TreeBuilder::traverseNodesWidth(top.get(), metrics, spacer);
        TreeBuilder::traverseNodesX(top.get(), 0, spacer);
    }
    if (result.noWords) {
        result.problem = QStringLiteral("it has no words to draw");
    } else if (!read) {
        result.problem = QStringLiteral("its parse cannot be read back into a tree");
    } else if (top->child.empty()) {
        result.problem = QStringLiteral("it has no words to draw");
    } else {
        result.drawable = true;
    }
    result.topNode = std::move(top);
}

} // namespace

ClauseTree treeOfResult(ParseResult parsed, const FontLabelMetrics& metrics)
{
    ClauseTree result;
    result.run = std::move(parsed);
    // The words the driver reads, as the clauses overview counts them.
    result.noWords = fromTabbedText(result.run.clausePaneText).isEmpty();
    readAndLayOut(result, plainTextOfPane(result.run.bracketedParse), metrics);
    return result;
}

ClauseTree treeOfExpected(const QString& expectedParse, const FontLabelMetrics& metrics)
{
    ClauseTree result;
    result.run.bracketedParse = expectedParse;
    result.run.spacer = metrics.spacer();
    // Never shown in a pane, so a label that looks like markup stays as
    // it was typed or imported.
    result.noWords = expectedParse.trimmed().isEmpty();
    readAndLayOut(result, expectedParse, metrics);
    if (!result.drawable && !result.noWords)
        result.problem = QStringLiteral("its expected parse cannot be read into a tree");
    return result;
}

std::optional<TreeChoice> treeChoiceNamed(const QString& name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("parse"))
        return TreeChoice::Parse;
    if (lower == QLatin1String("expected"))
        return TreeChoice::Expected;
    return std::nullopt;
}
