#pragma once

#include "forest/TreeCount.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class Parser;

// A local tree of an expected parse that no rule allows, and the smallest
// change to its mother's rule that would.
struct LocalTreeFix {
    QString mother;
    QStringList daughters;
    int line = -1; // the rules pane's line to change (from 0); -1: a new rule
    QString before; // that line
    QString after; // the line that would allow it; empty when none can be written
    QString problem; // why none can be written
};

// How a clause's expected parse stands to the trees the rules allow.
struct ExpectedExplanation {
    bool readable = false; // the expected parse is one tree
    bool licensed = false;
    TreeCount count; // the trees the rules allow under the expected root
    std::optional<std::uint64_t> index; // the expected tree's number, from 0
    std::vector<LocalTreeFix> fixes;

    // For the user: "the expected parse is tree 2 of the 3 trees the rules
    // allow", or one line per local tree no rule allows.
    QStringList lines() const;
};

// Reads the rules with `parser` (the trace silenced) and explains the
// expected parse of the clause. Nothing when the expected parse is empty.
ExpectedExplanation explainExpected(Parser& parser, const QStringList& ruleLines, bool rtl,
    const QString& bracketedClause, const QString& expectedParse);
