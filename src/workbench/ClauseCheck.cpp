/*
 * Parses one stored clause with a parser the caller lends and sorts the outcome into a single
 * status, which is then worded for people, for machine-readable output or as totals over many
 * clauses. checkClause turns the bracketed clause into pane text, runs the parser on it and fills
 * a ClauseCheck. The status texts, the verdict and the counts work from that struct, so they need
 * no parser and can be asked later.
 */
#include "workbench/ClauseCheck.h"

#include "grammar/ClauseNotation.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QCoreApplication>

namespace {

QStringList wordsOfPane(const QString& parsed)
{
    QStringList words;
    if (!parsed.isEmpty()) {
        for (const QString& item : clauseItems(parsed))
            words << readClauseItem(item).word;
    }
    return words;
}

} // namespace

// Takes the same route through the pane text as checkClause, so for the same clause and direction
// this list, joined by blanks, equals ClauseCheck::words.
QStringList clauseWords(const QString& bracketedClause, bool rtl)
{
    return wordsOfPane(fromTabbedText(clausePaneTextFor(bracketedClause, rtl)));
}

ClauseCheck checkClause(
    Parser& parser, const QStringList& ruleLines, bool rtl, const QString& bracketedClause)
{
    const QString pane = clausePaneTextFor(bracketedClause, rtl);
    // Stays in scope until the function returns, so it spans the lackingDaughters call as well as
    // the parse.
    trace::Silence silence;
    const ParseResult run = parser.parse(ruleLines, pane, rtl);

    ClauseCheck check;
    check.parse = run.bracketedParse;
    check.pieces = run.pieces;
    // The words the driver reads: the pane's clause, not the stored one,
    // which may hold a piece the pane cannot show.
    const QString parsed = fromTabbedText(pane);
    check.words = wordsOfPane(parsed).join(QLatin1Char(' '));

    // The first test that holds wins, so the order matters. An empty clause under faulty rules
    // counts as RulesInError, and a parse stopped at a limit is reported as such even if one piece
    // was left. Pieces takes whatever remains.
    if (!run.ruleErrors.isEmpty())
        check.status = ClauseStatus::RulesInError;
    else if (parsed.isEmpty())
        check.status = ClauseStatus::NoWords;
    else if (run.limit == Parser::Limit::Steps)
        check.status = ClauseStatus::StepLimit;
    else if (run.limit == Parser::Limit::Levels)
        check.status = ClauseStatus::LevelLimit;
    else if (run.pieces == 1)
        check.status = ClauseStatus::Complete;
    else
        check.status = ClauseStatus::Pieces;
    // lackingDaughters gets only the parser, so it depends on what the parse above left there; it
    // has to run before the parser takes another clause.
    if (check.status == ClauseStatus::Complete)
        check.lacking = lackingDaughters(parser);
    return check;
}

QString statusText(const ClauseCheck& check)
{
    switch (check.status) {
    case ClauseStatus::Complete: {
        if (check.lacking.isEmpty())
            return QCoreApplication::translate("ClauseCheck", "complete");
        if (check.lacking.size() == 1)
            return QCoreApplication::translate("ClauseCheck", "complete, but %1")
                .arg(lackingText(check.lacking.first()));
        // The first phrase is spelled out and the rest only counted: with three lacking, more is
        // 2. translate fills in %n from that number and leaves %1 for arg.
        const int more = int(check.lacking.size()) - 1;
        return QCoreApplication::translate(
            "ClauseCheck", "complete, but %1 (and %n more)", nullptr, more)
            .arg(lackingText(check.lacking.first()));
    }
    case ClauseStatus::Pieces:
        return QCoreApplication::translate("ClauseCheck", "in %1 pieces").arg(check.pieces);
    case ClauseStatus::StepLimit:
        return QCoreApplication::translate("ClauseCheck", "step limit reached");
    case ClauseStatus::LevelLimit:
        return QCoreApplication::translate("ClauseCheck", "level limit reached");
    case ClauseStatus::RulesInError:
        return QCoreApplication::translate("ClauseCheck", "rules in error");
    case ClauseStatus::NoWords:
        return QCoreApplication::translate("ClauseCheck", "no words");
    }
    return QString();
}

// These keys bypass translate, unlike statusText, so they stay the same in every interface
// language.
QString statusKey(ClauseStatus status)
{
    switch (status) {
    case ClauseStatus::Complete:
        return QStringLiteral("complete");
    case ClauseStatus::Pieces:
        return QStringLiteral("pieces");
    case ClauseStatus::StepLimit:
        return QStringLiteral("step-limit");
    case ClauseStatus::LevelLimit:
        return QStringLiteral("level-limit");
    case ClauseStatus::RulesInError:
        return QStringLiteral("rules-in-error");
    case ClauseStatus::NoWords:
        return QStringLiteral("no-words");
    }
    return QString();
}

// Where an expected parse is set, the status plays no part: a clause in pieces is good if that is
// the parse expected, and a complete one that differs is not. Lacking daughters do not count
// against a clause either way.
bool isGood(const ClauseCheck& check, const QString& expected)
{
    if (!expected.isEmpty())
        return check.parse == expected;
    return check.status == ClauseStatus::Complete;
}

// Each check raises one status count and, if an expected parse is set, also matching or differing.
// The two groups therefore overlap and must not be added together. pending is left alone here.
void StatusCounts::add(const ClauseCheck& check, const QString& expected)
{
    switch (check.status) {
    case ClauseStatus::Complete:
        ++complete;
        break;
    case ClauseStatus::Pieces:
        ++pieces;
        break;
    case ClauseStatus::StepLimit:
        ++stepLimit;
        break;
    case ClauseStatus::LevelLimit:
        ++levelLimit;
        break;
    case ClauseStatus::RulesInError:
        ++rulesInError;
        break;
    case ClauseStatus::NoWords:
        ++noWords;
        break;
    }
    if (!expected.isEmpty()) {
        if (check.parse == expected)
            ++matching;
        else
            ++differing;
    }
}

QString statusCountsText(const StatusCounts& c)
{
    QStringList parts { QCoreApplication::translate("ClauseCheck", "%1 complete").arg(c.complete) };
    // Takes the text already translated, with its %1 still open, and drops it when the count is
    // zero. Three clauses at the step limit and nothing else give "0 complete, 3 step limit
    // reached".
    auto part = [&](int n, const QString& what) {
        if (n > 0)
            parts << what.arg(n);
    };
    part(c.pieces, QCoreApplication::translate("ClauseCheck", "%1 in pieces"));
    part(c.stepLimit, QCoreApplication::translate("ClauseCheck", "%1 step limit reached"));
    part(c.levelLimit, QCoreApplication::translate("ClauseCheck", "%1 level limit reached"));
    part(c.rulesInError, QCoreApplication::translate("ClauseCheck", "%1 rules in error"));
    part(c.noWords, QCoreApplication::translate("ClauseCheck", "%1 without words"));
    return parts.join(QCoreApplication::translate("ClauseCheck", ", "));
}

QString expectationCountsText(const StatusCounts& c)
{
    if (c.matching + c.differing == 0)
        return QString();
    return QCoreApplication::translate("ClauseCheck", "expected parses: %1 match, %2 differ")
        .arg(c.matching)
        .arg(c.differing);
}
