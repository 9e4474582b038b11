/*
 * Attaches a neighbouring top-level phrase to one already built, when its label matches a daughter
 * that the receiving rule has not yet handled. The forward pass climbs the right edge of each
 * phrase and offers it the phrase that follows; the backward pass climbs the left edge and offers
 * the one before. A pass makes at most one attachment and reports it through bChanged, so further
 * ones need another call. The constituent list and the written forms share their indexes and have
 * to shrink together.
 */
#include "grammar/ParseObserver.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <algorithm>

namespace {

enum class Offer { Attached, Refused, Passed };

// Offers `label` to daughter d of `p`. A required daughter is compared
// through its first alternative only; a refusal closes the rule.
Offer offer(
    trace::Text& t, const Pattern& pat, const QString& label, const PatternAlternative*& matched)
{
    const QString& endings = pat.endings();
    t.add(u"Comparing ", pat.text, u" with ", label, endings);
    for (const PatternAlternative& alt : pat.alternatives) {
        const bool truncates = alt.truncatesFor(label);
        t.add(u"Comparing ", (truncates ? alt.truncCompare() : alt.fullCompare()), u" with ", label,
            endings);
        if ((truncates ? alt.truncCompare() : alt.fullCompare()) == label) {
            matched = &alt;
            return Offer::Attached;
        }
        // For label B, a required "A|B" is refused as soon as A differs, while an optional "(A|B)"
        // goes on to B.
        if (!pat.optional)
            return Offer::Refused;
        t.add(u"Skipping optional constituent\n");
    }
    // No alternative of an optional daughter fits, so the caller may go on to the next daughter.
    return Offer::Passed;
}

} // namespace

// Relies on being called after both labels have changed but before the attached node is moved:
// `root` and `added` must still index the constituents as well as their forms, and node.str must
// already hold the appended features.
void Parser::writeAttached(
    int root, int added, const NODE& node, int oldLabel, bool last, int appended)
{
    // The receiving constituent's form gains the attached one's form where
    // the receiving phrase's children end (it lies on the right edge) or
    // begin (left edge), and the receiving phrase's label its features;
    // no subtree is walked again.
    WrittenForm& into = written[size_t(root)];
    const WrittenForm& from = written[size_t(added)];
    // The forward position is counted from the end of the text, which does not locate the label
    // that would need the features, so that case gives the form up instead of splicing it.
    if (!trace::on() || !into.valid || !from.valid || (last && appended > 0)) {
        forget(root);
        return;
    }
    QString form = from.text;
    // The label starts just after "(", and its old length is needed because the node already
    // carries the new one.
    form.replace(1, oldLabel, constituent[size_t(added)]->str);
    const NODE* top = constituent[size_t(root)].get();
    int at = 0;
    if (last) {
        int depth = 0;
        for (const NODE* n = &node; n != top; n = n->parent)
            ++depth;
        // Each level from `node` up to the top closes with one ")" after the insertion point. In
        // "(S(NP)(VP(V)))" with VP receiving, depth is 1 and at is 14 - 1 - 1 = 12, just before
        // the ")" of VP.
        at = into.text.size() - 1 - depth;
    } else {
        for (const NODE* n = &node;; n = n->parent) {
            // On the left edge only "(" and a label precede the children at each level. For NP in
            // "(S(NP(N)))" the sum is 3 + 2 = 5, the start of "(N)".
            at += 1 + n->str.size();
            if (n == top)
                break;
        }
        // The sum counted the features in node.str, but the text lacks them still. They go in
        // where the old label ends, after which `at` is right for the attached form.
        if (appended > 0) {
            const QString features = node.str.right(appended);
            into.text.insert(at - appended, features);
            into.hasAt = into.hasAt || features.contains(QLatin1Char('@'));
        }
    }
    into.text.insert(at, form);
    into.hasAt = into.hasAt || form.contains(QLatin1Char('@'));
}

