#pragma once

#include "grammar/ParseObserver.h"

#include <QString>
#include <QStringList>

#include <vector>

class Parser;

// One combination made by the passes.
struct ParseStep {
    int number = 0; // from 1, in the order made
    int repetition = 0;
    ParseObserver::Pass pass = ParseObserver::Pass::HeadDriven;
    const PSR* rule = nullptr; // valid while the parser keeps its rules
    int ruleLine = -1; // in the rules pane
    QStringList joined; // bracketed forms of the constituents joined, in clause order
    QString result; // label of the phrase built, or of the one that received
    QString after; // the bracketed parse of the whole list after the step
    // The phrase built, or the one that received; valid while the parser
    // keeps its list, to know which steps made a constituent of the parse.
    const NODE* phrase = nullptr;
};

// What the head-driven pass decided at one constituent.
struct HeadDecision {
    int index = 0;
    QString label;
    const PSR* rule = nullptr; // the rule looked up; null when none
    bool conjunctionAtStart = false;
    bool failed = false; // the attempt with `rule` failed:
    int daughter = -1; // at this daughter,
    bool beforeHead = false; // searched for on this side,
    bool foundNothing = false; // where the list ended,
    QString found; // or where this label stood
};

// An attachment pass refused a neighbour.
struct Refusal {
    ParseObserver::Pass pass = ParseObserver::Pass::Forward;
    const PSR* rule = nullptr;
    QString receiving; // the label of the phrase offered to
    int daughter = -1; // the required daughter that refused; -1: none accepted
    QStringList open; // the daughters that were open, in the order tried
    QString offered;
};

// Keeps the steps of the last parse, and the decisions of its last
// repetition since its last change: the repetition that changed nothing,
// and so says why the clause ended as it did.
class StepRecorder : public ParseObserver {
public:
    explicit StepRecorder(const Parser& parser);

    std::vector<ParseStep> steps;
    QString start; // the bracketed parse of the pre-terminals
    int repetitions = 0;
    std::vector<HeadDecision> lastDecisions;
    std::vector<Refusal> lastRefusals;

    void clear();

    void parseStarted(const NodeList& list) override;
    void repetitionStarted(int repetition) override;
    void examined(
        int index, const QString& label, const PSR* rule, bool conjunctionAtStart) override;
    void attemptFailed(
        int index, const PSR& rule, int daughter, bool beforeHead, const QString* found) override;
    void joining(
        const PSR& rule, const NodeList& list, int first, int last, const QString& label) override;
    void attaching(Pass pass, const PSR& rule, const NODE& receiving, int daughter,
        const NODE& attached) override;
    void refused(Pass pass, const NODE& receiving, int daughter, const QString& offered) override;
    void changed(const NodeList& list) override;

private:
    const Parser& parser;
    ParseStep pending;
    const NODE* receivingNode = nullptr;
    int joinedAt = -1; // where the phrase being joined will stand in the list
};
