#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class Parser;
struct PSR;

// The rules as the parser read them, taken as a context-free grammar: each
// daughter may be optional ("(X)"), repeated once or more ("X*"), or one of
// several categories ("A|B"); feature marks are not told apart ("N[+pl]",
// "N[@pl]" and "N" are the category N). A head's rule and the conjunction
// rules count alike.
//
// Per mother the rules are joined into one deterministic automaton over the
// daughters' categories, so that a sequence of daughters two rules allow (or
// one rule in two ways, "(A) (A) N" over "A N") is one local tree.
class LicensingGrammar {
public:
    // The tables of the parser's last reading.
    static LicensingGrammar fromParser(const Parser& parser);
    // Reads `ruleLines` with a parser of its own, with the trace silenced.
    static LicensingGrammar fromRuleLines(const QStringList& ruleLines, bool rtl);

    // A label's category: the text before its first "[", less every "@".
    static QString categoryOf(const QString& label);

    // Categories are numbered in the order first met: the mothers in the
    // order of their rules' lines, then their daughters.
    int labelCount() const { return int(names.size()); }
    const QString& labelName(int label) const { return names[size_t(label)]; }
    // -1 for a category no rule names.
    int labelOf(const QString& category) const { return ids.value(category, -1); }

    // The automaton's states: each belongs to one mother; a mother's start
    // state has read no daughter.
    int stateCount() const { return int(states.size()); }
    // The mother's start state, or -1 when no rule builds it.
    int startOf(int mother) const;
    int motherOf(int state) const { return states[size_t(state)].mother; }
    bool accepting(int state) const { return states[size_t(state)].accepting; }
    // The state after a daughter of category `label`, or -1.
    int step(int state, int label) const;
    // Every daughter a state can read next and where it goes, by category.
    const std::vector<std::pair<int, int>>& transitions(int state) const
    {
        return states[size_t(state)].next;
    }
    // The states and daughters that lead into `state`, by state then category.
    const std::vector<std::pair<int, int>>& arrivals(int state) const
    {
        return states[size_t(state)].from;
    }
    // The mothers that a single daughter of category `label` makes whole.
    const std::vector<int>& unaryMothers(int label) const;

    // Whether one of `mother`'s rules allows these daughters' categories, in
    // order, as its daughters.
    bool allows(const QString& mother, const QStringList& daughters) const;

    // The lines (from 0) of the rules that build `mother`, in line order.
    std::vector<int> linesOf(int mother) const;

private:
    struct State {
        int mother = -1;
        bool accepting = false;
        std::vector<std::pair<int, int>> next; // (category, state), by category
        std::vector<std::pair<int, int>> from; // (state, category)
    };
    struct Slot {
        std::vector<int> labels;
        bool optional = false;
        bool repeated = false;
    };
    struct Rule {
        int mother = -1;
        int line = -1;
        std::vector<Slot> slots;
    };

    int addLabel(const QString& category);
    void addRule(const PSR& rule, int line);
    void build();
    void buildMother(int mother, const std::vector<const Rule*>& rules);

    std::vector<QString> names;
    QHash<QString, int> ids;
    std::vector<Rule> rules;
    std::vector<State> states;
    std::vector<int> starts; // per label; -1 for none
    std::vector<std::vector<int>> unary; // per label
};
