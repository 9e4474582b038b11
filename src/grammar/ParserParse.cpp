#include "grammar/Parser.h"

#include "grammar/ParseObserver.h"
#include "grammar/ParseResult.h"
#include "grammar/Trace.h"

#include <algorithm>
#include <limits>

int Parser::stepLimitFor(int words)
{
    // Every phrase built sends the head scan back to the start, so the steps
    // of a parse grow with the square of its length: a clause that parses
    // took at most about words² / 2 of them in the grammars tried. A loop of
    // unary rules at the k-th word takes k steps for every level it adds;
    // from three quarters of the clause on, it runs into this limit before
    // the level limit.
    const long long steps = 3LL * words * words;
    return int(std::clamp<long long>(steps, maxIterations, std::numeric_limits<int>::max()));
}

int Parser::levelLimitFor(int words)
{
    // A phrase gains a level for every rule that builds over it, so a clause
    // that parses has far fewer levels than four per word.
    return std::max(maxLevels, 4 * words);
}

void Parser::parse(int start, int nesting, ParseResult& result)
{
    Q_UNUSED(nesting)
    // A negative start would make the scan read before the list.
    start = std::max(start, 0);
    nbrIterationsOverLoop = 0;
    limitReached = Limit::None;
    stepLimit = stepLimitFor(int(constituent.size()));
    levelLimit = levelLimitFor(int(constituent.size()));
    // Forms of the last parse are rewritten into the room they left.
    written.resize(constituent.size());
    for (WrittenForm& form : written) {
        form.valid = false;
        if (form.text.isNull())
            form.text = spareText();
    }
    // One Text for the whole parse: its pieces go straight into the batch.
    trace::Text t;
    t.add(u"\n------------------------\nParsing ...\n");
    if (observer)
        observer->parseStarted(constituent);
    bool bChanged = true;
    for (int repetition = 1; bChanged; ++repetition) {
        if (stepLimitReached(result))
            return;
        ++nbrIterationsOverLoop;
        bChanged = false;
        if (observer)
            observer->repetitionStarted(repetition);
        if (!combineByHeads(t, start, bChanged, result))
            return;
        attachForward(t, bChanged);
        attachBackward(t, bChanged);
        t.add(u"\n-------------------------\nFinished combining phrases\n");
    }
    t.add(u"\nFinished Parse\n**************************\n\n");
}

bool Parser::stepLimitReached(ParseResult& result)
{
    if (nbrIterationsOverLoop <= stepLimit)
        return false;
    limitReached = Limit::Steps;
    result.boxes << qMakePair(QStringLiteral("Parser"), QStringLiteral("Error: Infinite loop"));
    return true;
}

bool Parser::combineByHeads(trace::Text& t, int start, bool& bChanged, ParseResult& result)
{
    for (int i = start; i < int(constituent.size()); ++i) {
        if (stepLimitReached(result))
            return false;
        ++nbrIterationsOverLoop;
        const QString& label = constituent[size_t(i)]->str;
        t.add(u"Checking ", label, u" at ", i, u'\n');

        const HeadLookup& lookup = headRule(label);
        std::shared_ptr<PSR> rule;
        if (lookup.conjunction) {
            // A conjunction needs a left neighbour to pick its rule.
            if (i == 0) {
                if (observer)
                    observer->examined(i, label, nullptr, true);
                break;
            }
            const QString& previous = constituent[size_t(i - 1)]->str;
            const auto conj = std::find_if(conjPSRs.begin(), conjPSRs.end(),
                [&](const std::shared_ptr<PSR>& p) { return p->PSRType == previous; });
            if (conj != conjPSRs.end())
                rule = *conj;
        } else if (lookup.rule) {
            rule = *lookup.rule;
        }
        if (observer)
            observer->examined(i, label, rule && rule->hasHead() ? rule.get() : nullptr, false);
        if (!rule || !rule->hasHead())
            continue;

        bool built = false;
        if (!tryHead(t, i, rule, bChanged, result, built))
            return false;
        if (built)
            i = start;
    }
    return true;
}

namespace {

// A label's length and first three characters: most labels are told apart,
// and the short ones are told in full, without comparing their texts.
quint64 labelKey(const QString& label)
{
    const int n = label.size();
    const QChar* c = label.constData();
    quint64 key = quint64(std::min(n, 0xFFFF));
    switch (std::min(n, 3)) {
    case 3:
        key |= quint64(c[2].unicode()) << 48;
        Q_FALLTHROUGH();
    case 2:
        key |= quint64(c[1].unicode()) << 32;
        Q_FALLTHROUGH();
    case 1:
        key |= quint64(c[0].unicode()) << 16;
    }
    return key;
}

} // namespace

