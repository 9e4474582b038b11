/*
 * Runs a parse with no window by giving the parser a host that hands it the clause text and
 * spacer, and writes messages, boxes and output text straight into the result. What the parser
 * holds in its own fields is copied over once the run has ended.
 */
#include "grammar/ParseRun.h"

#include "grammar/ClauseNotation.h"
#include "grammar/ParserHost.h"
#include "grammar/Trace.h"

namespace {

class RecordingRun : public ParserHost {
public:
    RecordingRun(ParseRun& run, const QString& clause, int spacerPixels)
        : run(run)
        , clause(clause)
        , spacerPixels(spacerPixels)
    {
    }

    int spacer() const override { return spacerPixels; }
    QString clausePaneText() const override { return clause; }
    void statusBarMsg(const QString& text) override { run.statusMessages << text; }
    void msg(const QString& title, const QString& text) override
    {
        run.boxes << qMakePair(title, text);
    }
    void rehighlightRules() override { }
    void setOutputPaneText(const QString& text) override { run.bracketedParse = text; }
    void buildTreeFromParsed() override { }

private:
    // Both references are borrowed from runParse, so the host must not outlive that call.
    ParseRun& run;
    const QString& clause;
    int spacerPixels;
};

} // namespace

ParseRun runParse(Parser& parser, const QStringList& ruleLines, bool rtl,
    const QString& clausePaneText, int spacer)
{
    // Held until the function returns, so the silence covers the whole of DoParse.
    trace::Silence silence;
    ParseRun run;
    RecordingRun host(run, clausePaneText, spacer);
    parser.DoParse(ruleLines, rtl, host);
    // These fields describe the parser's last parse, so they are read only after DoParse.
    run.ruleErrors = parser.PSRErrors;
    run.rulesStoppedAt = parser.rulesStoppedAt;
    run.limit = parser.limitReached;
    run.steps = parser.nbrIterationsOverLoop;
    run.pieces = int(parser.constituent.size());
    return run;
}

QString clausePaneTextFor(const QString& bracketedClause, bool rtl)
{
    trace::Silence silence;
    return toTabbedText(bracketedClause, rtl, {});
}
