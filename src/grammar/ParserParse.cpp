#include "grammar/Parser.h"

#include "grammar/ParserHost.h"
#include "grammar/Trace.h"

#include <algorithm>

void Parser::parse(int start, int nesting, ParserHost& mw)
{
    Q_UNUSED(nesting)
    // A negative start would make the scan read before the list.
    start = std::max(start, 0);
    nbrIterationsOverLoop = 0;
    limitReached = Limit::None;
    trace::Text() << u"\n------------------------\nParsing ...\n";
    bool bChanged = true;
    while (bChanged) {
        if (stepLimitReached(mw))
            return;
        ++nbrIterationsOverLoop;
        bChanged = false;
        if (!combineByHeads(start, bChanged, mw))
            return;
        attachForward(bChanged);
        attachBackward(bChanged);
        trace::Text() << u"\n-------------------------\nFinished combining phrases\n";
    }
    trace::Text() << u"\nFinished Parse\n**************************\n\n";
}

bool Parser::stepLimitReached(ParserHost& mw)
{
    if (nbrIterationsOverLoop <= maxIterations)
        return false;
    limitReached = Limit::Steps;
    mw.msg(QStringLiteral("Parser"), QStringLiteral("Error: Infinite loop"));
    return true;
}

bool Parser::combineByHeads(int start, bool& bChanged, ParserHost& mw)
{
    for (int i = start; i < int(constituent.size()); ++i) {
        if (stepLimitReached(mw))
            return false;
        ++nbrIterationsOverLoop;
        const QString& label = constituent[size_t(i)]->str;
        trace::Text() << u"Checking " << label << u" at " << i << u'\n';

        std::shared_ptr<PSR> rule;
        if (label == QLatin1String("C")) {
            // A conjunction needs a left neighbour to pick its rule.
            if (i == 0)
                break;
            const QString& previous = constituent[size_t(i - 1)]->str;
            const auto conj = std::find_if(conjPSRs.begin(), conjPSRs.end(),
                [&](const std::shared_ptr<PSR>& p) { return p->PSRType == previous; });
            if (conj != conjPSRs.end())
                rule = *conj;
        } else {
            const auto found = PSRWithHead.find(label);
            if (found != PSRWithHead.end())
                rule = found->second;
        }
        if (!rule || !rule->hasHead())
            continue;

        bool built = false;
        if (!tryHead(i, rule, bChanged, mw, built))
            return false;
        if (built)
            i = start;
    }
    return true;
}

namespace {

struct Attempt {
    bool found = true;
    QString addedFeatures;
};

// Compares one daughter with the label of `c`; returns whether it matched.
bool compareDaughter(const Pattern& pat, NODE& c, Attempt& attempt, bool before)
{
    const QString& label = c.str;
    for (const PatternAlternative& alt : pat.alternatives) {
        const bool truncates = alt.truncatesFor(label);
        const QString& compared = truncates ? alt.truncCompare : alt.fullCompare;
        const bool equal = compared == label;
        {
            trace::Text t;
            if (before && truncates)
                t << u"Truncating " << alt.text << u'\n';
            t << u"Comparing " << label << u" against " << compared << u'\n';
            if (equal && before)
                t << u"Equal (1)\n";
            else if (equal)
                t << u"Equal (2)\n";
            else if (pat.optional)
                t << u"Not equal but " << pat.text << u" optional\n";
            else
                t << u"Not equal\nMissing required constituent " << pat.text << u'\n';
        }
        if (equal) {
            c.replacement = alt.headReplacement;
            if (alt.hasPlusFeature) {
                if (!attempt.addedFeatures.isEmpty())
                    attempt.addedFeatures += QLatin1Char(',');
                attempt.addedFeatures += alt.addedFeatures;
            }
            attempt.found = true;
            return true;
        }
        if (!pat.optional)
            attempt.found = false;
    }
    return false;
}

// Past the end of the list, the daughter under examination alone decides.
void noNeighbour(const Pattern& pat, Attempt& attempt)
{
    if (pat.optional) {
        trace::Text() << u'\n';
    } else {
        trace::Text() << u"\nMissing required constituent " << pat.text << u'\n';
        attempt.found = false;
    }
}

void checking(const Pattern& pat, int d)
{
    trace::Text t;
    t << u"Checking ";
    if (pat.optional)
        t << u"optional ";
    t << d << u' ';
}

void comparingAgainst(const Pattern& pat, int index, const QString& label)
{
    trace::Text() << pat.text << u" comparing against " << index << u' ' << label << u'\n';
}

} // namespace

