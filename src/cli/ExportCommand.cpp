/*
 * Exports one clause, or all clauses of a language, as figures or LaTeX, and returns the outcome
 * as a report. The run first proves that the folder's files can be read, then gathers rules,
 * clauses, fonts, colours, marks, glosses and expected parses into one LanguageExport, which both
 * the --all branch and the single-clause branch draw from. Warnings are worked out after the
 * output is written, so they affect the exit status but not the files. The status set here is 2
 * when one of the folder's files cannot be read in full and 1 for the other failures.
 */
#include "cli/ExportCommand.h"

#include "cli/CommandFolder.h"
#include "cli/ExportWarnings.h"
#include "export/DiagramExport.h"
#include "export/DiagramFigure.h"
#include "export/ExportAll.h"
#include "glosses/Glosses.h"
#include "marks/LanguageMarks.h"
#include "storage/ClauseSidecar.h"
#include "storage/Clauses.h"
#include "storage/FolderPathStore.h"
#include "storage/RuleFiles.h"
#include "storage/TextCodec.h"
#include "storage/Workspace.h"
#include "storage/options.h"
#include "tree/ClauseTree.h"
#include "tree/NodeFonts.h"
#include "workbench/ExpectedParses.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <utility>

namespace {

// The file is written either way: a figure of a partial parse is often
// what is wanted, but it should not pass unnoticed.
QStringList clauseWarnings(const LanguageExport& language, const ExportOptions& options, int number,
    const ClauseTree& tree)
{
    // Clauses are numbered from 1 but the lists start at 0, hence number - 1. value() gives an
    // empty string past the end of a list, so a clause without marks or glosses, or a list left
    // empty by an option, needs no special case.
    QStringList what;
    const QString parse = parseWarning(tree.run, language.ruleLines);
    if (!parse.isEmpty())
        what << parse;
    // Marks and glosses widen the figure, and so shrink its text at a width.
    const QVector<Mark> marks = MarksLine::fromText(language.marks.value(number - 1)).marks();
    const ClauseGlosses glosses = glossesFromLine(language.glosses.value(number - 1));
    // The figure is made with the clause's marks and glosses because its width decides the scale,
    // and so the text size that is tested.
    const QString small = smallTextWarning(
        makeDiagramFigure(tree.topNode.get(), language.style, marks, glosses), options);
    if (!small.isEmpty())
        what << small;
    // Each warning gets the language and clause in front, since one report can cover many clauses:
    // a parse in two pieces in clause 3 gives "warning: NAME clause 3: in 2 pieces".
    QStringList lines;
    for (const QString& warning : what)
        lines << QStringLiteral("warning: ") + language.language + QStringLiteral(" clause ")
                + QString::number(number) + QStringLiteral(": ") + warning;
    return lines;
}

// The clauses that cannot be drawn are told by the export itself.
QStringList allClauseWarnings(
    const LanguageExport& language, const ExportOptions& options, const ExportAllReport& all)
{
    const FontLabelMetrics metrics(language.style.terminalNodeFont, language.style.otherNodeFont);
    QStringList lines;
    for (int i = 0; i < language.clauses.size(); ++i) {
        // withoutExpected holds clause numbers, so index 0 is looked up as 1. The skipped clause
        // still adds a warning line, which makes a strict export end with status 1.
        if (all.withoutExpected.contains(i + 1)) {
            lines << QStringLiteral("warning: ") + language.language + QStringLiteral(" clause ")
                    + QString::number(i + 1)
                    + QStringLiteral(": it has no expected parse, no file written");
            continue;
        }
        const ClauseTree tree = language.clauseTree(i, metrics);
        if (tree.drawable)
            lines << clauseWarnings(language, options, i + 1, tree);
    }
    return lines;
}

} // namespace

bool readExpectedParses(Workspace& folder, const QString& name, QStringList& lines, QString& error)
{
    // The raw file is tested first, so bad text is told by file name before any line is taken from
    // it; `lines` is untouched on this path.
    const QString path = ExpectedParses::fileName(name);
    error = textcodec::readProblem(folder.store().read(path), path, textcodec::decodeUtf8);
    if (!error.isEmpty())
        return false;
    ExpectedParses file(folder.store());
    // The callback stores the message in the caller's `error`, so a problem reported during read()
    // makes the result false even if the read calls itself complete. `lines` may already be filled
    // by then, so the caller has to go by the returned bool.
    file.report = [&error](const QString& message) { error = message; };
    const ExpectedParses::Read read = file.read(name);
    lines = read.lines;
    return error.isEmpty() && read.complete;
}