// Does nothing when bChanged is already true, so a phrase built earlier in the same repetition
// postpones attachment.
void Parser::attachForward(trace::Text& t, bool& bChanged)
{
    t.add(u"\n-------------------------\nTrying to combine following phrases into previous\n");
    for (int i = 0; i < int(constituent.size()) - 1 && !bChanged; ++i) {
        NODE* node = constituent[size_t(i)].get();
        t.add(u"Try to find last pre-terminal node of ", i, u' ', node->str, u" level ",
            node->level, u'\n');
        // Starting at the bottom of the right edge and climbing by parent gives the lowest phrase
        // the first chance to take the neighbour.
        while (node->level > 1 && !node->child.empty()) {
            t.add(u"Finding last pre-terminal node ", node->str, u" level ", node->level, u' ',
                int(node->child.size()), u" children\n");
            node = node->child.back().get();
        }
        t.add(u"Stopped searching for last pre-terminal node at ", node->str, u"  level ",
            node->level, u'\n');

        for (; node && i < int(constituent.size()) - 1 && !bChanged; node = node->parent) {
            NODE& next = *constituent[size_t(i + 1)];
            t.add(u"Try to add next phrase ", i + 1, u' ', next.str, u" to ", i, u' ', node->str,
                u" level ", node->level, u'\n');
            if (!node->psr)
                continue;
            const PSR& p = *node->psr;
            int refusedAt = -1;
            // Daughters up to lastHandled are already filled or passed over; the lower bound keeps
            // a negative value from indexing before the list.
            for (int d = std::max(node->lastHandled + 1, 0);
                 d < int(p.patterns.size()) && !bChanged; ++d) {
                const Pattern& pat = p.patterns[size_t(d)];
                const PatternAlternative* alt = nullptr;
                const Offer result = offer(t, pat, next.str, alt);
                if (result == Offer::Refused) {
                    refusedAt = d;
                    break;
                }
                if (result == Offer::Passed)
                    continue;

                if (observer)
                    observer->attaching(ParseObserver::Pass::Forward, p, *node, d, next);
                t.add(u"***** The following POS ", next.str, u" can be added to ", node->str,
                    u" - combining...\n");
                // Taken before the label is replaced, since writeAttached has to cut the old label
                // out of the form.
                const int oldLabel = next.str.size();
                if (alt->hasPlusFeature)
                    node->str += alt->appendedFeatures();
                next.str = alt->forwardLabel();
                t.add(u"Adding child ", next.str, u" to ", node->str, u'\n');
                writeAttached(i, i + 1, *node, oldLabel, true,
                    alt->hasPlusFeature ? alt->appendedFeatures().size() : 0);
                next.parent = node;
                // Only ownership moves, so `next` still refers to the same node; the emptied slot
                // is then erased along with its form.
                node->child.push_back(std::move(constituent[size_t(i + 1)]));
                constituent.erase(constituent.begin() + i + 1);
                dropForms(i + 1, i + 1);
                // A repeated daughter stays open. With d = 1, lastHandled becomes 0 and the next
                // scan starts at 1 again; otherwise it becomes 1 and the scan starts at 2.
                node->lastHandled = d - (pat.repeated ? 1 : 0);
                bChanged = true;
                if (observer)
                    observer->changed(constituent);
                printList(t);
            }
            // The index stays -1 when no required daughter refused, that is when the optional ones
            // were passed over or none were left.
            if (observer && !bChanged)
                observer->refused(ParseObserver::Pass::Forward, *node, refusedAt, next.str);
        }
    }
}

// Mirrors the forward pass: the receiver is at i + 1, the candidate at i, and daughters are tried
// from right to left.
void Parser::attachBackward(trace::Text& t, bool& bChanged)
{
    t.add(u"\n-------------------------\nTrying to combine previous phrases into following\n");
    for (int i = 0; i < int(constituent.size()) - 1 && !bChanged; ++i) {
        NODE* node = constituent[size_t(i + 1)].get();
        t.add(u"Try to find first pre-terminal node of ", i + 1, u' ', node->str, u" level ",
            node->level, u'\n');
        while (node->level > 1 && !node->child.empty()) {
            t.add(u"Finding first pre-terminal node ", node->str, u" level ", node->level, u'\n');
            node = node->child.front().get();
            t.add(u"Child node ", node->str, u" level ", node->level, u'\n');
        }

        for (; node && i < int(constituent.size()) - 1 && !bChanged; node = node->parent) {
            NODE& prev = *constituent[size_t(i)];
            t.add(u"Try to add prev phrase ", i, u' ', prev.str, u" to ", i + 1, u' ', node->str,
                u" level ", node->level, u'\n');
            if (!node->psr)
                continue;
            const PSR& p = *node->psr;
            int refusedAt = -1;
            // firstHandled is the leftmost daughter already dealt with, so the scan begins one
            // below it, capped to the rule's length.
            for (int d = std::min(node->firstHandled, int(p.patterns.size())) - 1;
                 d >= 0 && !bChanged; --d) {
                const Pattern& pat = p.patterns[size_t(d)];
                const PatternAlternative* alt = nullptr;
                const Offer result = offer(t, pat, prev.str, alt);
                if (result == Offer::Refused) {
                    refusedAt = d;
                    break;
                }
                if (result == Offer::Passed)
                    continue;

                if (observer)
                    observer->attaching(ParseObserver::Pass::Backward, p, *node, d, prev);
                t.add(u"***** The preceding POS ", prev.str, u" can be added to ", node->str,
                    u" - combining...\n");
                const int oldLabel = prev.str.size();
                if (alt->hasPlusFeature)
                    node->str += alt->appendedFeatures();
                prev.str = alt->backwardLabel();
                t.add(u"Adding child ", prev.str, u" to ", node->str, u'\n');
                // The receiver is still at i + 1 here; it moves down to i only once the attached
                // phrase and its form are erased.
                writeAttached(i + 1, i, *node, oldLabel, false,
                    alt->hasPlusFeature ? alt->appendedFeatures().size() : 0);
                prev.parent = node;
                node->child.insert(node->child.begin(), std::move(constituent[size_t(i)]));
                constituent.erase(constituent.begin() + i);
                dropForms(i, i);
                // One is added for a repeated daughter because the scan subtracts one: with d = 0
                // it resumes at 0, while an unrepeated daughter leaves nothing to try.
                node->firstHandled = d + (pat.repeated ? 1 : 0);
                bChanged = true;
                if (observer)
                    observer->changed(constituent);
                printList(t);
            }
            if (observer && !bChanged)
                observer->refused(ParseObserver::Pass::Backward, *node, refusedAt, prev.str);
        }
    }
}
