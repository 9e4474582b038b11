#include "cli/ExportCommand.h"

#include "cli/CheckArguments.h"
#include "cli/ExportWarnings.h"
#include "cli/ProcessStart.h"
#include "export/DiagramExport.h"
#include "export/DiagramFigure.h"
#include "export/ExportAll.h"
#include "glosses/Glosses.h"
#include "grammar/Trace.h"
#include "marks/LanguageMarks.h"
#include "storage/ClauseSidecar.h"
#include "storage/Clauses.h"
#include "storage/RuleFiles.h"
#include "storage/TextCodec.h"
#include "storage/Workspace.h"
#include "storage/options.h"
#include "tree/ClauseTree.h"
#include "tree/NodeFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <utility>

namespace {

const Language* recordNamed(const options& opt, const QString& name)
{
    for (const Language& record : opt.Languages)
        if (record.LanguageName == name)
            return &record;
    return nullptr;
}

QString languageList(const options& opt)
{
    QStringList names;
    for (const Language& record : opt.Languages)
        if (!names.contains(record.LanguageName))
            names << record.LanguageName;
    return names.join(QStringLiteral(", "));
}

// Qt's own chatter (the offscreen platform's notes and the like) would break
// the one-line-per-problem promise on standard error.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "quorvane: %s\n", qPrintable(text));
}

// The file is written either way: a figure of a partial parse is often
// what is wanted, but it should not pass unnoticed.
QStringList clauseWarnings(const LanguageExport& language, const ExportOptions& options, int number,
    const ClauseTree& tree)
{
    QStringList what;
    const QString parse = parseWarning(tree.run, language.ruleLines);
    if (!parse.isEmpty())
        what << parse;
    // Marks and glosses widen the figure, and so shrink its text at a width.
    const QVector<Mark> marks = MarksLine::fromText(language.marks.value(number - 1)).marks();
    const ClauseGlosses glosses = glossesFromLine(language.glosses.value(number - 1));
    const QString small = smallTextWarning(
        makeDiagramFigure(tree.topNode.get(), language.style, marks, glosses), options);
    if (!small.isEmpty())
        what << small;
    QStringList lines;
    for (const QString& warning : what)
        lines << QStringLiteral("warning: ") + language.language + QStringLiteral(" clause ")
                + QString::number(number) + QStringLiteral(": ") + warning;
    return lines;
}

// The clauses that cannot be drawn are told by the export itself.
QStringList allClauseWarnings(
    const LanguageExport& language, const ExportOptions& options, bool rtl)
{
    const FontLabelMetrics metrics(language.style.terminalNodeFont, language.style.otherNodeFont);
    QStringList lines;
    for (int i = 0; i < language.clauses.size(); ++i) {
        const ClauseTree tree = treeOfClause(language.ruleLines, language.clauses[i], rtl, metrics);
        if (tree.drawable)
            lines << clauseWarnings(language, options, i + 1, tree);
    }
    return lines;
}

} // namespace

