#pragma once

#include "grammar/TreeText.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Workspace;

// Trees from a treebank or a paper made into clauses of a language: each
// tree appended as a clause (its words over their parts of speech) with the
// tree as the clause's expected parse. A language not known yet gets its
// settings record and an empty rule file.
struct TreeImport {
    QString language;
    QVector<BracketedTree> trees; // as readTreeText gives them
};

struct TreeImportResult {
    bool ok = false;
    int added = 0; // clauses appended
    int firstAdded = 0; // the first of them, counted from 1
    bool languageCreated = false;
    QString error; // when not ok: one line
};

// Writes through `folder`, which must be open for writing; nothing at all is
// written when the language's files cannot be used.
TreeImportResult importTrees(Workspace& folder, const TreeImport& request);
