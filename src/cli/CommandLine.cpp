/*
 * Reads a whole command line into a CommandLine value and carries it out, giving a report of
 * output, errors and exit status. The table of subcommands drives both halves: parseCommandLine
 * picks the reader by the first argument, and runCommand picks the runner by the command name that
 * the reader stored. A mistake in the arguments is not printed where it is found but travels as a
 * Usage line, which runCommand turns into an error with exit status 2. Figure export is read here
 * option by option; the other subcommands and the bracketed trees have readers of their own, whose
 * results are wrapped in the same type. runCommandLine sets up the application, joins the two
 * halves and prints the report.
 */
#include "cli/CommandLine.h"

#include "QuorvaneVersion.h"
#include "cli/CheckArguments.h"
#include "cli/ExportCommand.h"
#include "cli/ProcessStart.h"
#include "export/LatexExport.h"
#include "grammar/Trace.h"
#include "storage/UserFolder.h"
#include "tree/NodeFonts.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include <cstdio>
#include <utility>

namespace {

// The options of figure export, together with --help and --version. Each object declares its
// option to the parser and later looks up its value, so a name is spelled once. Whether a value is
// acceptable is not known to the parser; parseFigureExport and readHouseStyle test that.
struct Options {
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and exit.") };
    QCommandLineOption version { { QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Show the version and exit.") };
    QCommandLineOption language { QStringLiteral("language"),
        QStringLiteral("The language to export (default: the current one)."),
        QStringLiteral("name") };
    QCommandLineOption clause { QStringLiteral("clause"),
        QStringLiteral("The clause to export, counted from 1 (default: the current one)."),
        QStringLiteral("n") };
    QCommandLineOption all { QStringLiteral("all"),
        QStringLiteral("Export every clause of the language into the folder --output.") };
    QCommandLineOption output { { QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("The file to write; with --all, the folder. Without it, --format latex "
                       "writes standard output."),
        QStringLiteral("path") };
    QCommandLineOption format { QStringLiteral("format"),
        QStringLiteral(
            "svg, pdf, png, eps, tiff, latex or rtf (default: from the output's suffix; svg for "
            "--all)."),
        QStringLiteral("format") };
    QCommandLineOption widthCm { QStringLiteral("width-cm"),
        QStringLiteral("Scale the figure to this width (default: natural size; RTF: 16)."),
        QStringLiteral("cm") };
    QCommandLineOption dpi { QStringLiteral("dpi"),
        QStringLiteral("Resolution of PNG and TIFF output (default: 300; TIFF: 1200)."),
        QStringLiteral("dpi") };
    QCommandLineOption grey { QStringLiteral("grey"),
        QStringLiteral("TIFF in 8-bit greyscale instead of 1-bit line art.") };
    QCommandLineOption background { QStringLiteral("background"),
        QStringLiteral("white or transparent (PNG and SVG; default: white)."),
        QStringLiteral("colour") };
    QCommandLineOption latexPackage { QStringLiteral("latex-package"),
        QStringLiteral("forest, qtree or tikz-qtree (default: forest)."),
        QStringLiteral("package") };
    QCommandLineOption latexDocument { QStringLiteral("latex-document"),
        QStringLiteral("Write a whole LaTeX document instead of a snippet.") };
    QCommandLineOption latexStyle { QStringLiteral("latex-style"),
        QStringLiteral("forest keeps the figure's colours, font sizes and line width (the "
                       "window's, or the style options').") };
    QCommandLineOption latexExample { QStringLiteral("latex-example"),
        QStringLiteral("The tree as a numbered example: gb4e, linguex or expex."),
        QStringLiteral("package") };
    QCommandLineOption latexFit { QStringLiteral("latex-fit"),
        QStringLiteral("Shrink a LaTeX tree wider than the line to \\linewidth (adjustbox).") };
    QCommandLineOption noMarks { QStringLiteral("no-marks"),
        QStringLiteral("Leave out the marks (triangles, indices, arrows, italics, strike-through, "
                       "dashed lines).") };
    QCommandLineOption noGlosses { QStringLiteral("no-glosses"),
        QStringLiteral("Leave out the glosses under the words and the translation under the "
                       "tree.") };
    QCommandLineOption strict { QStringLiteral("strict"),
        QStringLiteral(
            "Exit 1 after a warning (a clause in pieces, at a parse limit or with "
            "rules in error; text fitted under 6 pt). The file is written either way.") };
    QCommandLineOption tree { QStringLiteral("tree"),
        QStringLiteral("parse draws the tree the rules give, expected the clause's expected "
                       "parse (default: parse). For every format, penn and brackets too."),
        QStringLiteral("tree") };
    QCommandLineOption dir { QStringLiteral("dir"),
        QStringLiteral("Read the settings, rule and clause files from this folder (default: the "
                       "current one)."),
        QStringLiteral("folder") };
    // House styles for SVG, PDF and PNG: each unset keeps the window's.
    QCommandLineOption monochrome { QStringLiteral("monochrome"),
        QStringLiteral("Black words, labels and lines, for print in black and white.") };
    QCommandLineOption wordColor { QStringLiteral("word-color"),
        QStringLiteral("Colour of the words: a name (black, navy) or #rrggbb."),
        QStringLiteral("colour") };
    QCommandLineOption labelColor { QStringLiteral("label-color"),
        QStringLiteral("Colour of the other labels."), QStringLiteral("colour") };
    QCommandLineOption lineColor { QStringLiteral("line-color"),
        QStringLiteral("Colour of the lines."), QStringLiteral("colour") };
    QCommandLineOption font { QStringLiteral("font"),
        QStringLiteral("Font family of words and labels (default: the window's fonts). The "
                       "style options apply to SVG, PDF and PNG, and with --latex-style to "
                       "forest."),
        QStringLiteral("family") };
    QCommandLineOption wordSize { QStringLiteral("word-size"),
        QStringLiteral("Size of the words in points, before --width-cm scales the figure."),
        QStringLiteral("pt") };
    QCommandLineOption labelSize { QStringLiteral("label-size"),
        QStringLiteral("Size of the other labels in points."), QStringLiteral("pt") };
    QCommandLineOption lineWidth { QStringLiteral("line-width"),
        QStringLiteral("Width of the lines in points (default: one screen pixel)."),
        QStringLiteral("pt") };

    // The order of these calls is the order in which the help lists the options. One that is
    // missing here is refused by the parser as unknown, even though it is a member.
    void addTo(QCommandLineParser& parser) const
    {
        parser.addOptions({ help, version, language, clause, all, output, format, widthCm, dpi,
            grey, background, latexPackage, latexDocument, dir });
        parser.addOption(tree);
        parser.addOption(strict);
        parser.addOption(noMarks);
        parser.addOption(noGlosses);
        parser.addOptions({ latexStyle, latexExample, latexFit });
        parser.addOptions(
            { monochrome, wordColor, labelColor, lineColor, font, wordSize, labelSize, lineWidth });
    }
};

// Where the window works, in the names the platform's own shell gives the
// user's folders.
const char userFolderHelp[] =
#ifdef Q_OS_WIN
    "The window works in the current folder when it holds Quorvane.opt. With --user-folder (as the "
    "Start\nmenu entry starts it), or started in the user's own folder, it works in the Quorvane "
    "folder of\nDocuments (%USERPROFILE%\\Documents\\Quorvane) or %QUORVANE_HOME%, seeded with "
    "the example\nlanguages the first time.";
#else
    "The window works in the current folder when it holds Quorvane.opt. With --user-folder (as the "
    "menu\nentry starts it), or started in the home folder, it works in ~/Quorvane or "
    "$QUORVANE_HOME,\nseeded with the example languages the first time.";
#endif

void makeParser(QCommandLineParser& parser, const Options& options)
{
    // Makes -dpi 600 mean --dpi 600 instead of the letters d, p and i. One-letter names such as -o
    // still work, but their value has to be a word of its own or follow an equals sign.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Draws constituent trees from phrase-structure rules. Without arguments "
                       "the window opens; with a command\n(export, check, import, parses, "
                       "suggest-rules) it works without a window. The options below\nare "
                       "export's; check --help, import --help, parses --help and suggest-rules "
                       "--help tell theirs.\n")
        + QLatin1String(userFolderHelp));
    parser.addPositionalArgument(QStringLiteral("export"),
        QStringLiteral(
            "Export a clause's tree (or --all) as SVG, PDF, PNG, EPS, TIFF, LaTeX or RTF."),
        QStringLiteral("export [options]"));
    options.addTo(parser);
}

// The problem is told on one line: arguments are quoted in it, and one may
// hold a line end or another control character.
CommandLine usage(const QString& error)
{
    CommandLine line;
    line.action = CommandLine::Usage;
    // Blanks and line ends around the message are dropped first, so only those inside it are
    // replaced. A line feed there becomes \x0a and a tab \x09. The Unicode line and paragraph
    // separators are not in the control category, which is why they have a test of their own; they
    // become a blank.
    for (const QChar c : error.trimmed()) {
        if (c.category() == QChar::Other_Control)
            line.text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            line.text += QLatin1Char(' ');
        else
            line.text += c;
    }
    return line;
}

// For any text that answers the user directly, with exit status 0; the version goes through here
// as well as the help.
CommandLine help(const QString& text)
{
    CommandLine line;
    line.action = CommandLine::Help;
    line.text = text;
    return line;
}

// Gives a line that is ready but for its parameters, which the caller fills in. `command` has to
// be a name from the table of subcommands, as runCommand looks it up there.
CommandLine run(const QString& command)
{
    CommandLine line;
    line.action = CommandLine::Run;
    line.command = command;
    return line;
}

// Reads the house style options into `house`; the problem's line, or empty.
QString readHouseStyle(const QCommandLineParser& parser, const Options& o, HouseStyle& house)
{
    // The fields are written before their values are tested, so after a problem `house` is partly
    // filled and must not be used. parseFigureExport then returns a usage line and drops it.
    house.monochrome = parser.isSet(o.monochrome);
    // Pairs each option with the field its value goes to. The order here also decides which of
    // several mistakes is told.
    const std::pair<const QCommandLineOption*, QColor*> colours[]
        = { { &o.wordColor, &house.wordColor }, { &o.labelColor, &house.labelColor },
              { &o.lineColor, &house.lineColor } };
    for (const auto& [option, colour] : colours) {
        if (!parser.isSet(*option))
            continue;
        // These options have one name each, so the first is the one the user typed, without its
        // dashes.
        const QString name = option->names().constFirst();
        // isSet() looks at the whole command line, so the two are refused together in whichever
        // order they were given.
        if (house.monochrome)
            return QStringLiteral("--monochrome and --") + name
                + QStringLiteral(" exclude each other");
        const QString value = parser.value(*option).trimmed();
        *colour = QColor(value);
        // QColor also takes the name transparent and the form #aarrggbb. Both are valid colours to
        // it, and the test of alpha is what refuses them: transparent has alpha 0 and #80ff0000
        // has 128. #ffff0000 passes, being opaque.
        if (value.isEmpty() || !colour->isValid() || colour->alpha() != 255)
            return QStringLiteral("--") + name
                + QStringLiteral(" wants a colour name or #rrggbb, not \"") + parser.value(*option)
                + QLatin1Char('"');
    }
    // The font database can be asked only when a QGuiApplication exists; without one, any name
    // that is not empty is accepted. compare() gives 0 for equal names, so the last condition
    // holds when the name is not the program's default family. Case makes no difference in either
    // comparison.
    if (parser.isSet(o.font)) {
        house.fontFamily = parser.value(o.font).trimmed();
        // A family that is not installed would be quietly swapped for another;
        // the program's own default is drawn in its substitute either way, and
        // the export says which face that is.
        if (house.fontFamily.isEmpty()
            || (qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                && !QFontDatabase().families().contains(house.fontFamily, Qt::CaseInsensitive)
                && house.fontFamily.compare(otherNodeFontFor().family(), Qt::CaseInsensitive)))
            return QStringLiteral("--font names no installed font family: \"")
                + parser.value(o.font) + QLatin1Char('"');
    }
    // Option, field, least and greatest value, both ends allowed: a word size of 2 or 200 passes,
    // 1.9 does not.
    const std::tuple<const QCommandLineOption*, double*, double, double> sizes[]
        = { { &o.wordSize, &house.wordSizePt, 2, 200 },
              { &o.labelSize, &house.labelSizePt, 2, 200 },
              { &o.lineWidth, &house.lineWidthPt, 0.05, 20 } };
    for (const auto& [option, size, least, most] : sizes) {
        if (!parser.isSet(*option))
            continue;
        bool ok = false;
        *size = parser.value(*option).toDouble(&ok);
        if (!ok || !(*size >= least && *size <= most))
            return QStringLiteral("--%1 wants points from %2 to %3, not \"")
                       .arg(option->names().constFirst())
                       .arg(least)
                       .arg(most)
                + parser.value(*option) + QLatin1Char('"');
    }
    return QString();
}

} // namespace

// Decides by the first argument alone. Any word without a dash counts, so a mistyped command such
// as "chek" is answered with an error instead of a window. Of the options only the spellings of
// help and version count; others, such as -platform, are left to the window.
bool wantsCommandLine(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return false;
    const QString first = arguments.at(1);
    if (!first.startsWith(QLatin1Char('-')))
        return true;
    static const QStringList ours { QStringLiteral("-h"), QStringLiteral("--help"),
        QStringLiteral("-help"), QStringLiteral("-v"), QStringLiteral("--version"),
        QStringLiteral("-version") };
    return ours.contains(first);
}

// Tells the first argument that the window cannot take, or gives an empty string when there is
// none. Options are looked up by name without dashes, so one missing from the table below is
// refused even if Qt knows it.
QString windowArgumentsProblem(const QStringList& arguments)
{
    // The options the application object takes for itself, and whether each
    // is followed by a value.
    static const QHash<QString, bool> qtOptions { { QStringLiteral("platform"), true },
        { QStringLiteral("platformpluginpath"), true }, { QStringLiteral("platformtheme"), true },
        { QStringLiteral("plugin"), true }, { QStringLiteral("qwindowgeometry"), true },
        { QStringLiteral("qwindowtitle"), true }, { QStringLiteral("qwindowicon"), true },
        { QStringLiteral("style"), true }, { QStringLiteral("stylesheet"), true },
        { QStringLiteral("session"), true }, { QStringLiteral("display"), true },
        { QStringLiteral("geometry"), true }, { QStringLiteral("title"), true },
        { QStringLiteral("name"), true }, { QStringLiteral("reverse"), false },
        { QStringLiteral("widgetcount"), false }, { QStringLiteral("nograb"), false },
        { QStringLiteral("dograb"), false }, { QStringLiteral("sync"), false } };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString argument = arguments.at(i);
        if (argument == QLatin1String(userFolderOption))
            continue;
        if (!argument.startsWith(QLatin1Char('-')))
            return QStringLiteral("unexpected argument \"") + argument + QLatin1Char('"');
        // One dash or two, with or without a value attached: -style, --style and --style=fusion
        // all give the name "style".
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const int equals = name.indexOf(QLatin1Char('='));
        if (equals >= 0)
            name.truncate(equals);
        const auto qt = qtOptions.constFind(name);
        if (qt == qtOptions.constEnd())
            return QStringLiteral("unknown option \"") + argument + QLatin1Char('"');
        // In "-style fusion" the value is the next argument and is stepped over; otherwise the
        // loop would refuse it as an unexpected argument. With "-style=fusion" there is nothing to
        // skip. When the value is missing at the end, the step just ends the loop.
        if (qt.value() && equals < 0)
            ++i; // its value
    }
    return QString();
}

