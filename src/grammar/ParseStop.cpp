/*
 * Reduces a finished parse to the limit that ended it and that limit's value, then words this for
 * display. Both texts are empty when no limit was reached.
 */
#include "grammar/ParseStop.h"

#include "grammar/ParseResult.h"

#include <QCoreApplication>

// Reads the parser's current fields, so call it before the parser runs again; without a limit the
// value stays 0.
ParseStop ParseStop::of(const Parser& parser)
{
    ParseStop stop;
    stop.limit = parser.limitReached;
    if (stop.limit == Parser::Limit::Steps)
        stop.limitValue = parser.stepLimit;
    else if (stop.limit == Parser::Limit::Levels)
        stop.limitValue = parser.levelLimit;
    return stop;
}

ParseStop ParseStop::of(const ParseResult& result)
{
    ParseStop stop;
    stop.limit = result.limit;
    stop.limitValue = result.limitValue;
    return stop;
}

QString ParseStop::shortText() const
{
    switch (limit) {
    case Parser::Limit::Steps:
        return QCoreApplication::translate("ParseStop", "stopped by the step limit");
    case Parser::Limit::Levels:
        return QCoreApplication::translate("ParseStop", "stopped by the level limit");
    case Parser::Limit::None:
        break;
    }
    return QString();
}

QString ParseStop::text() const
{
    switch (limit) {
    case Parser::Limit::Steps:
        // The number is filled in after translation, so a translation can place %1 freely:
        // levelLimit 30 gives "level limit of 30 levels".
        return QCoreApplication::translate("ParseStop", "stopped by the step limit of %1 steps")
            .arg(limitValue);
    case Parser::Limit::Levels:
        return QCoreApplication::translate("ParseStop", "stopped by the level limit of %1 levels")
            .arg(limitValue);
    case Parser::Limit::None:
        break;
    }
    return QString();
}
