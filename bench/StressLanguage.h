#pragma once

#include <QString>
#include <QStringList>

// The generated stress language. bench/stress/ holds the files these
// functions wrote (quorvane_bench --write-stress bench/stress); the growth
// series calls them directly for other sizes.
namespace stress {

// Five rules per family, every head distinct: 40 families give 200 rules.
QStringList rules(int families);

// A sentence-like run of ten words per family, cycling through the families
// of a 40-family grammar.
QString parsingClause(int words);

// Every word builds a phrase of its own and each build sends the head scan
// back to the start, so the steps grow with the square of the length: 60
// words take about 1800 steps.
QString loopingClause(int words);

// Rule file text (CRLF line ends) and clause file bytes as the program writes them.
QByteArray ruleFileBytes(const QStringList& rules);
QByteArray clauseFileBytes(const QStringList& clauses);

// Settings naming one language "Stress" at the given clause.
QByteArray settingsBytes(int currentClause);

// Writes StressPSRs.txt, StressClauses.txt and Quorvane.opt into `folder`.
bool writeFiles(const QString& folder);

} // namespace stress
