/*
 * Records what a parser reports while it works, as a list of finished steps plus the decisions and
 * refusals made since the last change. A step comes in two halves: joining or attaching describes
 * it while the constituents are still separate, and changed completes it from the altered list and
 * stores it. Decisions and refusals are dropped at each new repetition and after each change, so
 * what remains at the end explains why nothing more was combined. Rules and nodes are kept as
 * plain pointers owned elsewhere, so they must not be followed once the parser has let go of them.
 */
#include "grammar/StepRecorder.h"

#include "grammar/Parser.h"

#include <algorithm>

StepRecorder::StepRecorder(const Parser& parser)
    : parser(parser)
{
}

void StepRecorder::clear()
{
    steps.clear();
    start.clear();
    repetitions = 0;
    lastDecisions.clear();
    lastRefusals.clear();
}

void StepRecorder::parseStarted(const NodeList& list)
{
    // A rebuild nested in another parses first; the outer parse, the one
    // shown, starts afresh.
    clear();
    start = Parser::buildOut(list);
}

void StepRecorder::repetitionStarted(int repetition)
{
    repetitions = repetition;
    lastDecisions.clear();
    lastRefusals.clear();
}

void StepRecorder::examined(
    int index, const QString& label, const PSR* rule, bool conjunctionAtStart)
{
    HeadDecision d;
    d.index = index;
    d.label = label;
    d.rule = rule;
    d.conjunctionAtStart = conjunctionAtStart;
    lastDecisions.push_back(std::move(d));
}

// Adds to the decision that examined() has just opened. If the newest decision is for another
// index or rule, the report is ignored rather than put on the wrong constituent.
void StepRecorder::attemptFailed(
    int index, const PSR& rule, int daughter, bool beforeHead, const QString* found)
{
    if (lastDecisions.empty() || lastDecisions.back().index != index
        || lastDecisions.back().rule != &rule)
        return;
    HeadDecision& d = lastDecisions.back();
    d.failed = true;
    d.daughter = daughter;
    d.beforeHead = beforeHead;
    // A null `found` means the search ran out of list; otherwise it points to the label that stood
    // in the way.
    d.foundNothing = !found;
    if (found)
        d.found = *found;
}

void StepRecorder::joining(
    const PSR& rule, const NodeList& list, int first, int last, const QString& label)
{
    pending = ParseStep();
    pending.pass = Pass::HeadDriven;
    pending.rule = &rule;
    pending.result = label;
    // After the join the new phrase takes the place of the first constituent, and changed() looks
    // it up there.
    joinedAt = first;
    for (int k = first; k <= last; ++k)
        pending.joined << Parser::bOut(*list[size_t(k)]);
}

void StepRecorder::attaching(
    Pass pass, const PSR& rule, const NODE& receiving, int daughter, const NODE& attached)
{
    Q_UNUSED(daughter)
    pending = ParseStep();
    pending.pass = pass;
    pending.rule = &rule;
    // The receiving phrase as it stood, beside the constituent it takes.
    const QString into = Parser::bOut(receiving);
    const QString taken = Parser::bOut(attached);
    // Clause order: a forward pass takes a constituent to the right of the receiving phrase, so
    // that phrase comes first; otherwise the one taken comes first.
    pending.joined
        = pass == Pass::Forward ? QStringList { into, taken } : QStringList { taken, into };
    receivingNode = &receiving;
}

void StepRecorder::refused(Pass pass, const NODE& receiving, int daughter, const QString& offered)
{
    if (!receiving.psr)
        return;
    Refusal r;
    const PSR& p = *receiving.psr;
    const int n = int(p.patterns.size());
    if (pass == Pass::Forward) {
        // Open daughters lie outside the handled range and are listed outwards from it. With four
        // patterns and 1 to 2 handled, forward lists 3 and the other direction lists 0. The max
        // and min keep the indexes within the patterns.
        for (int d = std::max(receiving.lastHandled + 1, 0); d < n; ++d)
            r.open << p.patterns[size_t(d)].text;
    } else {
        for (int d = std::min(receiving.firstHandled, n) - 1; d >= 0; --d)
            r.open << p.patterns[size_t(d)].text;
    }
    r.pass = pass;
    r.rule = receiving.psr.get();
    r.receiving = receiving.str;
    r.daughter = daughter;
    r.offered = offered;
    lastRefusals.push_back(std::move(r));
}

void StepRecorder::changed(const NodeList& list)
{
    pending.number = int(steps.size()) + 1;
    pending.repetition = repetitions;
    pending.ruleLine = parser.lineOf(pending.rule);
    // The receiving phrase's label may have gained features.
    if (pending.pass != Pass::HeadDriven && receivingNode)
        pending.result = receivingNode->str;
    // An attachment keeps its receiving node, while a joined phrase exists only now and is fetched
    // from the list; the bounds check leaves `phrase` null if the place does not fit.
    if (pending.pass != Pass::HeadDriven)
        pending.phrase = receivingNode;
    else if (joinedAt >= 0 && joinedAt < int(list.size()))
        pending.phrase = list[size_t(joinedAt)].get();
    // Reset so that the next step cannot pick up this one's node or position.
    receivingNode = nullptr;
    joinedAt = -1;
    pending.after = Parser::buildOut(list);
    steps.push_back(std::move(pending));
    // What was decided before a change no longer describes the list (a
    // repetition that a limit cuts short may have changed it).
    lastDecisions.clear();
    lastRefusals.clear();
    pending = ParseStep();
}
