/*
 * Reads the arguments of the import subcommand and adds the trees of the named files to a language
 * as clauses. One set of options, registered by makeParser, serves both the parsing and the help
 * text, so the two agree. runImport reads all the tree files before it touches the folder; only
 * when the trees are acceptable does it lock the folder, open it for writing and pass them to
 * importTrees. Results and failures go into a CommandReport for the caller to print.
 */
#include "cli/ImportCommand.h"

#include "cli/CommandFolder.h"
#include "cli/SubcommandWords.h"
#include "storage/TextCodec.h"
#include "storage/Workspace.h"
#include "workbench/TreeImport.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

namespace {

// Held as members so that the same objects are registered with the parser and later used to ask
// for the values, without repeating the option names.
struct Options {
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and exit.") };
    QCommandLineOption language { QStringLiteral("language"),
        QStringLiteral("The language the clauses are added to; made when it is not there."),
        QStringLiteral("name") };
    QCommandLineOption trees { QStringLiteral("trees"),
        QStringLiteral("A file of bracketed trees (UTF-8); given again, the files are read in "
                       "order."),
        QStringLiteral("file") };
    QCommandLineOption dir { QStringLiteral("dir"),
        QStringLiteral("Work in this folder (default: the current one)."),
        QStringLiteral("folder") };
    QCommandLineOption keepLabels { QStringLiteral("keep-labels"),
        QStringLiteral("Keep function tags and indices on the labels (NP-SBJ-1 stays NP-SBJ-1) "
                       "and the ROOT over a tree.") };
    QCommandLineOption keepEmpty { QStringLiteral("keep-empty"),
        QStringLiteral("Keep empty elements as words under -NONE- (*T*-1, *-1, 0); a trace and "
                       "the phrase of its index get the same index mark and an arrow from the "
                       "trace to the phrase.") };
    QCommandLineOption skipBad { QStringLiteral("skip-bad"),
        QStringLiteral("Import the trees that read and list the malformed ones, instead of "
                       "refusing the files.") };
};

void makeParser(QCommandLineParser& parser, const Options& o)
{
    // Makes -language mean the same as --language instead of a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Adds one clause per bracketed tree to a language, each word over the "
                       "label above it, and keeps the tree as the clause's expected parse."));
    // Declared for the usage line and the argument list in the help text.
    parser.addPositionalArgument(QStringLiteral("import"),
        QStringLiteral("Import bracketed trees as clauses."), QStringLiteral("import [options]"));
    parser.addOptions({ o.help, o.language, o.trees, o.dir, o.keepLabels, o.keepEmpty, o.skipBad });
}

} // namespace

// The action becomes Help or Import only on the paths that earn it. On a mistake the result goes
// back with its initial action and the reason in `error`.
ImportArguments parseImportArguments(const QStringList& arguments)
{
    ImportArguments result;
    QCommandLineParser parser;
    const Options o;
    makeParser(parser, o);
    // Help is answered before the required options are tested, so "import --help" works without
    // --language or --trees.
    switch (readSubcommandWords(parser, arguments, &o.help, QString(), result.error)) {
    case SubcommandWords::Mistake:
        return result;
    case SubcommandWords::Help:
        result.action = ImportArguments::Help;
        return result;
    case SubcommandWords::Run:
        break;
    }
    ImportParameters& p = result.parameters;
    p.language = parser.value(o.language);
    // values() keeps the order in which the option was given, and the files are read, and their
    // trees collected, in that order.
    p.trees = parser.values(o.trees);
    p.dir = parser.value(o.dir);
    p.keepLabels = parser.isSet(o.keepLabels);
    p.keepEmpty = parser.isSet(o.keepEmpty);
    p.skipBad = parser.isSet(o.skipBad);
    // Testing the value rather than whether the option is set also refuses an empty name, as in
    // --language "".
    if (p.language.isEmpty()) {
        result.error = QStringLiteral("no --language given");
        return result;
    }
    if (p.trees.isEmpty()) {
        result.error = QStringLiteral("no --trees file given");
        return result;
    }
    result.action = ImportArguments::Import;
    return result;
}

QString importHelp()
{
    QCommandLineParser parser;
    const Options o;
    makeParser(parser, o);
    return parser.helpText()
        + QStringLiteral(
            "\nThe trees may be in Penn style, (S (NP (Det the) (N dog)) (VP (V barks))), with\n"
            "or without the outer ( ... ) or (ROOT ...) of treebank files, in square\n"
            "brackets, [S [NP [Det the] [N dog]] [VP [V barks]]], or in the program's own\n"
            "notation, one clause a line. A line whose first non-blank is # outside any\n"
            "bracket is a comment. Empty elements (-NONE-) and the phrases they leave empty\n"
            "are dropped unless --keep-empty. Function tags, indices and ROOT are stripped\n"
            "unless --keep-labels. An unlabelled bracket over several trees is one clause in\n"
            "those pieces.\n"
            "\nExit status: 0 when the clauses were added; 1 when the folder or the language's\n"
            "files cannot be used (a window has the folder open, a file cannot be read or\n"
            "written); 2 for a mistake in the arguments or a file of trees that cannot be\n"
            "read. Every malformed tree is told with its file, line and column; nothing is\n"
            "written unless every tree reads, or --skip-bad imports the others.\n"
            "Then quorvane check --language NAME tells how the rules stand to the trees.\n");
}

