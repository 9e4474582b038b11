#pragma once

#include "grammar/NODE.h"
#include "grammar/ParseResult.h"
#include "tree/LabelMetrics.h"
#include "tree/TreeTeardown.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// One stored clause parsed and laid out off the window, as paging to it
// would draw it: its own parser, no widget, no file, no trace.
struct ClauseTree {
    std::unique_ptr<NODE> topNode; // laid out when `drawable`
    ParseResult run; // what the parse gave
    bool drawable = false;
    bool noWords = false; // the clause holds no word: nothing to draw
    QString problem; // why not, for the user

    ClauseTree() = default;
    ClauseTree(ClauseTree&&) = default;
    ClauseTree& operator=(ClauseTree&&) = default;
    ~ClauseTree() { destroyTree(std::move(topNode)); }
};

ClauseTree treeOfClause(const QStringList& ruleLines, const QString& bracketedClause, bool rtl,
    const FontLabelMetrics& metrics);
// The tree a result draws, read back from its bracketed text as the window
// reads its output pane, and laid out with the result's spacer.
ClauseTree treeOfResult(ParseResult result, const FontLabelMetrics& metrics);

// Which of a clause's trees is drawn or written: the one the rules give, or
// the expected parse kept beside the clause.
enum class TreeChoice { Parse, Expected };

// "parse" or "expected"; nothing for any other name.
std::optional<TreeChoice> treeChoiceNamed(const QString& name);

// The tree of a clause's expected parse, read and laid out as a parse's
// output text is, with the spacer of `metrics`. Nothing is parsed, so `run`
// holds only the text and the spacer; an empty text draws nothing.
ClauseTree treeOfExpected(const QString& expectedParse, const FontLabelMetrics& metrics);

// What a pane's toPlainText gives back after its setText(text): rich text is
// read as such, and the plain text goes through the document as it does.
QString plainTextOfPane(const QString& text);