// Written by hand, unlike commandNames(), which follows the table: a new subcommand needs a line
// here too.
QString shortUsage()
{
    return QStringLiteral("usage: quorvane [--user-folder]\n"
                          "       quorvane export [options]\n"
                          "       quorvane check [options]\n"
                          "       quorvane import --language NAME --trees FILE [options]\n"
                          "       quorvane parses [--language NAME] [--clause N] [options]\n"
                          "       quorvane suggest-rules [--language NAME] [options]\n"
                          "quorvane --help tells more.\n");
}

namespace {

// Declared ahead because of a circle: parseFigureExport names the commands in an error, the names
// come from the table, and the table points to parseExport, which calls parseFigureExport.
QString commandNames();

// A figure, and what no subcommand takes: --help, --version, no command or
// an unknown one.
CommandLine parseFigureExport(const QStringList& arguments)
{
    QCommandLineParser parser;
    const Options o;
    makeParser(parser, o);
    // parse() reports a mistake by its result, where process() would print it and end the program,
    // so it can be returned as a usage line like the others.
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    // Answered before the command is looked for, so both work without one. If both are given, help
    // wins. An unknown option beside them is still a mistake, since parse() has failed by then.
    if (parser.isSet(o.help))
        return help(commandLineHelp());
    if (parser.isSet(o.version))
        return help(versionText() + QLatin1Char('\n'));

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usage(QStringLiteral("no command given; try --help"));
    if (positional.first() != QLatin1String("export"))
        return usage(QStringLiteral("unknown command \"") + positional.first()
            + QStringLiteral("\"; the commands are ") + commandNames());
    // export takes options only. A second word is often a file name without --output before it, as
    // in "export tree.svg", and is refused instead of being ignored.
    if (positional.size() > 1)
        return usage(
            QStringLiteral("unexpected argument \"") + positional.at(1) + QLatin1Char('"'));

    // The line counts as Run from here on, with `p` referring to its parameters. Each mistake
    // found below returns a fresh usage line instead, so a half-filled one does not leave the
    // function.
    CommandLine line = run(QStringLiteral("export"));
    ExportParameters& p = line.parameters;
    // Options that are not set give empty strings; an empty language means the current one.
    p.language = parser.value(o.language);
    p.all = parser.isSet(o.all);
    p.output = parser.value(o.output);
    p.dir = parser.value(o.dir);
    // LaTeX is text to paste, so like the bracketed trees it may go to
    // standard output; the figures' bytes may not.
    const bool latexToOutput = !p.all && parser.isSet(o.format)
        && exportFormatNamed(parser.value(o.format)) == ExportFormat::Latex;
    // "--format latex" alone passes; with --all it does not, since a folder is needed then. A
    // format name that is not known gives an empty optional, which is not equal to Latex, so
    // without an output this message comes before the one about the format.
    if (p.output.isEmpty() && !latexToOutput)
        return usage(QStringLiteral("no --output given"));
    if (parser.isSet(o.clause)) {
        if (p.all)
            return usage(QStringLiteral("--clause and --all exclude each other"));
        bool ok = false;
        p.clause = parser.value(o.clause).toInt(&ok);
        // Only the lower end is tested, as the number of clauses is not known while arguments are
        // read. A number past the last clause is left to the run, which ends with exit status 1
        // and not 2.
        if (!ok || p.clause < 1)
            return usage(QStringLiteral("--clause wants a clause number from 1 on, not \"")
                + parser.value(o.clause) + QLatin1Char('"'));
    }
    // Three cases: a format that was given is used, provided the output's suffix does not
    // contradict it; without one, a single output is judged by its suffix; with --all and no
    // format, the default in the options stands, as a folder has no suffix to go by.
    if (parser.isSet(o.format)) {
        const auto format = exportFormatNamed(parser.value(o.format));
        if (!format)
            return usage(QStringLiteral("unknown format \"") + parser.value(o.format)
                + QStringLiteral("\"; use svg, pdf, png, eps, tiff, latex or rtf"));
        p.options.format = *format;
        // Keeps apart a format the user asked for and one that came from the suffix or the
        // default.
        p.formatGiven = true;
        // A PDF named .svg would be opened as the wrong kind of file.
        const std::optional<ExportFormat> named
            = p.all ? std::nullopt : exportFormatOfPath(p.output);
        // Only a suffix that stands for another format is a contradiction. "--format pdf --output
        // tree.svg" is refused, while a suffix that names no format leaves `named` empty and
        // passes. With --all the output is a folder and its name is not looked at.
        if (named && *named != *format)
            return usage(QStringLiteral("--format ") + parser.value(o.format)
                + QStringLiteral(" contradicts the output \"") + p.output
                + QStringLiteral("\"; give a .") + exportSuffix(*format)
                + QStringLiteral(" file or --format ") + exportFormatName(*named));
    } else if (!p.all) {
        const auto format = exportFormatOfPath(p.output);
        if (!format)
            return usage(QStringLiteral("unknown format: \"") + p.output
                + QStringLiteral(
                    "\" has no .svg, .pdf, .png, .eps, .tiff, .tex or .rtf suffix; give --format"));
        p.options.format = *format;
    }
    if (parser.isSet(o.widthCm)) {
        bool ok = false;
        p.options.widthCm = parser.value(o.widthCm).toDouble(&ok);
        if (!ok || p.options.widthCm <= 0 || p.options.widthCm > 1000)
            return usage(QStringLiteral("--width-cm wants a width in centimetres, not \"")
                + parser.value(o.widthCm) + QLatin1Char('"'));
    }
    // Has to come after the format is settled, since the default depends on it: "--output
    // tree.tiff" alone gives 1200 dpi, because the suffix has already set Tiff above. A --dpi that
    // is given counts for TIFF too.
    if (parser.isSet(o.dpi)) {
        bool ok = false;
        p.options.dpi = parser.value(o.dpi).toInt(&ok);
        if (!ok || p.options.dpi < 10 || p.options.dpi > 2400)
            return usage(QStringLiteral("--dpi wants a whole number from 10 to 2400, not \"")
                + parser.value(o.dpi) + QLatin1Char('"'));
    } else if (p.options.format == ExportFormat::Tiff) {
        // Line art for print wants more dots than a screen picture does.
        p.options.dpi = 1200;
    }
    // Stored whatever the format is; --grey with another format than TIFF is not a mistake here.
    p.options.grey = parser.isSet(o.grey);
    // Without the option `transparent` keeps its default. The value is compared in lower case, so
    // White passes, and quoted as typed when it does not.
    if (parser.isSet(o.background)) {
        const QString b = parser.value(o.background).toLower();
        if (b != QLatin1String("white") && b != QLatin1String("transparent"))
            return usage(QStringLiteral("--background is white or transparent, not \"")
                + parser.value(o.background) + QLatin1Char('"'));
        p.options.transparent = b == QLatin1String("transparent");
    }
    if (parser.isSet(o.latexPackage)) {
        const auto package = latexPackageNamed(parser.value(o.latexPackage));
        if (!package)
            return usage(QStringLiteral("--latex-package is forest, qtree or tikz-qtree, not \"")
                + parser.value(o.latexPackage) + QLatin1Char('"'));
        p.options.latexPackage = *package;
    }
    p.options.latexStandalone = parser.isSet(o.latexDocument);
    p.options.latexStyle = parser.isSet(o.latexStyle);
    // Tests the package finally chosen, so it has to follow the reading of --latex-package.
    // "--latex-style --latex-package qtree" is refused in either order.
    if (p.options.latexStyle && p.options.latexPackage != LatexPackage::Forest)
        return usage(QStringLiteral("--latex-style is for forest, not ")
            + latexPackageName(p.options.latexPackage));
    if (parser.isSet(o.latexExample)) {
        const auto example = latexExampleNamed(parser.value(o.latexExample));
        if (!example)
            return usage(QStringLiteral("--latex-example is gb4e, linguex or expex, not \"")
                + parser.value(o.latexExample) + QLatin1Char('"'));
        p.options.latexExample = *example;
    }
    p.options.latexFit = parser.isSet(o.latexFit);
    p.noMarks = parser.isSet(o.noMarks);
    p.noGlosses = parser.isSet(o.noGlosses);
    p.strict = parser.isSet(o.strict);
    if (parser.isSet(o.tree)) {
        QString problem;
        // The call puts its message into `problem`, which is used only when no choice comes back.
        const std::optional<TreeChoice> tree = treeChoiceArgument(parser.value(o.tree), problem);
        if (!tree)
            return usage(problem);
        p.tree = *tree;
    }
    // Read last, so a mistake in any option above is told before one in the style. The style
    // options are accepted with every format here, including those they do not apply to.
    const QString styleProblem = readHouseStyle(parser, o, p.options.house);
    if (!styleProblem.isEmpty())
        return usage(styleProblem);
    return line;
}

// Bracketed trees have options of their own, and no help.
CommandLine parseTreeExport(const QStringList& arguments)
{
    const TreeExportArguments trees = parseTreeExportArguments(arguments);
    if (trees.action == TreeExportArguments::Usage)
        return usage(trees.error);
    CommandLine line = run(QStringLiteral("export"));
    // Says which of the two parameter sets is filled: `trees` here, `parameters` when
    // parseFigureExport made the line. Both kinds carry the command name export, so runExportLine
    // has only this flag to tell them apart.
    line.treeText = true;
    line.trees = trees.parameters;
    return line;
}

// Chosen from the raw arguments before either parser sees them, because the two kinds of export
// accept different options and each parser would refuse the other's.
CommandLine parseExport(const QStringList& arguments)
{
    return asksForTreeText(arguments) ? parseTreeExport(arguments) : parseFigureExport(arguments);
}

// A subcommand whose own reading gives Usage, Help or its parameters, which
// the line keeps in `field`.
template <typename Arguments, typename Parameters>
CommandLine lineOf(const Arguments& read, QString (*helpText)(), const QString& command,
    Parameters CommandLine::*field)
{
    // `Arguments` needs an `action` with the values Usage and Help, an `error` and `parameters`.
    // Whatever action is neither of those two counts as a run, such as Check in CheckArguments.
    // The help text is passed as a function so that it is built only when asked for, and `field`
    // says which member of the line receives the parameters.
    if (read.action == Arguments::Usage)
        return usage(read.error);
    if (read.action == Arguments::Help)
        return help(helpText());
    CommandLine line = run(command);
    line.*field = read.parameters;
    return line;
}

// The readers return types of their own, while the table holds plain function pointers of one
// signature. This function and the three after it bridge that.
CommandLine parseCheck(const QStringList& arguments)
{
    return lineOf(
        parseCheckArguments(arguments), checkHelp, QStringLiteral("check"), &CommandLine::check);
}

CommandLine parseImport(const QStringList& arguments)
{
    return lineOf(parseImportArguments(arguments), importHelp, QStringLiteral("import"),
        &CommandLine::import);
}

CommandLine parseParses(const QStringList& arguments)
{
    return lineOf(parseParsesArguments(arguments), parsesHelp, QStringLiteral("parses"),
        &CommandLine::parses);
}

CommandLine parseSuggestRules(const QStringList& arguments)
{
    return lineOf(parseSuggestRulesArguments(arguments), suggestRulesHelp,
        QStringLiteral("suggest-rules"), &CommandLine::suggestRules);
}

// Reads the flag set by parseTreeExport; the parameter set that is not chosen holds only its
// defaults.
CommandReport runExportLine(const CommandLine& line)
{
    return line.treeText ? runTreeExport(line.trees) : runExport(line.parameters);
}

// The check has a report type of its own, so its parts are moved over one by one. The braces
// depend on the order in CommandReport: exit status, output, errors.
CommandReport runCheckLine(const CommandLine& line)
{
    CheckReport check = runCheck(line.check);
    return { check.exitStatus, std::move(check.output), std::move(check.errors) };
}

CommandReport runImportLine(const CommandLine& line)
{
    return runImport(line.import);
}

CommandReport runParsesLine(const CommandLine& line)
{
    return runParses(line.parses);
}

CommandReport runSuggestRulesLine(const CommandLine& line)
{
    return runSuggestRules(line.suggestRules);
}

// Each subcommand: the name it goes by, the reading of its arguments (the
// whole command line) and its run.
struct Subcommand {
    QLatin1String name;
    CommandLine (*parse)(const QStringList& arguments);
    CommandReport (*run)(const CommandLine& line);
};

// Each name has to be the same word that the reader in its row passes on to run(). If they
// differed, the arguments would be read well but runCommand would answer with an unknown command.
// The order is the one in which commandNames() lists them.
const Subcommand subcommands[] = {
    { QLatin1String("export"), parseExport, runExportLine },
    { QLatin1String("check"), parseCheck, runCheckLine },
    { QLatin1String("import"), parseImport, runImportLine },
    { QLatin1String("parses"), parseParses, runParsesLine },
    { QLatin1String("suggest-rules"), parseSuggestRules, runSuggestRulesLine },
};

// Gives "export, check, import, parses and suggest-rules". The last name is taken off before the
// others are joined, which needs a table with at least one row.
QString commandNames()
{
    QStringList names;
    for (const Subcommand& command : subcommands)
        names << command.name;
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// Qt's own chatter (the offscreen platform's notes and the like) would break
// the one-line-per-problem promise on standard error.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Warnings and other messages are dropped. A fatal one is still told, as Qt ends the program
    // once the handler returns and the user would otherwise see no reason.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "quorvane: %s\n", qPrintable(text));
}

} // namespace

