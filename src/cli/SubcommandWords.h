#pragma once

#include <QString>
#include <QStringList>

class QCommandLineOption;
class QCommandLineParser;

// What every subcommand's words come to before its own options are read.
enum class SubcommandWords { Run, Help, Mistake };

// Parses `arguments` (the whole command line: the program, the command, its
// options) with the options `parser` holds. Help, when `help` is given and
// set, wins over anything else; the one positional word taken is the
// command's own (checked when `command` is not empty). A mistake is said in
// `error`.
SubcommandWords readSubcommandWords(QCommandLineParser& parser, const QStringList& arguments,
    const QCommandLineOption* help, const QString& command, QString& error);

// The positional words of a command line `parser` has parsed: the command's
// own (checked when `command` is not empty) and no other.
bool positionalWordsFit(const QCommandLineParser& parser, const QString& command, QString& error);