const Parser::HeadLookup& Parser::headRule(const QString& label)
{
    // The scan goes back to the start after every phrase built and looks the
    // same few labels up again.
    const quint64 key = labelKey(label);
    for (const HeadLookup& known : headLookups) {
        if (known.key == key && (label.size() <= 3 || known.label == label))
            return known;
    }
    HeadLookup lookup;
    lookup.key = key;
    if (label.size() > 3)
        lookup.label = label;
    lookup.conjunction = label.size() == 1 && label.at(0) == QLatin1Char('C');
    if (!lookup.conjunction) {
        const auto found = PSRWithHead.find(label);
        if (found != PSRWithHead.end())
            lookup.rule = &found->second;
    }
    // A clause of many different labels would make the list long to scan.
    if (headLookups.size() >= 32) {
        lookupBeyond = std::move(lookup);
        return lookupBeyond;
    }
    headLookups.push_back(std::move(lookup));
    return headLookups.back();
}

namespace {

struct Attempt {
    bool found = true;
    QString addedFeatures;
};

// Compares one daughter with the label of `c`; returns whether it matched.
bool compareDaughter(trace::Text& t, const Pattern& pat, NODE& c, Attempt& attempt, bool before)
{
    const QString& label = c.str;
    for (const PatternAlternative& alt : pat.alternatives) {
        const bool truncates = alt.truncatesFor(label);
        const bool equal = (truncates ? alt.truncCompare() : alt.fullCompare()) == label;
        if (before && truncates)
            t.add(u"Truncating ", alt.text, u'\n');
        t.add(u"Comparing ", label, u" against ",
            (truncates ? alt.truncCompare() : alt.fullCompare()), u'\n');
        if (!equal) {
            if (pat.optional)
                t.add(u"Not equal but ", pat.text, u" optional\n");
            else
                t.add(u"Not equal\nMissing required constituent ", pat.text, u'\n');
            if (!pat.optional)
                attempt.found = false;
            continue;
        }
        if (before)
            t.add(u"Equal (1)\n");
        else
            t.add(u"Equal (2)\n");
        c.replacement = alt.headReplacement();
        if (alt.hasPlusFeature) {
            if (!attempt.addedFeatures.isEmpty())
                attempt.addedFeatures += QLatin1Char(',');
            attempt.addedFeatures += alt.addedFeatures();
        }
        attempt.found = true;
        return true;
    }
    return false;
}

// "Checking [optional ]d ", before the daughter's comparison or where there
// is nothing to compare it with.
void checking(trace::Text& t, const Pattern& pat, int d)
{
    if (pat.optional)
        t.add(u"Checking optional ", d, u' ');
    else
        t.add(u"Checking ", d, u' ');
}

void checkingAlone(trace::Text& t, const Pattern& pat, int d)
{
    checking(t, pat, d);
    if (pat.optional)
        t.add(u'\n');
    else
        t.add(u"\nMissing required constituent ", pat.text, u'\n');
}

} // namespace

void Parser::writePhrase(int first, int last, const QString& label)
{
    // The phrase's form is made of the forms of its run, already written,
    // rather than by walking the subtrees again.
    bool known = trace::on();
    int length = 2 + label.size();
    for (int k = first; k <= last && known; ++k) {
        known = written[size_t(k)].valid;
        length += written[size_t(k)].text.size();
    }
    if (!known) {
        forget(first);
        return;
    }
    WrittenForm form;
    form.text = spareText();
    // Sized once and written in place: an append per piece checked the
    // room and the sharing of the text every time.
    form.text.resize(length);
    QChar* at = form.text.data();
    *at++ = QLatin1Char('(');
    at = trace::detail::copy(at, label);
    form.hasAt = label.contains(QLatin1Char('@'));
    for (int k = first; k <= last; ++k) {
        at = trace::detail::copy(at, written[size_t(k)].text);
        form.hasAt = form.hasAt || written[size_t(k)].hasAt;
    }
    *at = QLatin1Char(')');
    form.valid = true;
    std::swap(written[size_t(first)], form);
    keepRoom(std::move(form.text));
}

void Parser::keepRoom(QString&& text)
{
    // Only the room of short forms is kept: a long clause's phrases would
    // otherwise keep every level of its nesting.
    if (text.isDetached() && text.capacity() <= 512)
        spareTexts.push_back(std::move(text));
    else
        text = QString();
}

void Parser::dropForms(int first, int last)
{
    for (int k = first; k <= last; ++k)
        keepRoom(std::move(written[size_t(k)].text));
    written.erase(written.begin() + first, written.begin() + last + 1);
}

QString Parser::spareText()
{
    if (spareTexts.empty())
        return QString();
    QString text = std::move(spareTexts.back());
    spareTexts.pop_back();
    text.resize(0);
    return text;
}

