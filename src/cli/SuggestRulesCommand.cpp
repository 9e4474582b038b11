/*
 * Reads the options of "suggest-rules" and prints the rule changes that a language's expected
 * parses call for. The argument reading fills the parameters, and the run loads the language's
 * texts, hands them to suggestRules and puts its report in the output. The run has no failure of
 * its own: a non-zero exit status can come only from loading the texts.
 */
#include "cli/SuggestRulesCommand.h"

#include "cli/LanguageTexts.h"
#include "cli/SubcommandWords.h"
#include "workbench/RuleSuggestions.h"

#include <QCommandLineParser>

namespace {

struct Options {
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and exit.") };
    QCommandLineOption language { QStringLiteral("language"),
        QStringLiteral("The language (default: the current one)."), QStringLiteral("name") };
    QCommandLineOption rules { QStringLiteral("rules"),
        QStringLiteral("After the report, the whole rule file as it would be with the changes.") };
    QCommandLineOption dir { QStringLiteral("dir"),
        QStringLiteral("Read the settings, rule, clause and expected files from this folder "
                       "(default: the current one)."),
        QStringLiteral("folder") };
};

// Both the argument reading and the help go through here, so an option added to this list is
// accepted and documented together. It also has to be a member of Options, where its value is
// looked up.
void makeParser(QCommandLineParser& parser, const Options& o)
{
    // With this mode -rules is the option --rules and not a row of single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Reads the local trees of a language's expected parses and tells, for each mother the "
        "rules\ndo not allow them for, the one rule that would: daughters some trees leave out "
        "optional,\none that comes twice in a row repeated, two in the same place alternatives."));
    parser.addPositionalArgument(QStringLiteral("suggest-rules"),
        QStringLiteral("Suggest rules from the expected parses."),
        QStringLiteral("suggest-rules [options]"));
    parser.addOptions({ o.help, o.language, o.rules, o.dir });
}

} // namespace

SuggestRulesArguments parseSuggestRulesArguments(const QStringList& arguments)
{
    SuggestRulesArguments result;
    QCommandLineParser parser;
    const Options o;
    makeParser(parser, o);
    // A mistake leaves the action at Usage with the error filled in. The command word is not
    // compared, as the name passed is empty, but a word after it is refused.
    switch (readSubcommandWords(parser, arguments, &o.help, QString(), result.error)) {
    case SubcommandWords::Mistake:
        return result;
    case SubcommandWords::Help:
        result.action = SuggestRulesArguments::Help;
        return result;
    case SubcommandWords::Run:
        break;
    }
    // Options left out give empty strings, which stand for the current language and the current
    // folder, so nothing needs checking here.
    result.parameters.language = parser.value(o.language);
    result.parameters.dir = parser.value(o.dir);
    result.parameters.printRules = parser.isSet(o.rules);
    result.action = SuggestRulesArguments::Suggest;
    return result;
}

QString suggestRulesHelp()
{
    QCommandLineParser parser;
    const Options o;
    makeParser(parser, o);
    return parser.helpText()
        + QStringLiteral(
            "\nEach change names the rule line it replaces (or \"new\") and the clauses it\n"
            "alone makes give their expected parse. A merged rule the rule reading could not\n"
            "use (no head, or a head another rule has: one rule per head) is not suggested;\n"
            "its trees are listed with the reason. The last line counts the expected trees\n"
            "the suggested rules allow and those the program's parser then gives. Nothing\n"
            "is written.\n"
            "\nExit status: 0 when the report was made; 1 when the folder or the language\n"
            "cannot be read; 2 for a mistake in the arguments.\n");
}

CommandReport runSuggestRules(const SuggestRulesParameters& p)
{
    CommandReport report;
    // On failure the report already holds the error lines and the exit status, so it is returned
    // as it stands. On success it may still hold warnings about the expected parses, which go out
    // beside the suggestions.
    const std::optional<LanguageTexts> language = readLanguageTexts(p.dir, p.language, report);
    if (!language)
        return report;
    const RuleSuggestions suggestions
        = suggestRules(language->ruleLines, language->rtl, language->clauses, language->expected);
    report.output = suggestions.report();
    // The rule lines were split at newlines when read, so joining them the same way gives back a
    // whole file. The leading newline ends or spaces off the report before it.
    if (p.printRules)
        report.output += QLatin1Char('\n') + suggestions.ruleLines.join(QLatin1Char('\n'))
            + QLatin1Char('\n');
    return report;
}
