#pragma once

#include "grammar/Parser.h"

#include <QString>
#include <QStringList>

// What hovering a rule line in error says: the error in a sentence and,
// where it applies, what to write instead. `lines` are the rules pane's
// lines the error was found in; `rtl` the language's direction.
QString ruleLineHelp(const RuleLineError& error, const QStringList& lines, bool rtl);
