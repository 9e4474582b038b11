/*
 * Turns a parser's rules into one deterministic automaton per mother category and answers which
 * daughters a mother takes. Rules come in sorted by line, their labels become dense numbers, and
 * build() then makes the states, the reverse arcs and the single-daughter table, in that order,
 * since the last two read the finished states. A label's number indexes the names, the start
 * states and the single-daughter table alike, so the three grow together. The lookups only read
 * these tables, and an unknown category ends in -1, false or an empty list.
 */
#include "forest/LicensingGrammar.h"

#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <algorithm>
#include <map>
#include <set>

QString LicensingGrammar::categoryOf(const QString& label)
{
    // Without a "[" the index is -1 and left() returns the whole text, so "N" stays "N"; "N[@pl]"
    // and "@N" both give "N".
    QString category = label.left(label.indexOf(QLatin1Char('[')));
    category.remove(QLatin1Char('@'));
    return category;
}

LicensingGrammar LicensingGrammar::fromParser(const Parser& parser)
{
    std::vector<std::pair<int, const PSR*>> byLine;
    for (const auto& entry : parser.PSRWithHead)
        byLine.emplace_back(parser.lineOf(entry.second.get()), entry.second.get());
    for (const auto& rule : parser.conjPSRs)
        byLine.emplace_back(parser.lineOf(rule.get()), rule.get());
    // Labels are numbered as addRule() meets them, so this sort is what makes the numbers follow
    // the rule lines. Rules with the same line keep the order in which they were gathered.
    std::stable_sort(byLine.begin(), byLine.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });

    LicensingGrammar grammar;
    for (const auto& [line, rule] : byLine)
        grammar.addRule(*rule, line);
    grammar.build();
    return grammar;
}

LicensingGrammar LicensingGrammar::fromRuleLines(const QStringList& ruleLines, bool rtl)
{
    // The parser may end with this call: the grammar copies categories, flags and line numbers out
    // of it and keeps no pointer to its rules.
    Parser parser;
    trace::Silence silence;
    parser.parse(ruleLines, QString(), rtl);
    return fromParser(parser);
}

int LicensingGrammar::addLabel(const QString& category)
{
    auto found = ids.constFind(category);
    if (found != ids.constEnd())
        return found.value();
    const int id = int(names.size());
    names.push_back(category);
    ids.insert(category, id);
    starts.push_back(-1);
    unary.emplace_back();
    return id;
}

void LicensingGrammar::addRule(const PSR& psr, int line)
{
    Rule rule;
    rule.mother = addLabel(categoryOf(psr.PSRType));
    rule.line = line;
    for (const Pattern& pattern : psr.patterns) {
        Slot slot;
        slot.optional = pattern.optional;
        slot.repeated = pattern.repeated;
        for (const PatternAlternative& alternative : pattern.alternatives) {
            const int label = addLabel(categoryOf(alternative.text));
            // Alternatives that differ only in features fall together here: "A|A[+pl]" leaves one
            // label.
            if (std::find(slot.labels.begin(), slot.labels.end(), label) == slot.labels.end())
                slot.labels.push_back(label);
        }
        rule.slots.push_back(std::move(slot));
    }
    rules.push_back(std::move(rule));
}

int LicensingGrammar::startOf(int mother) const
{
    return mother >= 0 && size_t(mother) < starts.size() ? starts[size_t(mother)] : -1;
}

int LicensingGrammar::step(int state, int label) const
{
    const auto& next = states[size_t(state)].next;
    // Needs `next` sorted by category with one entry for each. State numbers start at 0, so
    // (label, -1) sorts just before the entry for `label`, and the search lands on it if there is
    // one. `state` itself is not checked and must be valid.
    auto at = std::lower_bound(next.begin(), next.end(), std::make_pair(label, -1));
    return at != next.end() && at->first == label ? at->second : -1;
}

const std::vector<int>& LicensingGrammar::unaryMothers(int label) const
{
    // The result is a reference, so the empty list has to outlive the call. A label of -1 turns
    // into a huge unsigned index and gets this list too.
    static const std::vector<int> none;
    return size_t(label) < unary.size() ? unary[size_t(label)] : none;
}

bool LicensingGrammar::allows(const QString& mother, const QStringList& daughters) const
{
    // An unknown mother starts at -1, and a dead end on the way also gives -1. Both are caught
    // before step() is called again, or by the last test when no daughter is left.
    int state = startOf(labelOf(categoryOf(mother)));
    for (const QString& daughter : daughters) {
        const int label = labelOf(categoryOf(daughter));
        if (state < 0 || label < 0)
            return false;
        state = step(state, label);
    }
    return state >= 0 && !daughters.isEmpty() && accepting(state);
}

