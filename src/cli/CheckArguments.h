#pragma once

#include "workbench/CheckCommand.h"

#include <QString>
#include <QStringList>

// What `quorvane check ...` asks for.
struct CheckArguments {
    enum Action { Check, Help, Usage } action = Usage;
    CheckParameters parameters;
    QString error; // for Usage
};

// `arguments` are the whole command line: the program, "check", options.
CheckArguments parseCheckArguments(const QStringList& arguments);
QString checkHelp();
