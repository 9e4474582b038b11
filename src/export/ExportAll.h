#pragma once

#include "export/ExportOptions.h"
#include "tree/DiagramPainter.h"

#include <QString>
#include <QStringList>

#include <functional>

// One language as stored: what every clause of it is parsed and drawn with.
struct LanguageExport {
    QString language;
    QStringList ruleLines; // the rules pane's lines
    QStringList clauses; // bracketed, in file order
    DiagramStyle style; // its rtl is the language's direction
    QStringList marks; // each clause's marks line; none to leave marks out
    QStringList glosses; // each clause's glosses line; none to leave glosses out
};

struct ExportAllReport {
    QStringList files; // written, in clause order
    QStringList problems; // one line per clause that was not written
    bool cancelled = false;
};

// Parses each clause with a parser of its own and writes one file per
// clause into `folder`, named by exportFileName. `progress` is told how many
// clauses are done before each one and after the last; when it returns false
// nothing more is written.
ExportAllReport exportAllClauses(const LanguageExport& language, const ExportOptions& options,
    const QString& folder, const std::function<bool(int done, int total)>& progress = {});
