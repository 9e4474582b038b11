#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct PSR;

// One daughter of a rule being written: the categories it takes, whether it
// may be left out or repeat, and, for a daughter of a rule as read, its text
// as written, kept while nothing about it changes.
struct RuleSlot {
    QStringList categories;
    bool optional = false;
    bool repeated = false;
    QString written;
    bool changed = true;
};

// A rule's daughters as read: their patterns, features and all.
std::vector<RuleSlot> slotsOf(const PSR& rule);
// Daughters' categories as a rule's: each required; with `runs`, a run of
// one category ("AdjP AdjP") is one repeated daughter.
std::vector<RuleSlot> slotsOf(const QStringList& daughters, bool runs);

// Makes the slots allow `daughters` too, lined up by their longest common
// run: in a place where both have daughters the other lacks, they pair up
// from the right (the rule's required ones first) as alternatives; what is
// left of the rule's becomes optional, what is left of the daughters comes in
// as optional. With `runs` a run of one category is one repeated
// daughter. Returns how many daughters of the rule changed or came in.
int mergeInto(std::vector<RuleSlot>& slots, const QStringList& daughters, bool runs);

// The daughters as a rule line writes them, in the list's order. A required
// daughter that repeats is written "X (X)*": "X*" alone is never taken by the
// head-driven pass.
QStringList patternsOf(const std::vector<RuleSlot>& slots);
// "M <- a b", or in a right-to-left language "b a -> M".
QString ruleLine(const QString& mother, QStringList patterns, bool rtl);
// The head the rule reading would take, or empty when it would find none it
// can use (none at all, or the mother itself).
QString headOf(const QString& mother, const QStringList& patterns);