int runExport(const ExportParameters& p, QStringList& errors)
{
    auto fail = [&](const QString& line) {
        errors << line;
        return 1;
    };
    // Outputs are named from where the command was given, the files read
    // from --dir.
    const QString output = QFileInfo(p.output).absoluteFilePath();
    const QString previous = QDir::currentPath();
    if (!p.dir.isEmpty() && !QDir::setCurrent(p.dir))
        return fail(QStringLiteral("cannot read the folder \"") + p.dir + QLatin1Char('"'));
    struct Back {
        QString dir;
        ~Back() { QDir::setCurrent(dir); }
    } back { previous };

    // A file that is there but cannot be read in full would give a figure
    // of other rules or clauses than the user's.
    const auto unreadable = [](const QString& path, auto decoder) {
        return textcodec::readProblem(FileStore::disk().read(path), path, decoder);
    };
    if (const QString why = unreadable(QStringLiteral("Quorvane.opt"), textcodec::decode);
        !why.isEmpty()) {
        errors << why;
        return 2;
    }
    Workspace folder;
    folder.open(Workspace::Access::ReadOnly);
    const options& opt = folder.settings();
    const QString name = p.language.isEmpty() ? opt.LanguageName : p.language;
    const Language* record = recordNamed(opt, name);
    if (!record)
        return fail(QStringLiteral("unknown language \"") + name + QStringLiteral("\" (known: ")
            + languageList(opt) + QLatin1Char(')'));

    for (const auto& [path, decoder] :
        { std::make_pair(RuleFiles::fileName(name), textcodec::decode),
            std::make_pair(Clauses::fileName(name), textcodec::decodeUtf8) })
        if (const QString why = unreadable(path, decoder); !why.isEmpty()) {
            errors << why;
            return 2;
        }
    RuleFiles& psr = folder.rules();
    Clauses& clauses = folder.clauses();
    LanguageExport language;
    language.language = name;
    language.ruleLines = plainTextOfPane(psr.readPSRs(name)).split(QLatin1Char('\n'));
    language.clauses = clauses.readClauses(name);
    language.style.terminalNodeFont = terminalNodeFontFor(record->FontName, record->FontSize);
    language.style.otherNodeFont = otherNodeFontFor();
    language.style.terminalNodeColor = opt.terminalNodeColor;
    language.style.otherNodeColor = opt.otherNodeColor;
    language.style.lineColor = opt.lineColor;
    language.style.rtl = record->rtl;
    if (!p.noMarks) {
        LanguageMarks marks(folder.store());
        marks.report = [&errors](const QString& message) { errors << message; };
        marks.load(name);
        for (int i = 0; i < language.clauses.size(); ++i)
            language.marks << marks.lineText(i);
    }
    if (!p.noGlosses) {
        ClauseSidecar glosses(
            folder.store(), QStringLiteral("Glosses.txt"), QStringLiteral("glosses"));
        glosses.report = [&errors](const QString& message) { errors << message; };
        language.glosses = glosses.read(name).lines;
    }

    ExportOptions options = p.options;
    if (p.all) {
        if (!p.formatGiven)
            options.format = ExportFormat::Svg;
        if (!QDir().mkpath(output) || !QFileInfo(output).isDir())
            return fail(
                QStringLiteral("cannot write to the folder \"") + p.output + QLatin1Char('"'));
        const ExportAllReport report = exportAllClauses(language, options, output);
        for (const QString& problem : report.problems)
            errors << name + QLatin1Char(' ') + problem;
        const QStringList warnings = allClauseWarnings(language, options, record->rtl);
        errors << warnings;
        if (!report.problems.isEmpty())
            return 1;
        return p.strict && !warnings.isEmpty() ? 1 : 0;
    }

    const int count = language.clauses.size();
    const int number = p.clause > 0 ? p.clause : record->currentClause + 1;
    if (number < 1 || number > count)
        return fail(QStringLiteral("clause ") + QString::number(number)
            + QStringLiteral(" is out of range: ") + name + QStringLiteral(" has ")
            + QString::number(count)
            + (count == 1 ? QStringLiteral(" clause") : QStringLiteral(" clauses")));
    const FontLabelMetrics metrics(language.style.terminalNodeFont, language.style.otherNodeFont);
    const ClauseTree tree
        = treeOfClause(language.ruleLines, language.clauses[number - 1], record->rtl, metrics);
    if (tree.noWords)
        return fail(
            QStringLiteral("clause ") + QString::number(number) + QStringLiteral(" has no words"));
    if (!tree.drawable)
        return fail(name + QStringLiteral(" clause ") + QString::number(number)
            + QStringLiteral(" cannot be drawn: ") + tree.problem);
    options.marks = MarksLine::fromText(language.marks.value(number - 1)).marks();
    options.glosses = glossesFromLine(language.glosses.value(number - 1));
    QString error;
    if (!exportDiagram(tree.topNode.get(), language.style, options, output, &error))
        return fail(error);

    const QStringList warnings = clauseWarnings(language, options, number, tree);
    errors << warnings;
    return p.strict && !warnings.isEmpty() ? 1 : 0;
}

int runCommandLine(int argc, char* argv[])
{
    useCommandLinePlatform();
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quorvane"));
    // The rebuild writes a verbose trace; here standard output is the user's.
    trace::Silence quiet;

    const CommandLine line = parseCommandLine(app.arguments());
    switch (line.action) {
    case CommandLine::Help:
        std::fputs(qPrintable(commandLineHelp()), stdout);
        return 0;
    case CommandLine::Version:
        std::printf("%s\n", qPrintable(versionText()));
        return 0;
    case CommandLine::Usage:
        std::fprintf(stderr, "quorvane: %s\n", qPrintable(line.error));
        return 2;
    case CommandLine::CheckHelp:
        std::fputs(qPrintable(checkHelp()), stdout);
        return 0;
    case CommandLine::Check: {
        const CheckReport report = runCheck(line.check);
        std::fputs(report.output.toUtf8().constData(), stdout);
        for (const QString& error : report.errors)
            std::fprintf(stderr, "quorvane: %s\n", error.toLocal8Bit().constData());
        return report.exitStatus;
    }
    case CommandLine::ImportHelp:
        std::fputs(qPrintable(importHelp()), stdout);
        return 0;
    case CommandLine::Import:
    case CommandLine::ExportTrees: {
        QString out;
        QStringList errors;
        const int status = line.action == CommandLine::Import
            ? runImport(line.import, out, errors)
            : runTreeExport(line.trees, out, errors);
        std::fputs(out.toUtf8().constData(), stdout);
        for (const QString& error : errors)
            std::fprintf(stderr, "quorvane: %s\n", error.toLocal8Bit().constData());
        return status;
    }
    case CommandLine::Export:
        break;
    }
    QStringList errors;
    const int status = runExport(line.parameters, errors);
    for (const QString& error : errors)
        std::fprintf(stderr, "quorvane: %s\n", error.toLocal8Bit().constData());
    return status;
}
