#pragma once

#include <QString>
#include <QStringList>

// Inputs shared by the engine's benchmarks and figures.
namespace engineinputs {

// The shipped English rules, as the rules pane's lines.
const QStringList& englishRules();

// The shipped English clauses, as the clause pane shows them.
const QStringList& englishClauses();

// The English rules followed by rules whose heads never occur in the clause.
QStringList grammarOfRules(int count);

// Clause pane text of "the big dog saw a cat" followed by "in the park with
// a hat" as often as needed, cut to `words` words.
QString parkClause(int words);

} // namespace engineinputs
