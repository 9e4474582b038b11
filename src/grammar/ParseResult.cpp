#include "grammar/ParseResult.h"

#include "grammar/ClauseNotation.h"
#include "grammar/Trace.h"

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
        trace::Record record(result.ruleTrace, ruleTraceRoom);
        spacer = spacerPixels;
        PSRWithHead = {};
        conjPSRs = {};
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
        trace::Record record(result.clauseTrace, clauseTraceRoom);
        readClause(fromTabbedText(clausePaneText));
        parse(0, 0, result);
        result.bracketedParse = buildOut(constituent);
        trace::Text().add(u"-------------------------\n", result.bracketedParse, u'\n');
    }
    // The next rebuild's trace is most often this one's again, a keystroke on.
    if (result.traced) {
        ruleTraceRoom = result.ruleTrace.size() + result.ruleTrace.size() / 8;
        clauseTraceRoom = result.clauseTrace.size() + result.clauseTrace.size() / 8;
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
