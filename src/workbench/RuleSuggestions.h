#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Rules read off the expected parses: for each mother, the local trees of
// every expected parse merged into one rule of the program's notation, where
// the rules do not allow them yet. A daughter some trees leave out becomes
// optional, one that comes twice in a row repeated, two that stand in the
// same place alternatives. The head is the one the rule reading would take;
// a merged rule the program cannot read (no head, headed by its mother, or a
// head another rule has) is not suggested, and its trees are told as such.
struct RuleChange {
    QString mother;
    int line = -1; // the rules pane's line replaced (from 0); -1: a new rule
    QString before; // that line; empty for a new rule
    QString after; // the suggested line
    QVector<int> removedLines; // the mother's other rules of the kind, merged into it
    // The clauses (from 0) that this change alone turns into matching their
    // expected parse.
    QVector<int> clausesMatching;
};

struct UnwritableTrees {
    QString mother;
    QStringList daughters;
    QVector<int> clauses; // from 0
    QString reason;
};

struct RuleSuggestions {
    QVector<RuleChange> changes;
    QVector<UnwritableTrees> unwritable;
    QStringList ruleLines; // the rules with every change made
    int expectedTrees = 0; // clauses with an expected parse that reads as one tree
    int licensed = 0; // of them, allowed by the suggested rules
    int reproducedBefore = 0; // given by the program's parser with the rules as they are
    int reproduced = 0; // and with the suggested rules

    // The report for the user, one change a paragraph.
    QString report() const;
};

// `expected` holds per clause its expected parse, or an empty text.
RuleSuggestions suggestRules(const QStringList& ruleLines, bool rtl, const QStringList& clauses,
    const QStringList& expected);
