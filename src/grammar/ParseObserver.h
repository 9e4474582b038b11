#pragma once

#include "grammar/NODE.h"

#include <QString>

struct PSR;

// Told of the combining passes' decisions as they are made, beside the
// trace: what the steps view shows and what "why not" is taken from. The
// parser holds none by default, and then each call site costs one test of
// a null pointer.
class ParseObserver {
public:
    enum class Pass { HeadDriven, Forward, Backward };

    virtual ~ParseObserver() = default;

    // Before the first repetition, with the clause's pre-terminals.
    virtual void parseStarted(const NodeList& list) { Q_UNUSED(list) }
    // At the start of every repetition (1 for the first).
    virtual void repetitionStarted(int repetition) { Q_UNUSED(repetition) }
    // The head-driven pass looked up the rule for constituent `index`;
    // `rule` is null when there is none. `conjunctionAtStart`: the label is
    // "C" at index 0, which ends the pass for this repetition.
    virtual void examined(int index, const QString& label, const PSR* rule, bool conjunctionAtStart)
    {
        Q_UNUSED(index)
        Q_UNUSED(label)
        Q_UNUSED(rule)
        Q_UNUSED(conjunctionAtStart)
    }
    // An attempt with constituent `index` as head failed at daughter
    // `daughter` of `rule`, searched for before the head or after it.
    // `found` is the label it was compared with last, null when the list
    // ended there.
    virtual void attemptFailed(
        int index, const PSR& rule, int daughter, bool beforeHead, const QString* found)
    {
        Q_UNUSED(index)
        Q_UNUSED(rule)
        Q_UNUSED(daughter)
        Q_UNUSED(beforeHead)
        Q_UNUSED(found)
    }
    // The head-driven pass is about to join constituents first..last of
    // `list` (already relabelled) into a phrase labelled `label`.
    virtual void joining(
        const PSR& rule, const NodeList& list, int first, int last, const QString& label)
    {
        Q_UNUSED(rule)
        Q_UNUSED(list)
        Q_UNUSED(first)
        Q_UNUSED(last)
        Q_UNUSED(label)
    }
    // An attachment pass is about to make `attached` (a top-level
    // constituent) a child of `receiving` through daughter `daughter` of
    // `rule`.
    virtual void attaching(
        Pass pass, const PSR& rule, const NODE& receiving, int daughter, const NODE& attached)
    {
        Q_UNUSED(pass)
        Q_UNUSED(rule)
        Q_UNUSED(receiving)
        Q_UNUSED(daughter)
        Q_UNUSED(attached)
    }
    // An attachment pass offered `offered` to `receiving`, which has a
    // rule, and did not attach it: daughter `daughter`, required, refused
    // it, or (-1) no open daughter accepted it.
    virtual void refused(Pass pass, const NODE& receiving, int daughter, const QString& offered)
    {
        Q_UNUSED(pass)
        Q_UNUSED(receiving)
        Q_UNUSED(daughter)
        Q_UNUSED(offered)
    }
    // After every join and every attachment, with the list as it now stands.
    virtual void changed(const NodeList& list) { Q_UNUSED(list) }
};
