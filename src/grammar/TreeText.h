#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// Labelled-bracket trees as other tools and treebanks write them, read into
// the shape of a clause: each word under its part of speech.
//
// Three notations are read:
//   Penn:    (S (NP (Det the) (N dog)) (VP (V barks)))
//   Square:  [S [NP [Det the] [N dog]] [VP [V barks]]]
//   Parse:   (S(NP(Det(the))(N(dog)))(VP(V(barks)))), the program's own:
//            every label and word between brackets, pieces side by side.
enum class TreeNotation {
    Guess, // Square when the text starts with '[', Parse when it has a
           // bracketed word "(dog)", Penn otherwise
    Parse,
    Penn,
    Square,
};

// A node as read: a word when it has no children, its label otherwise.
struct TreeNode {
    QString label;
    std::vector<TreeNode> children;
    int at = 0; // where it starts in the text read, for messages

    bool isWord() const { return children.empty(); }
};

// A trace kept with the empty elements and the phrase that shares its
// index (*T*-2 and WHNP-2): the trace's word counted from 1 in reading order,
// the phrase by its label as kept and the words it covers.
struct IndexPair {
    QString index;
    int trace = 0;
    QString label;
    int first = 0;
    int last = 0;
};

// One clause's tree: a single top node, or the pieces of a clause whose
// parse did not join up.
struct BracketedTree {
    std::vector<TreeNode> pieces;
    int at = 0;
    QVector<IndexPair> indexPairs; // only when empty elements are kept

    QStringList words() const;
};

struct TreeTextError {
    int line = 0; // from 1; 0 when there is no error
    int column = 0; // from 1, in characters
    QString reason;

    bool isError() const { return line > 0; }
    // "line 3, column 7: reason"
    QString text() const;
};

struct TreeTextOptions {
    TreeNotation notation = TreeNotation::Guess;
    // Function tags and indices are stripped from treebank labels (NP-SBJ-1
    // and NP=2 are NP) unless this is set. The program's own notation keeps
    // its labels as they are.
    // The ROOT over a treebank tree is kept too.
    bool keepLabels = false;
    // Empty elements stay as words under -NONE- (*T*-1, 0), and a trace and
    // the phrase of the same index are noted as an index pair.
    bool keepEmpty = false;
    // The good trees of a file are given though some are malformed.
    bool skipBad = false;
};

struct TreeTextRead {
    QVector<BracketedTree> trees;
    TreeTextError error; // the first malformed tree; when set, no tree is
                         // given unless skipBad was asked
    QVector<TreeTextError> errors; // every malformed tree, in the file's order
    int comments = 0; // lines skipped as comments
};

// Every tree of a file. In Penn and square notation each outermost bracket
// is a clause; an unlabelled or ROOT outermost bracket over several trees is
// one clause in those pieces, over one tree just that tree. In the program's
// own notation each line is a clause. A treebank's empty elements (-NONE-)
// and the phrases left empty by them are dropped unless keepEmpty is set. A line
// whose first non-blank is '#' outside any bracket is a comment. A tree
// that cannot be read does not stop the reading: every one is told.
TreeTextRead readTreeText(const QString& text, const TreeTextOptions& options = {});

struct ClauseTreeRead {
    BracketedTree tree;
    TreeTextError error;
};

// One clause's tree from the whole text: several outermost trees are its
// pieces.
ClauseTreeRead readClauseTree(const QString& text, const TreeTextOptions& options = {});

// The tree in the program's own notation, as the output pane shows a parse.
QString parseNotation(const BracketedTree& tree);
// The clause the tree is over, as the clause file stores it:
// "(Det(the)) (N(dog)) (V(barks))".
QString clauseNotation(const BracketedTree& tree);

// The brackets of `text` as they stand, with no clean-up and no check that
// words have categories: the outermost nodes in order. Every node of the
// program's notation, blanks and all, is kept; with `blanksBetween` false
// nothing at all may stand outside its brackets.
struct BracketsRead {
    std::vector<TreeNode> nodes;
    TreeTextError error;
};
BracketsRead readBrackets(const QString& text, TreeNotation notation, bool blanksBetween = true);

// The notation Guess takes `text` to be in.
TreeNotation guessNotation(const QString& text);
