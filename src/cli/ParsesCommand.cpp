/*
 * Turns the words of a "parses" command line into parameters and prints the trees a clause's rules
 * allow. Parsing and running are separate: the first only fills a struct or an error line, the
 * second reads the language, builds a forest for one clause and asks it for trees by index. The
 * forest counts its trees apart from listing them, so the first output line can state a total
 * larger than what follows.
 */
#include "cli/ParsesCommand.h"

#include "cli/LanguageTexts.h"
#include "cli/SubcommandWords.h"
#include "export/TreeTextExport.h"
#include "forest/ClauseForest.h"
#include "grammar/Parser.h"

#include <QCommandLineParser>

namespace {

// The same option objects are registered with a parser and later used to look up its values, so an
// option's name is spelled in one place.
struct Options {
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and exit.") };
    QCommandLineOption language { QStringLiteral("language"),
        QStringLiteral("The language (default: the current one)."), QStringLiteral("name") };
    QCommandLineOption clause { QStringLiteral("clause"),
        QStringLiteral("The clause, counted from 1 (default: the current one)."),
        QStringLiteral("n") };
    QCommandLineOption limit { QStringLiteral("limit"),
        QStringLiteral("List at most this many trees (default: 20)."), QStringLiteral("k") };
    QCommandLineOption format { QStringLiteral("format"),
        QStringLiteral("penn, (S (NP (N we)) ...), or brackets, [S [NP [N we]] ...] (default: "
                       "penn)."),
        QStringLiteral("format") };
    QCommandLineOption dir { QStringLiteral("dir"),
        QStringLiteral("Read the settings, rule and clause files from this folder (default: the "
                       "current one)."),
        QStringLiteral("folder") };
};

// Used for both reading the arguments and building the help, so the help lists exactly the options
// that are accepted.
void makeParser(QCommandLineParser& parser, const Options& o)
{
    // Makes -limit mean --limit; by default Qt would read it as a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Lists every tree the rules allow over a clause's words, the rules read "
                       "as a context-free grammar:\nan optional daughter present or absent, X* "
                       "once or more, A|B either; features are not told apart."));
    parser.addPositionalArgument(QStringLiteral("parses"),
        QStringLiteral("List the trees the rules allow."), QStringLiteral("parses [options]"));
    parser.addOptions({ o.help, o.language, o.clause, o.limit, o.format, o.dir });
}

} // namespace

ParsesArguments parseParsesArguments(const QStringList& arguments)
{
    ParsesArguments result;
    QCommandLineParser parser;
    const Options o;
    makeParser(parser, o);
    // The empty command name means the positional word is not compared with "parses" here; a
    // second one is still refused. On a mistake the action keeps its initial value, Usage, which
    // is what tells the caller to look at the error.
    switch (readSubcommandWords(parser, arguments, &o.help, QString(), result.error)) {
    case SubcommandWords::Mistake:
        return result;
    case SubcommandWords::Help:
        result.action = ParsesArguments::Help;
        return result;
    case SubcommandWords::Run:
        break;
    }
    ParsesParameters& p = result.parameters;
    p.language = parser.value(o.language);
    p.dir = parser.value(o.dir);
    // Reads a whole number with a lower bound. The target is written before the check, so after a
    // failure it may hold 0 or a value that is too small; the callers return at once with the
    // action still Usage. --clause 0 fails against its least value 1, while --limit 0 passes and
    // gives the counting line without trees.
    const auto number = [&](const QCommandLineOption& option, int least, int& into) {
        bool ok = false;
        into = parser.value(option).toInt(&ok);
        if (ok && into >= least)
            return true;
        result.error = QStringLiteral("--%1 wants a whole number from %2 on, not \"")
                           .arg(option.names().constFirst())
                           .arg(least)
            + parser.value(option) + QLatin1Char('"');
        return false;
    };
    // An option that was not given is not converted, since its empty text would fail as a number;
    // the defaults of the parameters, clause 0 and limit 20, stand instead.
    if (parser.isSet(o.clause) && !number(o.clause, 1, p.clause))
        return result;
    if (parser.isSet(o.limit) && !number(o.limit, 0, p.limit))
        return result;
    if (parser.isSet(o.format)) {
        const auto style = bracketStyleNamed(parser.value(o.format));
        if (!style) {
            result.error = QStringLiteral("--format is penn or brackets, not \"")
                + parser.value(o.format) + QLatin1Char('"');
            return result;
        }
        p.square = *style == BracketStyle::Square;
    }
    // Set last, so that each earlier return for a bad value still reports Usage.
    result.action = ParsesArguments::List;
    return result;
}

