#pragma once

#include <QList>
#include <QString>

class Parser;

// A head projects its phrase without the daughters it found no constituent
// for when it stands at an edge of the clause: a PP is built over a
// clause-final "into" though its rule asks for an NP after it. The parse
// keeps such phrases; this says which daughter each one lacks.
struct LackingDaughter {
    QString phrase; // the phrase's label
    QString words; // the words it covers, one blank apart, in the parse's order
    int first = 0; // word numbers, from 1
    int last = 0;
    int ruleLine = -1; // its rule's line in the rules pane, from 0
    QString daughter; // the required daughter as the rule writes it
    int constituent = -1; // the phrase's place in the parse's reading order, from 0
};

// The required daughters the phrases of `parser`'s final list lack: in
// reading order, each phrase's in the order of its rule.
QList<LackingDaughter> lackingDaughters(const Parser& parser);

// PP over "into" lacks the NP its rule, line 7, requires
QString lackingText(const LackingDaughter& lacking);
