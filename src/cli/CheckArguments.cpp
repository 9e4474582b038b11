/*
 * Turns the command line of the check subcommand into CheckParameters, or into a request for help
 * or an error text. One set of options serves both the reading and the help text, so the two
 * cannot list different ones. The reading starts from a result whose action is Usage and changes
 * that only for help or once each value has passed, so an early return with an error text already
 * counts as a mistake in the arguments.
 */
#include "cli/CheckArguments.h"

#include "cli/SubcommandWords.h"

#include <QCommandLineParser>

namespace {

// The same objects declare an option to the parser and look it up afterwards, so each name is
// spelled once. An option with a value name as its last string takes a value; the others are
// switches.
struct Options {
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and exit.") };
    QCommandLineOption language { QStringLiteral("language"),
        QStringLiteral("The language to check (default: the current one)."),
        QStringLiteral("name") };
    QCommandLineOption format { QStringLiteral("format"),
        QStringLiteral("text (default) or tsv: one tab-separated row per clause under a "
                       "header row."),
        QStringLiteral("format") };
    QCommandLineOption why { QStringLiteral("why"),
        QStringLiteral("Under each clause in pieces or differing from its expected parse, say "
                       "why the rules did not combine what is left, as the Steps view does, "
                       "or which steps built the constituent where a complete parse differs.") };
    QCommandLineOption parses { QStringLiteral("parses"),
        QStringLiteral("With each clause, how many trees the rules allow over its words and "
                       "whether the rules' parse is one of them (tsv: a column parses).") };
    QCommandLineOption dir { QStringLiteral("dir"),
        QStringLiteral("Read the settings, rule, clause and expected files from this folder "
                       "(default: the current one)."),
        QStringLiteral("folder") };
};

void makeParser(QCommandLineParser& parser, const Options& o)
{
    // Makes -dir mean --dir; by default the parser would take it for the single letters d, i and
    // r.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Parses every clause of a language with its rules and compares each with "
                       "its expected parse (kept in <Language>Expected.txt). Writes nothing."));
    parser.addPositionalArgument(QStringLiteral("check"),
        QStringLiteral("Check the clauses against their expected parses."),
        QStringLiteral("check [options]"));
    // An option has to be added here as well as to the struct: the parser refuses a command line
    // that uses one it was not given.
    parser.addOptions({ o.help, o.language, o.format, o.why, o.parses, o.dir });
}

} // namespace

// The values are tested in turn and the first mistake ends the reading, so one error is told at a
// time.
CheckArguments parseCheckArguments(const QStringList& arguments)
{
    CheckArguments result;
    QCommandLineParser parser;
    const Options o;
    makeParser(parser, o);
    switch (
        readSubcommandWords(parser, arguments, &o.help, QStringLiteral("check"), result.error)) {
    case SubcommandWords::Mistake:
        return result;
    case SubcommandWords::Help:
        result.action = CheckArguments::Help;
        return result;
    case SubcommandWords::Run:
        break;
    }
    CheckParameters& p = result.parameters;
    if (parser.isSet(o.language)) {
        p.language = parser.value(o.language);
        // Leaving the option out selects the current language, but an empty value, as in
        // --language=, is a mistake and does not fall back to it.
        if (p.language.isEmpty()) {
            result.error = QStringLiteral("--language wants a language name");
            return result;
        }
    }
    if (parser.isSet(o.format)) {
        // Compared in lower case, so TSV is accepted too; the message quotes the value as it was
        // typed.
        const QString format = parser.value(o.format).toLower();
        if (format != QLatin1String("text") && format != QLatin1String("tsv")) {
            result.error = QStringLiteral("--format is text or tsv, not \"")
                + parser.value(o.format) + QLatin1Char('"');
            return result;
        }
        p.tsv = format == QLatin1String("tsv");
    }
    // An option that is not set gives an empty string, which stands for the current folder.
    p.dir = parser.value(o.dir);
    p.why = parser.isSet(o.why);
    p.parses = parser.isSet(o.parses);
    result.action = CheckArguments::Check;
    return result;
}

// Nothing is parsed here: helpText() needs only the declared options. The text added after it is
// fixed and has to be kept in step with the options and the output by hand.
QString checkHelp()
{
    QCommandLineParser parser;
    const Options o;
    makeParser(parser, o);
    return parser.helpText()
        + QStringLiteral(
            "\nEach clause gives one line: its number, its words, its status (complete,\n"
            "in N pieces, step limit reached, level limit reached, rules in error, no words)\n"
            "and how it stands to its expected parse, with the first constituent that\n"
            "differs; a summary line follows. A complete clause whose phrase lacks a\n"
            "daughter its rule requires says so after \"complete, but\". With\n"
            "--format tsv the columns are clause, status, pieces, expected (match,\n"
            "differ, none), difference, words and parse;\n"
            "tabs, line feeds and backslashes in a field are written \\t, \\n and \\\\.\n"
            "With --why, the sentences of the Steps view's \"why not\" follow under each\n"
            "clause in pieces or differing from its expected parse, indented four blanks,\n"
            "one a line; for a complete clause that differs, the steps and rule lines\n"
            "that built the constituent where it parts from its expected parse. With\n"
            "--format tsv they are a last column, why, one a line written \\n, followed\n"
            "there by what the clause's phrases lack.\n"
            "Each rule line in error is named on standard error with what is wrong.\n"
            "\nExit status: 0 when every clause that has an expected parse gives it; 1 when\n"
            "one does not, or when the rules are in error; 2 for a mistake in the arguments\n"
            "or a file that cannot be read.\n");
}
