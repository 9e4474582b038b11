#pragma once

#include "forest/LicensedTrees.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Parser;

// A clause's licensed trees beside the tree the program's passes build: the
// root they are counted under, and where the program's own tree stands.
struct ClauseForest {
    std::unique_ptr<LicensedTrees> trees;
    // The root: the label of the program's complete parse, else the expected
    // parse's root, else S.
    QString root;
    bool ownComplete = false; // the passes ended in one tree
    std::optional<TreeNode> own; // that tree, when they did
    bool ownAmong = false;
    std::optional<std::uint64_t> ownIndex; // from 0, when a listing reaches it

    // "3 trees the rules allow; the rules' parse is tree 2".
    QString summary() const;
};

// A parse in the program's own notation as one tree; none when it is empty,
// malformed or in pieces.
std::optional<TreeNode> parseTreeOf(const QString& parse);
// A stored clause's categories over its words, in the order the passes read
// them.
std::vector<LicensedTrees::Leaf> leavesOfClause(const QString& bracketedClause, bool rtl);

// What a list of clauses shows of each: how many trees the rules allow
// under the root of its parse (else S), and where that parse stands.
struct TreeTally {
    bool counted = false; // false for a clause too long to count on the way
    TreeCount count;
    bool ownAmong = false;
    std::optional<std::uint64_t> ownIndex;
};
// For many clauses over one grammar; `parse` is the clause's bracketed parse
// as the passes gave it. Clauses of more than `mostWords` words are not
// counted.
TreeTally tallyTrees(const std::shared_ptr<const LicensingGrammar>& grammar,
    const QString& bracketedClause, bool rtl, const QString& parse, int mostWords = 120);

// Parses the clause with the rules (the trace silenced) and counts the trees
// the rules license over its words. `expectedParse` may be empty.
ClauseForest clauseForest(Parser& parser, const QStringList& ruleLines, bool rtl,
    const QString& bracketedClause, const QString& expectedParse);
