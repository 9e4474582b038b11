#pragma once

#include "export/DiagramFigure.h"
#include "export/ExportOptions.h"
#include "grammar/ParseResult.h"

#include <QString>
#include <QStringList>

// The smallest text a printed figure can be read at.
constexpr double smallestReadablePt = 6.0;

// What is wrong with a clause that still draws: rules in error, a parse
// stopped at a limit, a parse left in pieces. Empty when nothing is.
// `ruleLines` are the lines the run read, to name the first line in error.
QString parseWarning(const ParseResult& run, const QStringList& ruleLines);

// The fitting's text size when the options shrink the figure's text under
// smallestReadablePt; empty when they do not.
QString smallTextWarning(const DiagramFigure& figure, const ExportOptions& options);