CommandReport runExport(const ExportParameters& p)
{
    CommandReport report;
    QStringList& errors = report.errors;
    // `errors` refers into `report`, so lines added through it are part of the copy that done()
    // returns. Add them before calling done(), as later ones would miss that copy.
    auto done = [&](int status) {
        report.exitStatus = status;
        return report;
    };
    auto fail = [&](const QString& line) {
        errors << line;
        return done(1);
    };
    // Outputs are named from where the command was given, the files read
    // from --dir.
    const QString output = p.output.isEmpty() ? QString() : QFileInfo(p.output).absoluteFilePath();
    if (!folderUsable(p.dir))
        return fail(QStringLiteral("cannot read the folder \"") + p.dir + QLatin1Char('"'));

    // A file that is there but cannot be read in full would give a figure
    // of other rules or clauses than the user's.
    FolderPathStore files(FileStore::disk(), p.dir);
    // Gives an empty string when the file reads in full. The decoder is a parameter because the
    // settings and rules go through decode while the clauses have to be UTF-8.
    const auto unreadable = [&files](const QString& path, auto decoder) {
        return textcodec::readProblem(files.read(path), path, decoder);
    };
    if (const QString why = unreadable(QStringLiteral("Quorvane.opt"), textcodec::decode);
        !why.isEmpty()) {
        errors << why;
        return done(2);
    }
    Workspace folder(p.dir);
    // openLanguage is given the report as well, so when there is no record the report is returned
    // just as it stands.
    const FolderLanguage found = openLanguage(folder, p.language, KnownLanguages::EachOnce, report);
    if (!found.record)
        return report;
    const options& opt = folder.settings();
    const QString& name = found.name;
    const Language* record = found.record;

    // These two file names depend on the language's name, which is known only once openLanguage
    // has settled it. The first file with a problem ends the run.
    for (const auto& [path, decoder] :
        { std::make_pair(RuleFiles::fileName(name), textcodec::decode),
            std::make_pair(Clauses::fileName(name), textcodec::decodeUtf8) })
        if (const QString why = unreadable(path, decoder); !why.isEmpty()) {
            errors << why;
            return done(2);
        }
    RuleFiles& psr = folder.rules();
    Clauses& clauses = folder.clauses();
    LanguageExport language;
    language.language = name;
    // Kept as separate lines so that the position of a rule in error can be turned into a line
    // number by parseWarning.
    language.ruleLines = plainTextOfPane(psr.readPSRs(name)).split(QLatin1Char('\n'));
    language.clauses = clauses.readClauses(name);
    language.style.terminalNodeFont = terminalNodeFontFor(record->FontName, record->FontSize);
    language.style.otherNodeFont = otherNodeFontFor();
    language.style.terminalNodeColor = opt.terminalNodeColor;
    language.style.otherNodeColor = opt.otherNodeColor;
    language.style.lineColor = opt.lineColor;
    language.style.rtl = record->rtl;
    // One entry is added per clause, in clause order, so index i belongs to clause i + 1. A
    // problem while loading adds a line to the errors but neither stops the export nor changes its
    // status.
    if (!p.noMarks) {
        LanguageMarks marks(folder.store());
        marks.report = [&errors](const QString& message) { errors << message; };
        marks.load(name);
        for (int i = 0; i < language.clauses.size(); ++i)
            language.marks << marks.lineText(i);
    }
    if (p.tree == TreeChoice::Expected) {
        QString why;
        if (!readExpectedParses(folder, name, language.expected, why)) {
            errors << why;
            return done(2);
        }
        // The choice is kept per clause, so the list has to be as long as the clauses; for the
        // other choice it is left empty.
        language.trees.fill(TreeChoice::Expected, language.clauses.size());
    }
    if (!p.noGlosses) {
        ClauseSidecar glosses(
            folder.store(), QStringLiteral("Glosses.txt"), QStringLiteral("glosses"));
        glosses.report = [&errors](const QString& message) { errors << message; };
        language.glosses = glosses.read(name).lines;
    }

    // A copy, because the format, marks and glosses are filled in below while the parameters stay
    // const.
    ExportOptions options = p.options;
    // This line goes straight into the errors and not into `warnings`, so a missing font does not
    // make a strict export fail.
    const QString family = options.house.fontFamily;
    if (!family.isEmpty() && !QFontDatabase().families().contains(family, Qt::CaseInsensitive))
        errors << QStringLiteral("warning: --font \"") + family
                + QStringLiteral("\" is not installed; the figure is drawn in \"")
                + QFontInfo(QFont(family)).family() + QLatin1Char('"');
    if (p.all) {
        if (!p.formatGiven)
            options.format = ExportFormat::Svg;
        // mkpath also succeeds when the folder already exists; the message quotes the path as the
        // user typed it, not the absolute one.
        if (!QDir().mkpath(output) || !QFileInfo(output).isDir())
            return fail(
                QStringLiteral("cannot write to the folder \"") + p.output + QLatin1Char('"'));
        const ExportAllReport all = exportAllClauses(language, options, output);
        for (const QString& problem : all.problems)
            errors << name + QLatin1Char(' ') + problem;
        // Warnings are collected even when some clauses failed, so one run tells both. A problem
        // gives status 1 with or without strict.
        const QStringList warnings = allClauseWarnings(language, options, all);
        errors << warnings;
        if (!all.problems.isEmpty())
            return done(1);
        return done(p.strict && !warnings.isEmpty() ? 1 : 0);
    }

    const int count = language.clauses.size();
    // The stored current clause counts from 0 and the option from 1: a stored 4 means clause 5,
    // and --clause 5 gives the same number.
    const int number = p.clause > 0 ? p.clause : record->currentClause + 1;
    // This also catches a language with no clauses: count is 0, so even clause 1 is out of range.
    // After this test number - 1 is a valid index.
    if (number < 1 || number > count)
        return fail(QStringLiteral("clause ") + QString::number(number)
            + QStringLiteral(" is out of range: ") + name + QStringLiteral(" has ")
            + QString::number(count)
            + (count == 1 ? QStringLiteral(" clause") : QStringLiteral(" clauses")));
    if (language.lacksExpected(number - 1))
        return fail(name + QStringLiteral(" clause ") + QString::number(number)
            + QStringLiteral(" has no expected parse"));
    const FontLabelMetrics metrics(language.style.terminalNodeFont, language.style.otherNodeFont);
    const ClauseTree tree = language.clauseTree(number - 1, metrics);
    // Tested before `drawable` so that a clause without words gets its own message rather than the
    // general one.
    if (tree.noWords)
        return fail(
            QStringLiteral("clause ") + QString::number(number) + QStringLiteral(" has no words"));
    if (!tree.drawable)
        return fail(name + QStringLiteral(" clause ") + QString::number(number)
            + QStringLiteral(" cannot be drawn: ") + tree.problem);
    // A single clause carries its marks and glosses in the options; with --all they stay in the
    // LanguageExport handed to exportAllClauses.
    options.marks = MarksLine::fromText(language.marks.value(number - 1)).marks();
    options.glosses = glossesFromLine(language.glosses.value(number - 1));
    QString error;
    // Without an output path the bytes go into the report for the caller to print, and an empty
    // result counts as failure. With a path, exportDiagram writes the file and the report's output
    // stays empty.
    if (output.isEmpty()) {
        const QByteArray text = exportBytes(tree.topNode.get(), language.style, options, &error);
        if (text.isEmpty())
            return fail(error);
        report.output = QString::fromUtf8(text);
    } else if (!exportDiagram(tree.topNode.get(), language.style, options, output, &error))
        return fail(error);

    // The output exists by now, so a strict export with a warning returns 1 but leaves the file in
    // place.
    const QStringList warnings = clauseWarnings(language, options, number, tree);
    errors << warnings;
    return done(p.strict && !warnings.isEmpty() ? 1 : 0);
}