CommandReport runImport(const ImportParameters& p)
{
    CommandReport report;
    // Adds one line, sets the status and returns a copy of the report, so a failure can be
    // returned in a single statement.
    auto fail = [&](int status, const QString& line) {
        report.errors << line;
        report.exitStatus = status;
        return report;
    };
    // The values are matched by position: notation, keep labels, keep empty elements, skip bad
    // trees. Guess leaves the notation to the reader, as no option names it.
    const TreeTextOptions options { TreeNotation::Guess, p.keepLabels, p.keepEmpty, p.skipBad };
    QVector<BracketedTree> trees;
    QStringList malformed;
    int comments = 0;
    for (const QString& path : p.trees) {
        // A file that cannot be opened or decoded ends the run at once, even with --skip-bad;
        // malformed trees are instead collected over all the files so that they can be told
        // together.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(2,
                QStringLiteral("cannot read \"") + path + QStringLiteral("\": ")
                    + file.errorString());
        const textcodec::Decoded decoded = textcodec::decodeUtf8(file.readAll());
        if (!decoded.complete)
            return fail(2, path + QStringLiteral(" is not UTF-8 text: ") + decoded.error);
        QString text = decoded.text;
        // A leading byte order mark is dropped so that it is not taken for text in front of the
        // first bracket.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        TreeTextRead read = readTreeText(text, options);
        comments += read.comments;
        // The path is put in front because the trees of several files end up in one list.
        for (const TreeTextError& error : read.errors)
            malformed << path + QStringLiteral(", ") + error.text();
        // A file of nothing but bad trees has none to give.
        for (BracketedTree& tree : read.trees)
            trees.append(std::move(tree));
    }
    // With three good trees and one malformed, the run stops here with status 2, while --skip-bad
    // goes on with the three. If all are malformed, --skip-bad stops as well. Files with neither
    // trees nor errors pass this test and go on to importTrees.
    if (!malformed.isEmpty() && (!p.skipBad || trees.isEmpty())) {
        report.errors = malformed;
        if (p.skipBad)
            report.errors << QStringLiteral("no tree reads, nothing was imported");
        report.exitStatus = 2;
        return report;
    }
    // The trees are named from where the command was given, the folder's
    // files from --dir.
    if (!folderUsable(p.dir))
        return fail(1, QStringLiteral("cannot use the folder \"") + p.dir + QLatin1Char('"'));

    Workspace folder(p.dir);
    QString holder;
    // The lock is taken before the folder is opened for writing, so an import does not write into
    // a folder that a window holds. `holder` names the one holding it, or gives the reason when
    // locking failed.
    switch (folder.lock(&holder)) {
    case Workspace::Lock::Held:
        break;
    case Workspace::Lock::HeldElsewhere:
        return fail(1,
            QStringLiteral("the folder is open in a window (") + holder
                + QStringLiteral("); close it there before importing, nothing was written"));
    case Workspace::Lock::Failed:
        return fail(1, QStringLiteral("the folder cannot be locked for the import: ") + holder);
    }
    folder.open(Workspace::Access::ReadWrite);
    // The trees are moved into the call, so `trees` must not be used afterwards; the counts below
    // come from the result.
    const TreeImportResult result = importTrees(folder, { p.language, std::move(trees) });
    if (!result.ok)
        return fail(1, result.error);
    // Malformed trees reach this point only with --skip-bad. They are listed among the errors, yet
    // the status stays 0 because the clauses were added.
    for (const QString& line : malformed)
        report.errors << line + QStringLiteral(" (skipped)");
    // Each note brings its own "; " so that any combination can follow the main sentence, or none.
    QString notes;
    if (result.marked > 0)
        notes += QStringLiteral("; %1 with index marks").arg(result.marked);
    if (!malformed.isEmpty())
        notes += QStringLiteral("; %1 malformed %2 skipped")
                     .arg(malformed.size())
                     .arg(malformed.size() == 1 ? QStringLiteral("tree") : QStringLiteral("trees"));
    if (comments > 0)
        notes += QStringLiteral("; %1 comment %2 skipped")
                     .arg(comments)
                     .arg(comments == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
    // Two clauses added after four existing ones, with one bad tree, read "NAME: 2 clauses added
    // (from clause 5); 1 malformed tree skipped".
    report.output
        = QStringLiteral("%1: %2 %3 added (from clause %4)%5%6\n")
              .arg(p.language)
              .arg(result.added)
              .arg(result.added == 1 ? QStringLiteral("clause") : QStringLiteral("clauses"))
              .arg(result.firstAdded)
              .arg(result.languageCreated ? QStringLiteral(", a new language") : QString())
              .arg(notes);
    return report;
}
