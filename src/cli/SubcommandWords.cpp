/*
 * Sorts a parsed command line into run, help or mistake. Help is looked at before the positional
 * words, so a stray word does not hide it.
 */
#include "cli/SubcommandWords.h"

#include <QCommandLineParser>

SubcommandWords readSubcommandWords(QCommandLineParser& parser, const QStringList& arguments,
    const QCommandLineOption* help, const QString& command, QString& error)
{
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return SubcommandWords::Mistake;
    }
    if (help && parser.isSet(*help))
        return SubcommandWords::Help;
    return positionalWordsFit(parser, command, error) ? SubcommandWords::Run
                                                      : SubcommandWords::Mistake;
}

bool positionalWordsFit(const QCommandLineParser& parser, const QString& command, QString& error)
{
    const QStringList positional = parser.positionalArguments();
    // value(0) is empty when no word was given, so a missing command is refused here as well.
    if (!command.isEmpty() && positional.value(0) != command) {
        error = QStringLiteral("the command is ") + command;
        return false;
    }
    // The first word is the command's own; the message names the second.
    if (positional.size() > 1) {
        error = QStringLiteral("unexpected argument \"") + positional.at(1) + QLatin1Char('"');
        return false;
    }
    return true;
}
