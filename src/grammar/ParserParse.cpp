#include "grammar/Parser.h"

#include "grammar/ParserHost.h"

#include <algorithm>

namespace {

QString num(int n)
{
    return QString::number(n);
}

} // namespace

void Parser::parse(int start, int nesting, ParserHost& mw)
{
    Q_UNUSED(nesting)
    // A negative start would make the scan read before the list.
    start = std::max(start, 0);
    nbrIterationsOverLoop = 0;
    limitReached = Limit::None;
    debugParse(QStringLiteral("\n------------------------\nParsing ...\n"));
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
        debugParse(QStringLiteral("\n-------------------------\nFinished combining phrases\n"));
    }
    debugParse(QStringLiteral("\nFinished Parse\n**************************\n\n"));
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
        const QString label = constituent[size_t(i)]->str;
        debugParse(QStringLiteral("Checking ") + label + QStringLiteral(" at ") + num(i)
            + QLatin1Char('\n'));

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
    const QString label = c.str;
    for (const PatternAlternative& alt : pat.alternatives) {
        if (before && alt.truncatesFor(label))
            Parser::debugParse(QStringLiteral("Truncating ") + alt.text + QLatin1Char('\n'));
        const QString& compared = alt.compareTextFor(label);
        Parser::debugParse(QStringLiteral("Comparing ") + label + QStringLiteral(" against ")
            + compared + QLatin1Char('\n'));
        if (compared == label) {
            c.replacement = alt.headReplacement;
            Parser::debugParse(
                before ? QStringLiteral("Equal (1)\n") : QStringLiteral("Equal (2)\n"));
            if (alt.hasPlusFeature) {
                if (!attempt.addedFeatures.isEmpty())
                    attempt.addedFeatures += QLatin1Char(',');
                attempt.addedFeatures += alt.addedFeatures;
            }
            attempt.found = true;
            return true;
        }
        Parser::debugParse(QStringLiteral("Not equal")
            + (pat.optional ? QStringLiteral(" but ") + pat.text + QStringLiteral(" optional")
                            : QString())
            + QLatin1Char('\n'));
        if (!pat.optional) {
            Parser::debugParse(
                QStringLiteral("Missing required constituent ") + pat.text + QLatin1Char('\n'));
            attempt.found = false;
        }
    }
    return false;
}

// Past the end of the list, the daughter under examination alone decides.
void noNeighbour(const Pattern& pat, Attempt& attempt)
{
    if (pat.optional) {
        Parser::debugParse(QStringLiteral("\n"));
    } else {
        Parser::debugParse(
            QStringLiteral("\nMissing required constituent ") + pat.text + QLatin1Char('\n'));
        attempt.found = false;
    }
}

QString checking(const Pattern& pat, int d)
{
    return QStringLiteral("Checking ") + (pat.optional ? QStringLiteral("optional ") : QString())
        + num(d) + QLatin1Char(' ');
}

QString comparingAgainst(const Pattern& pat, int index, const QString& label)
{
    return pat.text + QStringLiteral(" comparing against ") + num(index) + QLatin1Char(' ') + label
        + QLatin1Char('\n');
}

} // namespace

bool Parser::tryHead(
    int i, const std::shared_ptr<PSR>& rule, bool& bChanged, ParserHost& mw, bool& built)
{
    const PSR& p = *rule;
    const int h = p.headInx;
    const int daughters = int(p.patterns.size());
    debugParse(QStringLiteral("------------------------\n"));
    debugParse(QStringLiteral("Found head ") + constituent[size_t(i)]->str
        + QStringLiteral(" at constituent ") + num(i) + QStringLiteral(" in PSR: ") + p.PSRType
        + QStringLiteral(" <- ") + join(QStringLiteral(" "), p.constituent) + QLatin1Char('\n'));

    Attempt attempt;
    int runFirst = i;
    int firstDaughter = h;
    debugParse(QStringLiteral("Searching before head\n"));
    for (int d = h - 1; d >= 0 && attempt.found;) {
        const Pattern& pat = p.patterns[size_t(d)];
        debugParse(checking(pat, d));
        if (runFirst == 0) {
            noNeighbour(pat, attempt);
            break;
        }
        NODE& c = *constituent[size_t(runFirst - 1)];
        debugParse(comparingAgainst(pat, runFirst - 1, c.str));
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
        debugParse(QStringLiteral("Searching after head\n"));
        for (int d = h + 1; d < daughters && attempt.found;) {
            const Pattern& pat = p.patterns[size_t(d)];
            debugParse(checking(pat, d));
            if (runLast + 1 >= int(constituent.size())) {
                noNeighbour(pat, attempt);
                break;
            }
            NODE& c = *constituent[size_t(runLast + 1)];
            debugParse(comparingAgainst(pat, runLast + 1, c.str));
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
        debugParse(QStringLiteral("Not found\n"));
        return true;
    }

    debugParse(QStringLiteral("***** Found phrase: Combining from ") + num(runFirst)
        + QStringLiteral(" to ") + num(runLast) + QStringLiteral(" into new node (")
        + attempt.addedFeatures + QStringLiteral(") "));
    bChanged = true;
    const QString label = attempt.addedFeatures.isEmpty()
        ? p.PSRType
        : p.PSRType + QLatin1Char('[') + attempt.addedFeatures + QLatin1Char(']');
    debugParse(label + QStringLiteral(" <-"));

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
                + num(maxLevels));
            return false;
        }
    }

    QString children;
    for (int k = runFirst; k <= runLast; ++k) {
        children += QLatin1Char(' ') + constituent[size_t(k)]->str;
        phrase->child.push_back(std::move(constituent[size_t(k)]));
    }
    debugParse(children + QLatin1Char('\n'));
    constituent[size_t(runFirst)] = std::move(phrase);
    constituent.erase(constituent.begin() + runFirst + 1, constituent.begin() + runLast + 1);
    built = true;

    const QString out = buildOut(constituent);
    debugParse(out + QLatin1Char('\n'));
    debugParse(QStringLiteral("+++++ ")
        + (out.contains(QLatin1Char('@')) ? QStringLiteral("contains @")
                                          : QStringLiteral("does not contain @"))
        + QLatin1Char('\n'));
    return true;
}
