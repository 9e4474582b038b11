#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// A bracketed parse read as constituents. A constituent is a node with
// children: a category over its word, or a phrase. It is known by its label
// and the words it covers; reading order is the order of its opening
// brackets, so a constituent comes before those inside it.
struct Constituent {
    QString label;
    int first = 0; // word numbers, from 1
    int last = 0;
    int chain = 0; // 0 for the outermost of the constituents over exactly these words
};

struct ReadParse {
    bool ok = false; // false when the text is not a well-formed bracketed parse
    QStringList words;
    QVector<Constituent> constituents; // in reading order
    int errorAt = -1; // when not ok: the character, from 0, where reading stopped,
    QString error; // and what was wrong there
};

ReadParse readBracketedParse(const QString& parse);

// The first constituent, in reading order, in which a parse and its expected
// parse part: a constituent over the same words with another label, or one
// that only one of the two has. When the two do not have the same words the
// first word that differs is the difference instead.
struct ParseDifference {
    enum Kind {
        None, // the two are the same parse
        Unreadable, // one of the two is not a bracketed parse
        Words, // they have other words: word `first` differs or is missing
        Label, // over words first..last the parse has `label`, `expectedLabel` was expected
        OnlyInParse, // the parse has `label` over first..last; the expected parse has not
        OnlyExpected, // `expectedLabel` over first..last was expected; the parse has not
    } kind
        = None;
    QString label;
    QString expectedLabel;
    int first = 0;
    int last = 0;
    QString words; // the words first..last of the parse (of the expected one for OnlyExpected)
    QString expectedWords; // for Words: the expected parse's word there
    bool inParse = false; // for Words: whether the parse and the expected parse
    bool inExpected = false; // have a word `first` at all
    // For Label and OnlyInParse: the parse's constituent, by its place in
    // the parse's reading order, from 0.
    int index = -1;
};

ParseDifference firstDifference(const QString& parse, const QString& expected);

// One line for the user, e.g.
//   PP over "into the garden" (words 8-10) is expected but not in the parse
QString describe(const ParseDifference& difference);
