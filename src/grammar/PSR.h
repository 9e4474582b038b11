#pragma once

#include "grammar/Pattern.h"

#include <QString>
#include <QStringList>

#include <vector>

// One phrase-structure rule: mother, head index and daughter patterns.
// Read-only once filled: the rule tables of later rebuilds and the nodes it
// built share it.
struct PSR {
    QString PSRType;
    int headInx = 0;
    QStringList constituent; // daughter patterns, after the right-to-left reversal
    std::vector<Pattern> patterns; // constituent, digested; same indexes
    QString constituentText; // constituent joined by blanks, as the trace shows it

    // Fills the record from one cleaned rule line, tracing as it goes;
    // returns the problems the status bar would tell, in order.
    QStringList setPSR(const QString& psr, bool rtl);
    // As setPSR, with the trace appended to `trace` (nothing when it is null)
    // and the status bar messages to `messages`, in order.
    void fill(const QString& psr, bool rtl, QString* trace, QStringList& messages);
    // Pieces are mother, arrow, daughters; returns the head's daughter index or -1.
    static int getHeadInx(const QStringList& PSRAry);
    // The duplicate-head message's rendering: "NP <- " or " -> NP".
    QString getPSRString(bool rtl) const;

    const QString& headText() const { return constituent.at(headInx); }
    bool hasHead() const
    {
        return headInx >= 0 && headInx < constituent.size() && size_t(headInx) < patterns.size();
    }

private:
    static int headIndex(const QStringList& PSRAry, QString* trace);
};
