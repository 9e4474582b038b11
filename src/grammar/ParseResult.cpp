#include "grammar/ParseResult.h"

#include "grammar/ClauseNotation.h"
#include "grammar/Trace.h"

namespace {

// Traces longer than this are given room of their own each time rather than
// kept between rebuilds: a long clause's would hold megabytes.
const int keptTraceRoom = 1 << 18;

} // namespace

QString Parser::roomOf(QString& last)
{
    // Its result is gone once `last` is the only one holding the text: the
    // room is taken back for the next trace.
    if (!last.isDetached()) {
        last = QString();
        return QString();
    }
    QString room = std::move(last);
    last = QString();
    room.resize(0);
    return room;
}

void Parser::keepRoomOf(QString& last, const QString& trace)
{
    last = trace.capacity() <= keptTraceRoom ? trace : QString();
}

ParseResult Parser::parse(
    const QStringList& PSRs, const QString& clausePaneText, bool rtl, int spacerPixels)
{
    ParseResult result;
    result.ruleLines = PSRs;
    result.clausePaneText = clausePaneText;
    result.rtl = rtl;
    result.spacer = spacerPixels;
    result.traced = trace::on();

    // Rule half.
    {
        result.ruleTrace = roomOf(lastRuleTrace);
        trace::Record record(result.ruleTrace, ruleTraceRoom);
        spacer = spacerPixels;
        trace::Text().add(u"\n\n--------- DoBuild ---------\n");
        clearErrors();
        constituent = NodeList();
        readRules(PSRs, rtl, result);
    }
    result.ruleErrors = PSRErrors;
    result.ruleLineErrors = ruleLineErrors;
    result.rulesStoppedAt = rulesStoppedAt;

    // Clause half.
    {
        result.clauseTrace = roomOf(lastClauseTrace);
        trace::Record record(result.clauseTrace, clauseTraceRoom);
        readClause(fromTabbedText(clausePaneText));
        parse(0, 0, result);
        // The trace wrote every top-level constituent after its last change:
        // joined, those forms are the list, and the subtrees need no walk.
        bool known = written.size() == constituent.size();
        int length = 0;
        for (size_t i = 0; known && i < written.size(); ++i) {
            known = written[i].valid;
            length += written[i].text.size();
        }
        if (known) {
            result.bracketedParse.reserve(length);
            for (const WrittenForm& form : written)
                result.bracketedParse += form.text;
        } else {
            result.bracketedParse = buildOut(constituent);
        }
        trace::Text().add(u"-------------------------\n", result.bracketedParse, u'\n');
    }
    // The next rebuild's trace is most often this one's again, a keystroke on.
    if (result.traced) {
        ruleTraceRoom = result.ruleTrace.size() + result.ruleTrace.size() / 8;
        clauseTraceRoom = result.clauseTrace.size() + result.clauseTrace.size() / 8;
        keepRoomOf(lastRuleTrace, result.ruleTrace);
        keepRoomOf(lastClauseTrace, result.clauseTrace);
    }
    result.limit = limitReached;
    if (limitReached == Limit::Steps)
        result.limitValue = stepLimit;
    else if (limitReached == Limit::Levels)
        result.limitValue = levelLimit;
    result.steps = nbrIterationsOverLoop;
    result.pieces = int(constituent.size());
    result.constituents = &constituent;
    return result;
}

QString clausePaneTextFor(const QString& bracketedClause, bool rtl)
{
    trace::Silence silence;
    return toTabbedText(bracketedClause, rtl, {});
}