// value(1) gives an empty string when there is no first argument; that matches no name, so the
// line goes to parseFigureExport, which answers it with "no command given". Help, the version and
// unknown words end there as well.
CommandLine parseCommandLine(const QStringList& arguments)
{
    for (const Subcommand& command : subcommands)
        if (arguments.value(1) == command.name)
            return command.parse(arguments);
    return parseFigureExport(arguments);
}

CommandReport runCommand(const CommandLine& line)
{
    CommandReport report;
    switch (line.action) {
    case CommandLine::Usage:
        // Status 2 is kept for mistakes in the arguments or a command that is not known, so a
        // script can tell them from a run that failed with 1.
        report.exitStatus = 2;
        report.errors << line.text;
        return report;
    case CommandLine::Help:
        report.output = line.text;
        return report;
    case CommandLine::Run:
        break;
    }
    // The rebuild writes a verbose trace; here standard output is the user's.
    trace::Silence quiet;
    // `quiet` is a local object and lasts until the report is returned, so it covers the whole of
    // command.run().
    for (const Subcommand& command : subcommands)
        if (line.command == command.name)
            return command.run(line);
    // Reached by a Run line whose command is not in the table. The lines parseCommandLine makes
    // carry names from it, so this is for one that was filled in some other way.
    report.exitStatus = 2;
    report.errors << QStringLiteral("unknown command \"") + line.command + QLatin1Char('"');
    return report;
}

