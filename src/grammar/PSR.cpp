/*
 * Reads a phrase structure rule, split at single blanks into mother, arrow and daughters, and
 * chooses its head daughter by a series of tests, the first match winning. setPSR and getHeadInx
 * gather the trace in one text and write it once; fill and headIndex do the work and take a null
 * text when the trace is off.
 */
#include "grammar/PSR.h"

#include "grammar/Trace.h"

#include <algorithm>

namespace {

// Trace lines into a text that may be absent (the trace is off).
class Lines {
public:
    explicit Lines(QString* out)
        : out(out)
    {
    }
    template <typename... Pieces> void operator()(const Pieces&... pieces)
    {
        // Leaves before any number is turned into text, though the caller has already worked out
        // the pieces.
        if (!out)
            return;
        (add(pieces), ...);
        out->append(QLatin1Char('\n'));
    }

private:
    void add(const QString& s) { out->append(s); }
    void add(const char* s) { out->append(QLatin1String(s)); }
    void add(int n) { out->append(QString::number(n)); }
    QString* out;
};

} // namespace

QStringList PSR::setPSR(const QString& psr, bool rtl)
{
    QString text;
    QStringList messages;
    fill(psr, rtl, trace::on() ? &text : nullptr, messages);
    trace::write(text);
    return messages;
}

void PSR::fill(const QString& psr, bool rtl, QString* trace, QStringList& messages)
{
    Lines line(trace);
    QStringList pieces = psr.split(QLatin1Char(' '));
    // A right-to-left rule has its mother last: "N D -> NP" becomes NP, ->, D, N, so the code
    // below finds the mother first either way.
    if (rtl)
        std::reverse(pieces.begin(), pieces.end());

    PSRType = pieces.value(0);
    headInx = headIndex(pieces, trace);
    constituent = pieces.mid(2);
    constituentText = constituent.join(QLatin1Char(' '));
    // Emptied first in case the rule is set again; patterns must match constituent place for
    // place, as headInx counts daughters from 0 in both.
    patterns.clear();
    patterns.reserve(size_t(constituent.size()));
    for (const QString& daughter : qAsConst(constituent))
        patterns.emplace_back(daughter);

    if (!hasHead()) {
        headInx = -1;
        line("getHeadInx could not find head in PSR ", psr);
        messages << QStringLiteral("Error in PSR: could not find head in PSR ") + psr;
        return;
    }
    line("getHeadInx found head ", headInx, " ", headText(), " in PSR ", psr);
    // "NP <- NP PP" comes here: the stem N picks the daughter NP, which is the mother again. The
    // rule keeps its daughters but is left without a head.
    if (headText() == PSRType) {
        line("getHeadInx found a constituent the same as the PSR name in PSR ", psr);
        messages << QStringLiteral("Error in PSR: daughter constituent ") + headText()
                + QStringLiteral(" is the same as the mother node name in PSR ") + psr;
        headInx = -1;
    }
}

int PSR::getHeadInx(const QStringList& PSRAry)
{
    QString text;
    const int head = headIndex(PSRAry, trace::on() ? &text : nullptr);
    trace::write(text);
    return head;
}

int PSR::headIndex(const QStringList& PSRAry, QString* trace)
{
    Lines line(trace);
    const QString mother = PSRAry.value(0);
    const int first = 2; // pieces before the daughters: mother and arrow

    line("getHeadInx of ", mother);

    // The match is exact: "VP <- V NP" gives 0, while "(V)" is passed over here. A miss falls
    // through to the tests below.
    if (mother.endsWith(QLatin1Char('P'))) {
        const QString stem = mother.left(mother.size() - 1);
        line("getHeadInx looking for ", stem);
        for (int i = first; i < PSRAry.size(); ++i) {
            if (PSRAry.at(i) == stem) {
                line("getHeadInx found head ", stem, " at index ", i);
                return i - first;
            }
        }
    } else if (mother == QLatin1String("S")) {
        line("getHeadInx looking for S");
        for (int i = first; i < PSRAry.size(); ++i) {
            if (PSRAry.at(i) == QLatin1String("VP")) {
                line("getHeadInx found head VP at index ", i);
                return i - first;
            }
        }
    }

    // Tried before the looser stem test, so "NP <- Nbar C" takes C, at 1, and not Nbar.
    line("getHeadInx looking for C");
    for (int i = first; i < PSRAry.size(); ++i) {
        if (PSRAry.at(i) == QLatin1String("C")) {
            line("getHeadInx found C at index ", i);
            return i - first;
        }
    }

    // The mother less its last character, whatever that is: "NP <- D Nbar" gives 1. A one-letter
    // mother has an empty stem.
    const QString stem = mother.left(mother.size() - 1);
    line("getHeadInx looking for constituent starting with ", stem);
    for (int i = first; i < PSRAry.size(); ++i) {
        // An empty stem takes the first daughter, empty or not.
        if (stem.isEmpty() || PSRAry.at(i).startsWith(stem)) {
            line("getHeadInx found head ", stem, " at index ", i);
            return i - first;
        }
    }

    line("getHeadInx looking for any other non-optional constituent not the same as name");
    for (int i = first; i < PSRAry.size(); ++i) {
        const QString& daughter = PSRAry.at(i);
        // Optional daughters begin with a bracket and cannot be the head: "NP <- (D) A" gives 1.
        if (!daughter.startsWith(QLatin1Char('(')) && daughter != mother) {
            line("getHeadInx Could not find head for phrase ", mother, " assuming ", daughter);
            return i - first;
        }
    }

    line("getHeadInx could not find head for phrase ", mother);
    // Reached when there are no daughters or each begins with a bracket; fill then reports the
    // rule.
    return -1;
}

QString PSR::getPSRString(bool rtl) const
{
    // The mother and arrow alone, with the outer blank on the side where the daughters go.
    return rtl ? QStringLiteral(" -> ") + PSRType : PSRType + QStringLiteral(" <- ");
}
