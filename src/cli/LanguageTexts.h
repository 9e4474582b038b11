#pragma once

#include "cli/CommandReport.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the commands that only read a language take from its files.
struct LanguageTexts {
    QString name;
    bool rtl = false;
    int currentClause = 0; // from 0, as the record keeps it
    QStringList ruleLines; // as the rules pane holds them
    QStringList clauses; // bracketed, as stored
    QStringList expected; // per clause its expected parse, or empty
};

// Reads the language `asked` (empty: the current one) of the folder `dir`
// (empty: the working directory) without writing anything. A folder, a
// language or a file that cannot be read is a line in `report`, with its
// exit status, and nothing is given.
std::optional<LanguageTexts> readLanguageTexts(
    const QString& dir, const QString& asked, CommandReport& report);
