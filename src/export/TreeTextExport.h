#pragma once

#include "grammar/TreeText.h"

#include <QString>

#include <optional>

// Trees for other tools: Penn style as NLTK's Tree.fromstring reads it,
// "(S (NP (Det the) (N dog)) (VP (V barks)))", or square brackets,
// "[S [NP [Det the] [N dog]] [VP [V barks]]]". A clause in pieces is one
// tree with an empty root label: "( (NP ...) (VP ...) )".
enum class BracketStyle { Penn, Square };

struct BracketedTreeText {
    QString text; // one line; empty when it cannot be written
    QString problem; // why not, for the user
};

BracketedTreeText bracketedTreeText(const BracketedTree& tree, BracketStyle style);
// From a parse in the program's own notation, as the output pane shows it.
BracketedTreeText bracketedTreeText(const QString& parse, BracketStyle style);

// "penn" or "brackets"; nothing for any other name.
std::optional<BracketStyle> bracketStyleNamed(const QString& name);
