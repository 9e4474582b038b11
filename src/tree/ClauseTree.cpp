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

ClauseTree treeOfResult(ParseResult parsed, const FontLabelMetrics& metrics)
{
    ClauseTree result;
    result.run = std::move(parsed);
    const int spacer = result.run.spacer;
    // The words the driver reads, as the clauses overview counts them.
    result.noWords = fromTabbedText(result.run.clausePaneText).isEmpty();

    trace::Silence quiet;
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    const QString text = TreeBuilder::normalise(
        TreeBuilder::cutPieces(plainTextOfPane(result.run.bracketedParse)));
    // The failure is told by the result; no box opens off the window.
    const bool read = TreeBuilder::readTree(top.get(), text, {});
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
    return result;
}
