/*
 * Explains why rules did not combine at the constituents a clause was left with. whyNot walks the
 * final constituents, gathers the rules whose head shares the constituent's category and lets the
 * first fitting case supply the sentence; after that it goes through the recorded refusals. The
 * helpers before it each build a piece of such a sentence, translated in the "WhyNot" context. The
 * record and the parser have to belong to the same parse, because rules are matched by pointer and
 * decisions by their position in the final list.
 */
#include "grammar/WhyNot.h"

#include "grammar/StepRecorder.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString categoryOf(const QString& label)
{
    // Cuts at the first bracket, so "N[pl]" gives "N"; a label without a bracket is its own
    // category.
    const int bracket = label.indexOf(QLatin1Char('['));
    return bracket < 0 ? label : label.left(bracket);
}

QString quoted(const QString& text)
{
    return QStringLiteral("\u201c") + text + QStringLiteral("\u201d");
}

QString ruleOn(const PSR& rule, int line, bool rtl)
{
    // Lines are counted from 0 inside and shown from 1. The rule's text is filled in last, so a
    // percent sign in it is not taken for a placeholder.
    return QCoreApplication::translate("WhyNot", "Line %1, %2,")
        .arg(line + 1)
        .arg(quoted(ruleText(rule, rtl)));
}

QString where(const QString& label, int position)
{
    return QCoreApplication::translate("WhyNot", "%1 (constituent %2)")
        .arg(label)
        .arg(position + 1);
}

// Why daughter `pattern` did not accept `label`, when the answer lies in
// the features: the category fits.
QString featureNote(const Pattern& pattern, const QString& label)
{
    // Returns a note for the first alternative that shares the label's category and still refuses
    // it. The note begins with a space because callers append it straight to a sentence, and it is
    // empty when features do not explain the refusal.
    for (const PatternAlternative& alt : pattern.alternatives) {
        if (!alt.hasBracket || alt.matches(label))
            continue;
        if (categoryOf(alt.fullCompare()) != categoryOf(label))
            continue;
        // Both texts go in with one arg call, so a placeholder-like piece in the first is not
        // replaced by the second.
        if (alt.hasPlusFeature)
            return QCoreApplication::translate("WhyNot",
                " (%1 adds a feature and so takes only a label without features, and %2 has "
                "some)")
                .arg(alt.text, label);
        return QCoreApplication::translate(
            "WhyNot", " (the category fits, but %1 asks for other features than %2 has)")
            .arg(alt.text, label);
    }
    return QString();
}

QString failure(const PSR& rule, const HeadDecision& d)
{
    // Has to stand before the indexing below: a daughter number outside the rule's patterns cannot
    // be named, so the sentence stays general.
    if (d.daughter < 0 || d.daughter >= int(rule.patterns.size()))
        return QCoreApplication::translate("WhyNot", "a daughter it needs is missing.");
    const Pattern& pattern = rule.patterns[size_t(d.daughter)];
    const QString head = d.label;
    // Whole sentences per side: other languages do not put "before" where
    // English does.
    if (d.foundNothing)
        return (d.beforeHead ? QCoreApplication::translate(
                    "WhyNot", "before %1 it needs %2, but nothing stands before it.")
                             : QCoreApplication::translate(
                                 "WhyNot", "after %1 it needs %2, but nothing stands after it."))
            .arg(head, pattern.text);
    return (d.beforeHead
            ? QCoreApplication::translate("WhyNot", "before %1 it needs %2, but finds %3 there%4.")
            : QCoreApplication::translate("WhyNot", "after %1 it needs %2, but finds %3 there%4."))
        .arg(head, pattern.text, d.found, featureNote(pattern, d.found));
}

// The pointer leads into the record's own list and holds only while that list is unchanged. Null
// means that no decision was recorded for this position, a case whyNot tells apart from a failed
// one.
const HeadDecision* decisionAt(const StepRecorder& record, int position)
{
    for (const HeadDecision& d : record.lastDecisions) {
        if (d.index == position)
            return &d;
    }
    return nullptr;
}

} // namespace

