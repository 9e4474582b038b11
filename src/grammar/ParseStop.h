#pragma once

#include "grammar/Parser.h"

#include <QString>

struct ParseResult;

// Which limit, if any, ended a parse, and the limit in force then.
struct ParseStop {
    Parser::Limit limit = Parser::Limit::None;
    int limitValue = 0;

    static ParseStop of(const Parser& parser);
    static ParseStop of(const ParseResult& result);

    // "stopped by the step limit", "stopped by the level limit"; empty for none.
    QString shortText() const;
    // The short text with the limit's value: "stopped by the step limit of
    // 7803 steps".
    QString text() const;
};