std::vector<int> LicensingGrammar::linesOf(int mother) const
{
    std::vector<int> lines;
    for (const Rule& rule : rules) {
        if (rule.mother == mother)
            lines.push_back(rule.line);
    }
    return lines;
}

void LicensingGrammar::build()
{
    std::map<int, std::vector<const Rule*>> byMother;
    // These pointers go into `rules`, which must not grow until every mother is built.
    for (const Rule& rule : rules)
        byMother[rule.mother].push_back(&rule);
    for (const auto& [mother, its] : byMother)
        buildMother(mother, its);

    for (size_t state = 0; state < states.size(); ++state) {
        for (const auto& [label, to] : states[state].next)
            states[size_t(to)].from.emplace_back(int(state), label);
    }
    for (State& state : states)
        std::sort(state.from.begin(), state.from.end());
    for (int mother = 0; mother < labelCount(); ++mother) {
        const int start = starts[size_t(mother)];
        if (start < 0)
            continue;
        // An arc from the start state to an accepting state is a whole phrase of one daughter.
        // Mothers are visited by number, so each list comes out ascending.
        for (const auto& [label, to] : states[size_t(start)].next) {
            if (states[size_t(to)].accepting)
                unary[size_t(label)].push_back(mother);
        }
    }
}

// The rules of one mother as one automaton: each rule's places (before
// daughter p, or just after a repeated daughter q, which may come again)
// are the states of a nondeterministic automaton; its sets of places
// reachable by the same daughters become the states kept.
void LicensingGrammar::buildMother(int mother, const std::vector<const Rule*>& its)
{
    struct Place {
        const Rule* rule;
        int slot; // before this daughter
        bool again; // just after daughter `slot`, which repeats
        bool operator<(const Place& o) const
        {
            return std::tie(rule, slot, again) < std::tie(o.rule, o.slot, o.again);
        }
    };
    using Places = std::set<Place>;

    // Adds the places reachable without reading a daughter. For "(A) N" the start set {before A}
    // grows to {before A, before N}; reading A then leads to {before N}, and N leads from either
    // set to {end}, three states in all. Only a newly inserted place is followed further, so the
    // work ends.
    const auto close = [](Places places) {
        std::vector<Place> todo(places.begin(), places.end());
        while (!todo.empty()) {
            const Place place = todo.back();
            todo.pop_back();
            Place skip { place.rule, place.slot + 1, false };
            bool canSkip = false;
            if (place.again)
                canSkip = true; // a repeated daughter read once may stop there
            else if (size_t(place.slot) < place.rule->slots.size())
                canSkip = place.rule->slots[size_t(place.slot)].optional;
            if (canSkip && places.insert(skip).second)
                todo.push_back(skip);
        }
        return places;
    };
    const auto accepts = [](const Places& places) {
        for (const Place& place : places) {
            // Only the place past the last daughter counts. A phrase ending in a repeated daughter
            // is still accepted, because close() has added that end place next to the "again" one.
            if (!place.again && size_t(place.slot) == place.rule->slots.size())
                return true;
        }
        return false;
    };

    Places start;
    for (const Rule* rule : its)
        start.insert(Place { rule, 0, false });
    // Equal sets of places share one state. A mother's rules have finitely many places, hence
    // finitely many sets, so the loop below runs out of pending work even when a repeated daughter
    // leads back to its own state.
    std::map<Places, int> known;
    std::vector<Places> pending;
    const auto stateFor = [&](const Places& places) {
        auto found = known.find(places);
        if (found != known.end())
            return found->second;
        const int id = int(states.size());
        State state;
        state.mother = mother;
        state.accepting = accepts(places);
        states.push_back(state);
        known.emplace(places, id);
        pending.push_back(places);
        return id;
    };
    starts[size_t(mother)] = stateFor(close(start));

    while (!pending.empty()) {
        const Places places = pending.back();
        pending.pop_back();
        const int id = known.at(places);
        std::map<int, Places> after;
        for (const Place& place : places) {
            const int slot = place.slot;
            if (size_t(slot) >= place.rule->slots.size())
                continue;
            const Slot& daughter = place.rule->slots[size_t(slot)];
            if (place.again && !daughter.repeated)
                continue;
            for (int label : daughter.labels) {
                // A repeated daughter stays at its own slot, from where it can be read again;
                // close() adds the way onward.
                after[label].insert(daughter.repeated ? Place { place.rule, slot, true }
                                                      : Place { place.rule, slot + 1, false });
            }
        }
        std::vector<std::pair<int, int>> next;
        for (const auto& [label, targets] : after)
            next.emplace_back(label, stateFor(close(targets)));
        // The state is looked up by number only now, because stateFor() may grow `states` and move
        // its elements. `after` is a map, so the arcs are already in the category order step()
        // relies on.
        states[size_t(id)].next = std::move(next);
    }
}