int runCommandLine(int argc, char* argv[])
{
    // Both calls have to come before the application object: it loads its platform plugin while it
    // is constructed, and messages may already be written then.
    useCommandLinePlatform();
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quorvane"));

    // app.arguments() no longer holds the options Qt has taken for itself, such as -platform,
    // which the parsers here would refuse. The application also has to exist by now because
    // readHouseStyle asks the font database about --font.
    const CommandLine line = parseCommandLine(app.arguments());
    // Help is printed in the local encoding for the terminal and ends here; the case for it in
    // runCommand serves other callers.
    if (line.action == CommandLine::Help) {
        std::fputs(qPrintable(line.text), stdout);
        return 0;
    }
    const CommandReport report = runCommand(line);
    // The output may be data to store or pipe, such as bracketed trees, so it is UTF-8 whatever
    // the locale. The error lines below are for the terminal and use the local encoding.
    std::fputs(report.output.toUtf8().constData(), stdout);
    // Warnings come this way too, so there can be lines here while the exit status is 0.
    for (const QString& error : report.errors)
        std::fprintf(stderr, "quorvane: %s\n", error.toLocal8Bit().constData());
    return report.exitStatus;
}

// Builds a parser of its own and parses nothing, so it can be called without a command line. The
// list of options follows their declarations, but the examples and the paragraphs on the other
// subcommands are fixed text and have to be changed by hand along with them.
QString commandLineHelp()
{
    QCommandLineParser parser;
    const Options o;
    makeParser(parser, o);
    return parser.helpText()
        + QStringLiteral(
            "\nExamples:\n"
            "  quorvane export --language English --clause 3 --format svg --output tree.svg\n"
            "  quorvane export --language Arabic --all --format pdf --width-cm 12 --output figs/\n"
            "  quorvane export --clause 2 --monochrome --font \"DejaVu Serif\" --word-size 11\n"
            "      --label-size 11 --line-width 0.5 --output tree.pdf\n"
            "\nExit status: 0 when everything asked for was written; 2 for a mistake in the\n"
            "arguments; 1 when the files cannot give what was asked (unknown language, clause\n"
            "out of range, unwritable output, a parse that cannot be drawn). Every problem is\n"
            "one line on standard error. Only the outputs are written.\n"
            "A clause in pieces, at a parse limit or with its rules in error, and text fitted\n"
            "under 6 pt, are exported with a warning line on standard error; --strict makes\n"
            "the exit status 1 for them.\n"
            "--tree expected draws each clause's expected parse instead of the rules' parse:\n"
            "a clause without one is an error (exit status 1), or with --all a warning line\n"
            "and no file for it, the others written.\n"
            "\nquorvane check --language English [--format tsv] [--dir FOLDER] parses every\n"
            "clause and compares it with its expected parse; quorvane check --help tells more.\n"
            "\nquorvane export --format penn|brackets [--clause N | --all] [--tree expected]\n"
            "[--output FILE] writes each clause's parse, or its expected parse, as one line of\n"
            "bracketed tree (Penn style, as NLTK reads it, or square brackets), to standard\n"
            "output without --output; a clause that cannot be written so is named on standard\n"
            "error and its line left empty. After an import, --tree expected --all gives the\n"
            "imported trees back, one line each.\n"
            "quorvane import --language NAME --trees FILE [--dir FOLDER] [--keep-labels] adds\n"
            "a clause per tree with the tree as its expected parse; import --help tells more.\n"
            "quorvane parses [--language NAME] [--clause N] [--limit K] [--format penn|brackets]\n"
            "counts and lists every tree the rules allow over the clause's words, and says\n"
            "which one the rules' own parse is; parses --help tells more.\n"
            "quorvane suggest-rules [--language NAME] [--rules] tells the rules the expected\n"
            "parses call for; suggest-rules --help tells more.\n");
}

// The macro has to be a string literal, as it is joined to the name at compile time. There is no
// line end; parseFigureExport adds one for --version.
QString versionText()
{
    return QStringLiteral("Quorvane " QUORVANE_RELEASE_DATE);
}