bool Parser::tryHead(trace::Text& t, int i, const std::shared_ptr<PSR>& rule, bool& bChanged,
    ParseResult& result, bool& built)
{
    const PSR& p = *rule;
    const int h = p.headInx;
    const int daughters = int(p.patterns.size());
    t.add(u"------------------------\nFound head ", constituent[size_t(i)]->str,
        u" at constituent ", i, u" in PSR: ", p.PSRType, u" <- ", p.constituentText,
        u"\nSearching before head\n");

    Attempt attempt;
    int runFirst = i;
    int firstDaughter = h;
    int missing = -1; // the required daughter that failed the attempt
    for (int d = h - 1; d >= 0 && attempt.found;) {
        const Pattern& pat = p.patterns[size_t(d)];
        missing = d;
        if (runFirst == 0) {
            // The daughter under examination alone decides.
            checkingAlone(t, pat, d);
            attempt.found = pat.optional;
            break;
        }
        NODE& c = *constituent[size_t(runFirst - 1)];
        checking(t, pat, d);
        t.add(pat.text, u" comparing against ", runFirst - 1, u' ', c.str, u'\n');
        const bool matched = compareDaughter(t, pat, c, attempt, true);
        if (matched) {
            firstDaughter = d;
            --runFirst;
        }
        if (!(matched && pat.repeated))
            --d;
    }
    if (!attempt.found) {
        if (observer)
            observer->attemptFailed(i, p, missing, true,
                runFirst == 0 ? nullptr : &constituent[size_t(runFirst - 1)]->str);
        return true;
    }

    int runLast = i;
    int lastDaughter = h;
    if (i != int(constituent.size()) - 1) {
        t.add(u"Searching after head\n");
        for (int d = h + 1; d < daughters && attempt.found;) {
            const Pattern& pat = p.patterns[size_t(d)];
            missing = d;
            if (runLast + 1 >= int(constituent.size())) {
                checkingAlone(t, pat, d);
                attempt.found = pat.optional;
                break;
            }
            NODE& c = *constituent[size_t(runLast + 1)];
            checking(t, pat, d);
            t.add(pat.text, u" comparing against ", runLast + 1, u' ', c.str, u'\n');
            const bool matched = compareDaughter(t, pat, c, attempt, false);
            if (matched) {
                lastDaughter = d;
                ++runLast;
            }
            if (!(matched && pat.repeated))
                ++d;
        }
    }
    if (!attempt.found) {
        t.add(u"Not found\n");
        if (observer)
            observer->attemptFailed(i, p, missing, false,
                runLast + 1 >= int(constituent.size()) ? nullptr
                                                       : &constituent[size_t(runLast + 1)]->str);
        return true;
    }

    bChanged = true;
    const QString label = attempt.addedFeatures.isEmpty()
        ? p.PSRType
        : p.PSRType + QLatin1Char('[') + attempt.addedFeatures + QLatin1Char(']');
    t.add(u"***** Found phrase: Combining from ", runFirst, u" to ", runLast, u" into new node (",
        attempt.addedFeatures, u") ", label, u" <-");

    auto phrase = std::make_unique<NODE>(1, nullptr, label);
    phrase->lastHandled = lastDaughter - (p.patterns[size_t(lastDaughter)].repeated ? 1 : 0);
    phrase->firstHandled = firstDaughter + (p.patterns[size_t(firstDaughter)].repeated ? 1 : 0);
    phrase->psr = rule;
    for (int k = runFirst; k <= runLast; ++k) {
        NODE& c = *constituent[size_t(k)];
        c.parent = phrase.get();
        if (!c.replacement.isEmpty()) {
            WrittenForm& form = written[size_t(k)];
            if (form.valid) {
                // Only the label changes: the rest of the form keeps its "@".
                const bool labelHadAt = c.str.contains(QLatin1Char('@'));
                form.text.replace(1, c.str.size(), c.replacement);
                if (labelHadAt)
                    form.hasAt = form.text.contains(QLatin1Char('@'));
                else
                    form.hasAt = form.hasAt || c.replacement.contains(QLatin1Char('@'));
            }
            c.str = c.replacement;
        }
        phrase->level = std::max(phrase->level, c.level + 1);
        if (phrase->level > levelLimit) {
            // The phrase is dropped, so the run stays top-level.
            for (int j = runFirst; j <= k; ++j)
                constituent[size_t(j)]->parent = nullptr;
            limitReached = Limit::Levels;
            result.clauseMessages << (QStringLiteral(
                                          "Error: Infinite loop. Exceeded maximum levels of ")
                + QString::number(levelLimit));
            return false;
        }
    }

    for (int k = runFirst; k <= runLast; ++k)
        t.add(u' ', constituent[size_t(k)]->str);
    t.add(u'\n');
    if (observer)
        observer->joining(p, constituent, runFirst, runLast, label);
    writePhrase(runFirst, runLast, label);
    phrase->child.reserve(size_t(runLast - runFirst + 1));
    for (int k = runFirst; k <= runLast; ++k)
        phrase->child.push_back(std::move(constituent[size_t(k)]));
    constituent[size_t(runFirst)] = std::move(phrase);
    constituent.erase(constituent.begin() + runFirst + 1, constituent.begin() + runLast + 1);
    dropForms(runFirst + 1, runLast);
    built = true;
    if (observer)
        observer->changed(constituent);

    if (printList(t))
        t.add(u"+++++ contains @\n");
    else
        t.add(u"+++++ does not contain @\n");
    return true;
}