bool Parser::tryHead(
    int i, const std::shared_ptr<PSR>& rule, bool& bChanged, ParserHost& mw, bool& built)
{
    const PSR& p = *rule;
    const int h = p.headInx;
    const int daughters = int(p.patterns.size());
    trace::Text() << u"------------------------\nFound head " << constituent[size_t(i)]->str
                  << u" at constituent " << i << u" in PSR: " << p.PSRType << u" <- "
                  << p.constituentText << u'\n';

    Attempt attempt;
    int runFirst = i;
    int firstDaughter = h;
    trace::Text() << u"Searching before head\n";
    for (int d = h - 1; d >= 0 && attempt.found;) {
        const Pattern& pat = p.patterns[size_t(d)];
        checking(pat, d);
        if (runFirst == 0) {
            noNeighbour(pat, attempt);
            break;
        }
        NODE& c = *constituent[size_t(runFirst - 1)];
        comparingAgainst(pat, runFirst - 1, c.str);
        const bool matched = compareDaughter(pat, c, attempt, true);
        if (matched) {
            firstDaughter = d;
            --runFirst;
        }
        if (!(matched && pat.repeated))
            --d;
    }
    if (!attempt.found)
        return true;

    int runLast = i;
    int lastDaughter = h;
    if (i != int(constituent.size()) - 1) {
        trace::Text() << u"Searching after head\n";
        for (int d = h + 1; d < daughters && attempt.found;) {
            const Pattern& pat = p.patterns[size_t(d)];
            checking(pat, d);
            if (runLast + 1 >= int(constituent.size())) {
                noNeighbour(pat, attempt);
                break;
            }
            NODE& c = *constituent[size_t(runLast + 1)];
            comparingAgainst(pat, runLast + 1, c.str);
            const bool matched = compareDaughter(pat, c, attempt, false);
            if (matched) {
                lastDaughter = d;
                ++runLast;
            }
            if (!(matched && pat.repeated))
                ++d;
        }
    }
    if (!attempt.found) {
        trace::Text() << u"Not found\n";
        return true;
    }

    bChanged = true;
    const QString label = attempt.addedFeatures.isEmpty()
        ? p.PSRType
        : p.PSRType + QLatin1Char('[') + attempt.addedFeatures + QLatin1Char(']');
    trace::Text() << u"***** Found phrase: Combining from " << runFirst << u" to " << runLast
                  << u" into new node (" << attempt.addedFeatures << u") " << label << u" <-";

    auto phrase = std::make_unique<NODE>(1, nullptr, label);
    phrase->lastHandled = lastDaughter - (p.patterns[size_t(lastDaughter)].repeated ? 1 : 0);
    phrase->firstHandled = firstDaughter + (p.patterns[size_t(firstDaughter)].repeated ? 1 : 0);
    phrase->psr = rule;
    for (int k = runFirst; k <= runLast; ++k) {
        NODE& c = *constituent[size_t(k)];
        c.parent = phrase.get();
        if (!c.replacement.isEmpty())
            c.str = c.replacement;
        phrase->level = std::max(phrase->level, c.level + 1);
        if (phrase->level > maxLevels) {
            // The phrase is dropped, so the run stays top-level.
            for (int j = runFirst; j <= k; ++j)
                constituent[size_t(j)]->parent = nullptr;
            limitReached = Limit::Levels;
            mw.statusBarMsg(QStringLiteral("Error: Infinite loop. Exceeded maximum levels of ")
                + QString::number(maxLevels));
            return false;
        }
    }

    {
        trace::Text t;
        for (int k = runFirst; k <= runLast; ++k)
            t << u' ' << constituent[size_t(k)]->str;
        t << u'\n';
    }
    phrase->child.reserve(size_t(runLast - runFirst + 1));
    for (int k = runFirst; k <= runLast; ++k)
        phrase->child.push_back(std::move(constituent[size_t(k)]));
    constituent[size_t(runFirst)] = std::move(phrase);
    constituent.erase(constituent.begin() + runFirst + 1, constituent.begin() + runLast + 1);
    built = true;

    // The list goes straight into the trace; whether it holds an "@" is read
    // from what was just written there.
    trace::Text t;
    if (QString* out = t.buffer()) {
        const int from = out->size();
        appendOut(*out, constituent);
        const bool at = out->indexOf(QLatin1Char('@'), from) >= 0;
        if (at)
            t << u"\n+++++ contains @\n";
        else
            t << u"\n+++++ does not contain @\n";
    }
    return true;
}
