/*
 * Writes clauses as one-line bracketed trees, taken either from the rules' parse or from the
 * stored expected parse. asksForTreeText looks at the raw arguments to tell whether a tree format
 * is wanted, parseTreeExportArguments then reads them in full, and runTreeExport does the work. A
 * clause that gives no tree still takes up a line, so with --all the line number is the clause
 * number. Text is collected completely before it goes to the report or to a file.
 */
#include "cli/TreeExportCommand.h"

#include "cli/CommandFolder.h"
#include "cli/ExportCommand.h"
#include "cli/SubcommandWords.h"
#include "grammar/Parser.h"
#include "storage/Clauses.h"
#include "storage/FileStore.h"
#include "storage/RuleFiles.h"
#include "storage/Workspace.h"
#include "storage/options.h"
#include "tree/ClauseTree.h"
#include "workbench/ClauseCheck.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// The descriptions are empty because no help text is built from these options; they serve only to
// recognise and look up values.
struct Options {
    QCommandLineOption language { QStringLiteral("language"), QString(), QStringLiteral("name") };
    QCommandLineOption clause { QStringLiteral("clause"), QString(), QStringLiteral("n") };
    QCommandLineOption all { QStringLiteral("all"), QString() };
    QCommandLineOption output { { QStringLiteral("o"), QStringLiteral("output") }, QString(),
        QStringLiteral("path") };
    QCommandLineOption format { QStringLiteral("format"), QString(), QStringLiteral("format") };
    QCommandLineOption dir { QStringLiteral("dir"), QString(), QStringLiteral("folder") };
    QCommandLineOption tree { QStringLiteral("tree"), QString(), QStringLiteral("tree") };
};

// A tree file is a text file of the platform's own kind: the same bytes a
// redirection of standard output makes, which the import reads back either way.
QByteArray treeFileBytes(QString text)
{
#ifdef Q_OS_WIN
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
#endif
    return text.toUtf8();
}

} // namespace

// Scans the words by hand, before any parser is set up, and lets the first format option decide.
// Both "--format penn" and "--format=penn" are understood, with one dash or two. Without a format
// option, or with a name that is not a bracket style, the answer is false.
bool asksForTreeText(const QStringList& arguments)
{
    // Starts at 2 to pass over the program and the command word.
    for (int i = 2; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        argument.remove(0, argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // value() gives an empty string when --format is the last word, so nothing is read past
        // the end.
        if (argument == QLatin1String("format"))
            return bracketStyleNamed(arguments.value(i + 1)).has_value();
        if (argument.startsWith(QLatin1String("format=")))
            return bracketStyleNamed(argument.mid(7)).has_value();
    }
    return false;
}

std::optional<TreeChoice> treeChoiceArgument(const QString& value, QString& error)
{
    const std::optional<TreeChoice> choice = treeChoiceNamed(value);
    if (!choice)
        error = QStringLiteral("--tree is expected or parse, not \"") + value + QLatin1Char('"');
    return choice;
}

TreeExportArguments parseTreeExportArguments(const QStringList& arguments)
{
    TreeExportArguments result;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const Options o;
    parser.addOptions({ o.language, o.clause, o.all, o.output, o.format, o.dir, o.tree });
    // The message lists the options accepted here, since an option that only a figure export takes
    // is unknown to this parser.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText()
            + QStringLiteral(" (penn and brackets take --language, --clause or --all, --tree, "
                             "--output and --dir)");
        return result;
    }
    if (!positionalWordsFit(parser, QString(), result.error))
        return result;
    TreeExportParameters& p = result.parameters;
    p.language = parser.value(o.language);
    p.all = parser.isSet(o.all);
    p.output = parser.value(o.output);
    p.dir = parser.value(o.dir);
    // A missing or unknown format falls back to Penn without an error; asksForTreeText is where
    // the name is tested.
    p.style = bracketStyleNamed(parser.value(o.format)).value_or(BracketStyle::Penn);
    if (parser.isSet(o.tree)) {
        const std::optional<TreeChoice> tree
            = treeChoiceArgument(parser.value(o.tree), result.error);
        if (!tree)
            return result;
        p.tree = *tree;
    }
    if (parser.isSet(o.clause)) {
        // Checked only when --clause is set, so --all alone leaves the clause at 0, which the run
        // then ignores.
        if (p.all) {
            result.error = QStringLiteral("--clause and --all exclude each other");
            return result;
        }
        bool ok = false;
        p.clause = parser.value(o.clause).toInt(&ok);
        if (!ok || p.clause < 1) {
            result.error = QStringLiteral("--clause wants a clause number from 1 on, not \"")
                + parser.value(o.clause) + QLatin1Char('"');
            return result;
        }
    }
    // Reached only when each value given was accepted; the returns above leave the action at
    // Usage.
    result.action = TreeExportArguments::Export;
    return result;
}

