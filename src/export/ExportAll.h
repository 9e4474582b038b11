#pragma once

#include "export/ExportOptions.h"
#include "tree/ClauseTree.h"
#include "tree/DiagramPainter.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// One language as stored: what every clause of it is parsed and drawn with.
struct LanguageExport {
    QString language;
    QStringList ruleLines; // the rules pane's lines
    QStringList clauses; // bracketed, in file order
    DiagramStyle style; // its rtl is the language's direction
    QStringList marks; // each clause's marks line; none to leave marks out
    QStringList glosses; // each clause's glosses line; none to leave glosses out
    QStringList expected; // each clause's expected parse; empty where it has none
    // Which tree each clause is drawn from; a clause past the end of the
    // list is drawn from its parse.
    QVector<TreeChoice> trees;

    TreeChoice treeOf(int index) const { return trees.value(index, TreeChoice::Parse); }
    // The tree chosen for the clause at `index`, laid out; a clause asked
    // for its expected parse without one gives a tree that does not draw.
    ClauseTree clauseTree(int index, const FontLabelMetrics& metrics) const;
    // Whether the clause at `index` is to be drawn from an expected parse it
    // does not have.
    bool lacksExpected(int index) const;
};

struct ExportAllReport {
    QStringList files; // written, in clause order
    QStringList problems; // one line per clause that was not written
    // The clauses (counted from 1) left out because their expected parse
    // was chosen and they have none: not a failure, the others are written.
    QVector<int> withoutExpected;
    bool cancelled = false;
};

// Parses each clause with a parser of its own and writes one file per
// clause into `folder`, named by exportFileName. `progress` is told how many
// clauses are done before each one and after the last; when it returns false
// nothing more is written. Each clause is drawn from the tree
// `language.trees` chooses for it.
ExportAllReport exportAllClauses(const LanguageExport& language, const ExportOptions& options,
    const QString& folder, const std::function<bool(int done, int total)>& progress = {});
