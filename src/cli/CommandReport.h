#pragma once

#include <QString>
#include <QStringList>

// What a subcommand did, for the caller to print: nothing is printed by the
// subcommands themselves, so they can be run and looked at in a test.
struct CommandReport {
    int exitStatus = 0;
    QString output; // for standard output
    QStringList errors; // one line each, for standard error
};