CommandReport runTreeExport(const TreeExportParameters& p)
{
    CommandReport report;
    QStringList& errors = report.errors;
    // Records the line, sets exit status 1 and returns a copy of the report, so a caller can end
    // with "return fail(...)".
    auto fail = [&](const QString& line) {
        errors << line;
        report.exitStatus = 1;
        return report;
    };
    // Made absolute before the workspace is opened; the error line at the end still shows the path
    // as it was typed.
    const QString output = p.output.isEmpty() ? QString() : QFileInfo(p.output).absoluteFilePath();
    if (!folderUsable(p.dir))
        return fail(QStringLiteral("cannot read the folder \"") + p.dir + QLatin1Char('"'));

    Workspace folder(p.dir);
    const FolderLanguage found = openLanguage(folder, p.language, KnownLanguages::AsStored, report);
    if (!found.record)
        return report;
    const QString& name = found.name;
    const Language* record = found.record;

    const QStringList ruleLines
        = plainTextOfPane(folder.rules().readPSRs(name)).split(QLatin1Char('\n'));
    const QStringList clauses = folder.clauses().readClauses(name);
    int first = 0;
    // With --all and no clauses this is -1, so the loop below does not run and the output is empty
    // with exit status 0.
    int last = clauses.size() - 1;
    if (!p.all) {
        // --clause counts from 1 and the record from 0, so a stored 0 is clause 1. After the range
        // check, first and last are valid indexes into the clauses.
        const int number = p.clause > 0 ? p.clause : record->currentClause + 1;
        if (number < 1 || number > clauses.size())
            return fail(QStringLiteral("clause ") + QString::number(number)
                + QStringLiteral(" is out of range: ") + name + QStringLiteral(" has ")
                + QString::number(clauses.size())
                + (clauses.size() == 1 ? QStringLiteral(" clause") : QStringLiteral(" clauses")));
        first = last = number - 1;
    }

    QStringList expected;
    // The expected parses are read only when they are asked for, so a damaged file of them does
    // not stop an export of the rules' parses. Failing here ends the command with status 2 before
    // any line is made.
    if (p.tree == TreeChoice::Expected) {
        QString why;
        if (!readExpectedParses(folder, name, expected, why)) {
            errors << why;
            report.exitStatus = 2;
            return report;
        }
        // For a single clause a missing expected parse is a failure; with --all the loop turns it
        // into a warning that leaves the status unchanged.
        if (!p.all && expected.value(first).isEmpty())
            return fail(name + QStringLiteral(" clause ") + QString::number(first + 1)
                + QStringLiteral(" has no expected parse"));
    }

    Parser parser;
    int status = 0;
    QString lines;
    for (int i = first; i <= last; ++i) {
        BracketedTreeText tree;
        if (p.tree == TreeChoice::Parse) {
            // The clause is parsed afresh against the rule lines, with one parser serving all the
            // clauses.
            const ClauseCheck check = checkClause(parser, ruleLines, record->rtl, clauses[i]);
            tree = bracketedTreeText(check.parse, p.style);
        } else if (expected.value(i).isEmpty()) {
            errors << QStringLiteral("warning: ") + name + QStringLiteral(" clause ")
                    + QString::number(i + 1)
                    + QStringLiteral(": it has no expected parse, its line left empty");
            lines += QLatin1Char('\n');
            continue;
        } else {
            tree = bracketedTreeText(expected[i], p.style);
        }
        // An empty text means no tree could be made. The problem is reported and the status
        // becomes 1, but the loop goes on and the empty line is still added, to keep the later
        // clauses on their own lines.
        if (tree.text.isEmpty()) {
            errors << name + QStringLiteral(" clause ") + QString::number(i + 1)
                    + QStringLiteral(": ") + tree.problem;
            status = 1;
        }
        lines += tree.text + QLatin1Char('\n');
    }
    // Set before writing, so a file with some empty lines is still written and the command ends
    // with 1. A failed write sets 1 as well.
    report.exitStatus = status;
    if (output.isEmpty()) {
        report.output = lines;
        return report;
    }
    QString error;
    if (!FileStore::disk().write(output, treeFileBytes(lines), &error))
        return fail(QStringLiteral("cannot write \"") + p.output + QStringLiteral("\": ") + error);
    return report;
}