QString ruleText(const PSR& rule, bool rtl)
{
    // Left to right gives "S <- NP VP"; right to left turns the daughters round and puts the
    // mother last, "VP NP -> S". The reversal works on a copy, so the rule keeps its order.
    if (!rtl)
        return rule.PSRType + QStringLiteral(" <- ") + rule.constituent.join(QLatin1Char(' '));
    QStringList typed = rule.constituent;
    std::reverse(typed.begin(), typed.end());
    return typed.join(QLatin1Char(' ')) + QStringLiteral(" -> ") + rule.PSRType;
}

QList<WhyNot> whyNot(const StepRecorder& record, const Parser& parser, bool rtl)
{
    QList<WhyNot> out;
    const NodeList& list = parser.constituent;
    if (list.size() < 2)
        return out;

    // Used below only as a sign that the pass met a C at the start of the clause; it matters for
    // constituents that have no decision of their own.
    const HeadDecision* conjunctionStop = nullptr;
    for (const HeadDecision& d : record.lastDecisions) {
        if (d.conjunctionAtStart)
            conjunctionStop = &d;
    }

    // Stores the line as counted from 0, while the sentence shows it from 1.
    auto say = [&](const PSR& rule, int position, const QString& reason) {
        const int line = parser.lineOf(&rule);
        out.append({ line, position, ruleOn(rule, line, rtl) + QLatin1Char(' ') + reason });
    };

    for (int position = 0; position < int(list.size()); ++position) {
        const QString& label = list[size_t(position)]->str;
        const HeadDecision* d = decisionAt(record, position);
        const QString at = where(label, position);

        // The rules whose head has this constituent's category.
        std::vector<const PSR*> rules;
        // Conjunction rules are kept in a list of their own, and every one of them is a candidate
        // at a C.
        if (label == QLatin1String("C")) {
            for (const auto& p : parser.conjPSRs)
                rules.push_back(p.get());
        } else {
            // Compares categories, not whole labels, so that for "N[pl]" a rule headed by plain
            // "N" is also gathered and the mismatch of features can be told.
            for (const auto& [head, p] : parser.PSRWithHead) {
                if (categoryOf(head) == categoryOf(label))
                    rules.push_back(p.get());
            }
        }

        // The order of the cases matters: what was decided at this position is told before a limit
        // of the whole parse. A rule that fits none of them gets no sentence.
        for (const PSR* p : rules) {
            const PSR& rule = *p;
            // Tested before the next case, which reads the constituent before C and so needs a
            // position of at least 1.
            if (d && d->conjunctionAtStart) {
                say(rule, position,
                    QCoreApplication::translate("WhyNot",
                        "was not tried at %1: a conjunction rule is chosen by the "
                        "constituent before C, and nothing stands before it.")
                        .arg(at));
            } else if (d && label == QLatin1String("C") && d->rule != p) {
                const QString before = list[size_t(position - 1)]->str;
                // A rule in the decision means that another one was chosen at this C; without one,
                // the constituent before C found no rule.
                if (d->rule)
                    say(rule, position,
                        QCoreApplication::translate("WhyNot",
                            "was not tried at %1: the rule of line %2 comes first "
                            "with the mother %3, the constituent before C.")
                            .arg(at)
                            .arg(parser.lineOf(d->rule) + 1)
                            .arg(before));
                else
                    say(rule, position,
                        QCoreApplication::translate("WhyNot",
                            "was not tried at %1: a conjunction rule is chosen by the "
                            "constituent before C, and that is %2, not %3.")
                            .arg(at, before, rule.PSRType));
            } else if (d && d->rule != p) {
                // Only the whole label finds a rule.
                say(rule, position,
                    QCoreApplication::translate("WhyNot",
                        "was not tried at %1: rules are looked up by the whole label, "
                        "and %2 is not %3.")
                        .arg(at, label, rule.headText()));
            } else if (d && d->failed) {
                // The cases above have taken every decision about another rule, so the daughter
                // number in this one counts in this rule's patterns.
                say(rule, position,
                    QCoreApplication::translate("WhyNot", "did not combine at %1: %2")
                        .arg(at, failure(rule, *d)));
            } else if (parser.limitReached == Parser::Limit::Steps) {
                // The limits come after the failed decision, so a rule that was tried and failed
                // is told by its own reason even when the parse was cut short.
                say(rule, position,
                    QCoreApplication::translate("WhyNot",
                        "did not combine at %1: the parse stopped at its limit of "
                        "%2 steps.")
                        .arg(at)
                        .arg(parser.stepLimit));
            } else if (parser.limitReached == Parser::Limit::Levels) {
                say(rule, position,
                    QCoreApplication::translate("WhyNot",
                        "did not combine at %1: the parse stopped when a phrase "
                        "would have gone beyond %2 levels.")
                        .arg(at)
                        .arg(parser.levelLimit));
            } else if (!d && conjunctionStop) {
                say(rule, position,
                    QCoreApplication::translate("WhyNot",
                        "was not tried at %1: the head-driven pass stops at a C "
                        "that begins the clause, so it never came to %2.")
                        .arg(at, label));
            }
        }
    }

    // Phrases that were offered a neighbour and refused it; the backward
    // pass may offer the same twice.
    QStringList refusals;
    for (const Refusal& r : record.lastRefusals) {
        // Without a rule there is no line to name in the sentence.
        if (!r.rule)
            continue;
        // In the forward pass the refused neighbour stands after the phrase, otherwise before it.
        const bool after = r.pass == ParseObserver::Pass::Forward;
        const int line = parser.lineOf(r.rule);
        QString reason;
        // A valid daughter number points at the one required daughter that blocked the neighbour;
        // otherwise the open daughters are listed together.
        if (r.daughter >= 0 && r.daughter < int(r.rule->patterns.size())) {
            const Pattern& daughter = r.rule->patterns[size_t(r.daughter)];
            reason = QCoreApplication::translate(
                "WhyNot", "its open daughter %1 is required and does not accept it%2")
                         .arg(daughter.text, featureNote(daughter, r.offered));
        } else if (r.open.isEmpty()) {
            // A phrase complete on that side: nothing to explain.
            continue;
        } else {
            reason = QCoreApplication::translate(
                "WhyNot", "none of its open daughters, %1, accepts it")
                         .arg(r.open.join(QStringLiteral(", ")));
        }
        // The arg call binds to the translated part alone, so the rule's text put before it is
        // never searched for placeholders.
        const QString sentence = ruleOn(*r.rule, line, rtl)
            + (after ? QCoreApplication::translate(
                   "WhyNot", " did not take %1 into %2: %1 stands after it, and %3.")
                     : QCoreApplication::translate(
                         "WhyNot", " did not take %1 into %2: %1 stands before it, and %3."))
                  .arg(r.offered, r.receiving, reason);
        // The sentence holds line, neighbour, phrase and reason, so equal sentences mean the same
        // refusal told again.
        if (refusals.contains(sentence))
            continue;
        refusals << sentence;
        // A refusal is not tied to one final constituent, hence position -1.
        out.append({ line, -1, sentence });
    }
    return out;
}

QStringList whyNotSentences(const QList<WhyNot>& reasons, int constituents, Parser::Limit limit)
{
    QStringList text;
    for (const WhyNot& w : reasons)
        text << w.sentence;
    // After a limit was reached this sentence is left out, and the list may then be empty even for
    // several constituents.
    if (constituents > 1 && text.isEmpty() && limit == Parser::Limit::None)
        text << QCoreApplication::translate(
            "WhyNot", "No rule has its head among the final constituents.");
    return text;
}
