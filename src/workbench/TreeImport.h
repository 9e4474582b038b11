#pragma once

#include "grammar/TreeText.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Workspace;

// Trees from a treebank or a paper made into clauses of a language: each
// tree appended as a clause (its words over their parts of speech) with the
// tree as the clause's expected parse. A tree's index pairs become its
// clause's marks: the index on the trace and on its phrase, and an arrow from
// the trace to the phrase. A language not known yet gets its settings record
// and an empty rule file.
struct TreeImport {
    QString language;
    QVector<BracketedTree> trees; // as readTreeText gives them
};

struct TreeImportResult {
    bool ok = false;
    int added = 0; // clauses appended
    int firstAdded = 0; // the first of them, counted from 1
    int marked = 0; // clauses given marks
    bool languageCreated = false;
    QString error; // when not ok: one line
};

// Writes through `folder`, which must be open for writing; nothing at all is
// written when the language's files cannot be used.
TreeImportResult importTrees(Workspace& folder, const TreeImport& request);

struct MarksLine;
// The marks a tree's index pairs make.
MarksLine indexPairMarks(const BracketedTree& tree);