QString parsesHelp()
{
    QCommandLineParser parser;
    const Options o;
    makeParser(parser, o);
    return parser.helpText()
        + QStringLiteral(
            "\nThe first line, after \"# \", counts the trees and says which one the rules'\n"
            "own parse is; the trees follow one a line, in a fixed order. The trees are\n"
            "rooted in the label of the rules' parse when it is one tree, else in the root\n"
            "of the clause's expected parse, else in S. Single-daughter rules that build\n"
            "each other (A <- B, B <- A) allow infinitely many trees; then those listed are\n"
            "the ones that do not go round the loop.\n"
            "\nExit status: 0 when the trees were counted (none is an answer too); 1 when\n"
            "the folder, the language or the clause cannot be read or is not there; 2 for\n"
            "a mistake in the arguments.\n");
}

CommandReport runParses(const ParsesParameters& p)
{
    CommandReport report;
    const std::optional<LanguageTexts> language = readLanguageTexts(p.dir, p.language, report);
    if (!language)
        return report;
    const QString& name = language->name;
    const int count = language->clauses.size();
    // The option counts from 1 and the record from 0: a stored 2 becomes clause 3, the same as
    // --clause 3. The range check below covers a stored position past the end too, and a language
    // without clauses fails for whichever number is asked.
    const int number = p.clause > 0 ? p.clause : language->currentClause + 1;
    if (number < 1 || number > count) {
        report.errors << QStringLiteral("clause ") + QString::number(number)
                + QStringLiteral(" is out of range: ") + name + QStringLiteral(" has ")
                + QString::number(count)
                + (count == 1 ? QStringLiteral(" clause") : QStringLiteral(" clauses"));
        report.exitStatus = 1;
        return report;
    }

    Parser parser;
    const ClauseForest forest = clauseForest(parser, language->ruleLines, language->rtl,
        language->clauses[number - 1], language->expected.value(number - 1));
    QString& out = report.output;
    out = QStringLiteral("# %1 clause %2: %3\n").arg(name).arg(number).arg(forest.summary());
    const std::uint64_t listable = forest.trees->listable();
    // The limit must not be negative here, because the cast would turn it into a huge number; the
    // argument reading refuses such values. With 7 listable trees and a limit of 20, 7 are shown.
    const std::uint64_t shown = std::min<std::uint64_t>(listable, std::uint64_t(p.limit));
    if (forest.trees->count().isInfinite())
        out += QStringLiteral("# listed: the trees that do not go round the loop\n");
    // Said only when some trees are shown and others are left out: 20 shown of 35 gives "# trees 1
    // to 20 of 35". A limit of 0 gives no such line.
    if (shown > 0 && shown < forest.trees->count().capped())
        out += QStringLiteral("# trees 1 to %1 of %2; --limit lists more\n")
                   .arg(shown)
                   .arg(forest.trees->count().toString());
    const BracketStyle style = p.square ? BracketStyle::Square : BracketStyle::Penn;
    // Trees are fetched one at a time by index, and each is wrapped as the single piece of a
    // bracketed tree to be written on a line of its own.
    for (std::uint64_t i = 0; i < shown; ++i) {
        BracketedTree tree;
        tree.pieces.push_back(forest.trees->tree(i));
        out += bracketedTreeText(tree, style).text + QLatin1Char('\n');
    }
    return report;
}
