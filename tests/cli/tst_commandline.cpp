/*
 * Runs the built command-line program as a separate process and checks what a caller sees: exit
 * status, standard error, standard output and the files left behind. Test methods build a fresh
 * Workspace, which copies the shipped examples into one temporary folder and keeps a second one
 * for outputs, so no state passes between tests or data rows. The usual path is to prepare the
 * input files, take a snapshot of the folder, call Workspace::run, then compare the result and the
 * folders. Input must be flushed to disk before run, because the child process reads it from
 * there.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include "QuorvaneVersion.h"
#include "common/LineEnds.h"
#include "common/ProgramRun.h"
#include "common/TiffPixels.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// What the system says when a file is saved into a folder that is not there,
// met as the export meets it.
QString noSuchFolder(const QString& folder)
{
    // Opening really fails here, so the expected text follows the platform and its language
    // instead of being fixed in the test. Were the folder to exist, the bracketed text comes back
    // and the comparison with the program's message fails visibly. Nothing is committed, so no
    // t.svg is left in either case.
    QSaveFile file(folder + "/t.svg");
    return file.open(QIODevice::WriteOnly) ? QString("(the folder is there)") : file.errorString();
}

// The code page settings are read in, by the name the system gives it.
QString codePageName()
{
#ifdef Q_OS_WIN
    // GetACP returns the number of the active ANSI code page, so 1252 gives "windows-1252", the
    // form the fixed name has on other systems.
    return "windows-" + QString::number(GetACP());
#else
    return "windows-1252";
#endif
}

using Result = ProgramRun;

// The settings of the shipped examples and a language whose only clause
// holds a word glued to a bracket: its parse cannot be read back.
struct Workspace {
    // Input and output are kept apart so that a test can demand that dir stays byte for byte as it
    // was and that outputs holds exactly the expected names. Both folders are removed with the
    // Workspace, so paths taken from out() are of use only while it lives.
    QTemporaryDir dir;
    QTemporaryDir outputs;

    // Builds the languages that later tests count on: English with six clauses and Arabic with
    // three come from the examples, and Broken is added here. A change to the examples therefore
    // changes expected messages and file lists further down.
    Workspace()
    {
        const QDir examples(QUORVANE_SOURCE_DIR "/examples");
        for (const QString& name : examples.entryList(QDir::Files))
            QFile::copy(examples.filePath(name), dir.filePath(name));
        // Append keeps the shipped languages and puts Broken after them. The unknown-language
        // message lists "English, Arabic, Broken" in that order, so this block has to stay last.
        QFile settings(dir.filePath("Quorvane.opt"));
        settings.open(QIODevice::Append);
        settings.write("Language=Broken\r\nFontName=Times New Roman\r\nFontSize=12\r\n"
                       "Keyboard=en\r\nRTL=false\r\nCurrentClause=0\r\n");
        settings.close();
        QFile clauses(dir.filePath("BrokenClauses.txt"));
        clauses.open(QIODevice::WriteOnly);
        // The first six bytes are the UTF-8 for U+00EF, U+00BB and U+00BF, the three bytes of a
        // UTF-8 byte-order mark encoded a second time. They stand straight before the opening
        // bracket, and y stands straight after an inner closing one.
        clauses.write("\xc3\xaf\xc2\xbb\xc2\xbf(N(x)y)\n");
        clauses.close();
        QFile rules(dir.filePath("BrokenPSRs.txt"));
        rules.open(QIODevice::WriteOnly);
        rules.write("NP -> N\r\n");
    }

    // Gives an absolute path and creates nothing, so it can also name a file or folder that the
    // program is expected to make, or one that has to stay missing.
    QString out(const QString& name) const { return outputs.filePath(name); }

    // Another left-to-right language in the settings, with its files.
    void addLanguage(const QByteArray& name, const QByteArray& rules, const QByteArray& clauses)
    {
        // The language is found through its block in the settings, while its rules and clauses are
        // found by file name: "Partial" needs PartialPSRs.txt and PartialClauses.txt. Call this
        // before run and before any snapshot. The three files have no explicit close; the QFile
        // destructors flush and close them on return.
        QFile settings(dir.filePath("Quorvane.opt"));
        settings.open(QIODevice::Append);
        settings.write("Language=" + name
            + "\r\nFontName=Times New Roman\r\nFontSize=12\r\nKeyboard=en\r\nRTL=false\r\n"
              "CurrentClause=0\r\n");
        QFile ruleFile(dir.filePath(name + "PSRs.txt"));
        ruleFile.open(QIODevice::WriteOnly);
        ruleFile.write(rules);
        QFile clauseFile(dir.filePath(name + "Clauses.txt"));
        clauseFile.open(QIODevice::WriteOnly);
        clauseFile.write(clauses);
    }

    // The program with no display at all: nothing set for Qt's platform.
    Result run(const QStringList& arguments, const QString& workingDir = QString()) const
    {
        // An empty workingDir stands for the workspace's own folder, where the program finds its
        // settings without --dir. The three variables are taken out of the child's environment
        // because a value inherited from the developer's desktop could hide a need for a display.
        return runProgram(QUORVANE_BINARY_DIR "/quorvane", arguments,
            workingDir.isEmpty() ? dir.path() : workingDir,
            environmentWithout({ "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" }));
    }
};

} // namespace

// QtTest calls the private slots by name: a slot ending in _data fills a table, and the slot
// without that ending then runs once for each row. Column names and types must match the QFETCH
// lines, and a row's values are streamed in the order the columns were added.
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each mistake: its exit status, one line on standard error naming it,
    // nothing on standard output, and the working directory as it was.
    void badArguments_data()
    {
        // In this table status 1 goes with a language, clause or output folder that cannot be
        // served, and status 2 with a command, option value or combination that is refused. The
        // placeholders are needed because the outputs folder exists only once the row's Workspace
        // is built.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // %1 is the outputs folder, %2 what the system says of a missing folder
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown language")
            << QStringList { "export", "--language", "Klingon", "--output", "%1/t.svg" } << 1
            << "quorvane: unknown language \"Klingon\" (known: English, Arabic, Broken)";
        // English has six clauses, so 7 is the first number past the end. It is a well-formed
        // number and fails with status 1, unlike the zero in the next row, which is refused as a
        // value with status 2.
        QTest::newRow("clause past the last") << QStringList {
            "export", "--language", "English", "--clause", "7", "--output", "%1/t.svg"
        } << 1 << "quorvane: clause 7 is out of range: English has 6 clauses";
        QTest::newRow("clause zero") << QStringList { "export", "--clause", "0", "--output",
            "%1/t.svg" } << 2 << "quorvane: --clause wants a clause number from 1 on, not \"0\"";
        QTest::newRow("unknown format")
            << QStringList { "export", "--format", "bmp", "--output", "%1/t.bmp" } << 2
            << "quorvane: unknown format \"bmp\"; use svg, pdf, png, eps, tiff, latex or rtf";
        // The same .doc suffix is accepted in oneClause when --format rtf goes with it; here
        // nothing names a format, so the message asks for one.
        QTest::newRow("suffix names no format")
            << QStringList { "export", "--output", "%1/t.doc" } << 2
            << "quorvane: unknown format: \"%1/t.doc\" has no .svg, .pdf, .png, .eps, .tiff, .tex "
               "or .rtf "
               "suffix; "
               "give --format";
        QTest::newRow("unwritable output") << QStringList { "export", "--output",
            "%1/missing/t.svg" } << 1 << "quorvane: cannot write %1/missing/t.svg: %2";
        // Broken is a known language and 1 is in its range, so the failure comes from the clause
        // itself. The next row reaches the same clause through --all, where the message has
        // another wording and the outputs folder must still be empty.
        QTest::newRow("parse that cannot be drawn")
            << QStringList { "export", "--language", "Broken", "--clause", "1", "--output",
                   "%1/t.svg" }
            << 1
            << "quorvane: Broken clause 1 cannot be drawn: its parse cannot be read back "
               "into a tree";
        QTest::newRow("export all with a clause that cannot be drawn")
            << QStringList { "export", "--language", "Broken", "--all", "--output", "%1" } << 1
            << "quorvane: Broken clause 1: its parse cannot be read back into a tree";
        QTest::newRow("no output")
            << QStringList { "export" } << 2 << "quorvane: no --output given";
        QTest::newRow("no output for svg")
            << QStringList { "export", "--format", "svg" } << 2 << "quorvane: no --output given";
        // LaTeX for a single clause may go without --output, as latexToStandardOutput shows. With
        // --all there is one file for each clause, so a folder is still required.
        QTest::newRow("no output for latex of every clause") << QStringList { "export", "--format",
            "latex", "--all" } << 2 << "quorvane: no --output given";
        QTest::newRow("unknown command") << QStringList { "exprt", "--output", "%1/t.svg" } << 2
                                         << "quorvane: unknown command \"exprt\"; the commands are "
                                            "export, check, import, parses and suggest-rules";
        // After the program's prefix comes the wording of Qt's own command-line parser, full stop
        // included, which is why this message is in another style than its neighbours.
        QTest::newRow("unknown option") << QStringList { "export", "--colour", "red", "--output",
            "%1/t.svg" } << 2 << "quorvane: Unknown option 'colour'.";
        // The value begins with a dash, yet it has to be taken as the width and quoted in the
        // message, not read as another option.
        QTest::newRow("negative width") << QStringList { "export", "--width-cm", "-3", "--output",
            "%1/t.svg" } << 2 << "quorvane: --width-cm wants a width in centimetres, not \"-3\"";
        QTest::newRow("dpi not a number")
            << QStringList { "export", "--dpi", "high", "--output", "%1/t.png" } << 2
            << "quorvane: --dpi wants a whole number from 10 to 2400, not \"high\"";
        QTest::newRow("unknown background")
            << QStringList { "export", "--background", "pink", "--output", "%1/t.png" } << 2
            << "quorvane: --background is white or transparent, not \"pink\"";
        QTest::newRow("clause with all") << QStringList { "export", "--all", "--clause", "2",
            "--output", "%1" } << 2 << "quorvane: --clause and --all exclude each other";
        // A suffix that names a format must agree with --format. The advice is built from both
        // sides: svg asked for and .pdf given yields "a .svg file or --format pdf". The three rows
        // after this one check the same for other pairs; a suffix that names no format, such as
        // .txt, raises no conflict.
        QTest::newRow("format contradicts the suffix")
            << QStringList { "export", "--format", "svg", "--output", "%1/x.pdf" } << 2
            << "quorvane: --format svg contradicts the output \"%1/x.pdf\"; give a .svg file or "
               "--format pdf";
        QTest::newRow("latex format for a png file")
            << QStringList { "export", "--format", "latex", "--output", "%1/x.png" } << 2
            << "quorvane: --format latex contradicts the output \"%1/x.png\"; give a .tex file or "
               "--format png";
        QTest::newRow("rtf format for a pdf file")
            << QStringList { "export", "--format", "rtf", "--output", "%1/x.pdf" } << 2
            << "quorvane: --format rtf contradicts the output \"%1/x.pdf\"; give a .rtf file or "
               "--format pdf";
        QTest::newRow("svg format for an rtf file")
            << QStringList { "export", "--format", "svg", "--output", "%1/x.rtf" } << 2
            << "quorvane: --format svg contradicts the output \"%1/x.rtf\"; give a .svg file or "
               "--format rtf";
        // The line feed in the argument is shown as the four characters \x0a. Printed as it is, it
        // would split the message and break the rule of one line for each mistake.
        QTest::newRow("line end in an argument, still one line")
            << QStringList { "export", "--format", "s\nvg", "--output", "%1/t.svg" } << 2
            << "quorvane: unknown format \"s\\x0avg\"; use svg, pdf, png, eps, tiff, latex or rtf";
        QTest::newRow("colour unknown")
            << QStringList { "export", "--word-color", "bluish", "--output", "%1/t.svg" } << 2
            << "quorvane: --word-color wants a colour name or #rrggbb, not \"bluish\"";
        QTest::newRow("colour short of a digit")
            << QStringList { "export", "--label-color", "#12345", "--output", "%1/t.svg" } << 2
            << "quorvane: --label-color wants a colour name or #rrggbb, not \"#12345\"";
        // Qt reads eight hex digits as #AARRGGBB, so this is a valid half-transparent red (alpha
        // 0x80) to QColor. It has to be refused all the same, since only opaque #rrggbb values or
        // names are accepted.
        QTest::newRow("colour see-through")
            << QStringList { "export", "--line-color", "#80ff0000", "--output", "%1/t.svg" } << 2
            << "quorvane: --line-color wants a colour name or #rrggbb, not \"#80ff0000\"";
        QTest::newRow("black and white with a colour") << QStringList {
            "export", "--monochrome", "--line-color", "red", "--output", "%1/t.svg"
        } << 2 << "quorvane: --monochrome and --line-color exclude each other";
        QTest::newRow("font not installed")
            << QStringList { "export", "--font", "No Such Family Xyz", "--output", "%1/t.svg" } << 2
            << "quorvane: --font names no installed font family: \"No Such Family Xyz\"";
        QTest::newRow("word size not a number")
            << QStringList { "export", "--word-size", "large", "--output", "%1/t.svg" } << 2
            << "quorvane: --word-size wants points from 2 to 200, not \"large\"";
        // 1 lies just below the lowest size of 2, so the row tests the range and not the number
        // format, which the row before it covers.
        QTest::newRow("label size too small")
            << QStringList { "export", "--label-size", "1", "--output", "%1/t.svg" } << 2
            << "quorvane: --label-size wants points from 2 to 200, not \"1\"";
        QTest::newRow("no line width") << QStringList { "export", "--line-width", "0", "--output",
            "%1/t.svg" } << 2 << "quorvane: --line-width wants points from 0.05 to 20, not \"0\"";
        QTest::newRow("unknown LaTeX package")
            << QStringList { "export", "--latex-package", "tree", "--output", "%1/t.tex" } << 2
            << "quorvane: --latex-package is forest, qtree or tikz-qtree, not \"tree\"";
        QTest::newRow("LaTeX style outside forest") << QStringList {
            "export", "--latex-package", "tikz-qtree", "--latex-style", "--output", "%1/t.tex"
        } << 2 << "quorvane: --latex-style is for forest, not tikz-qtree";
        QTest::newRow("unknown example package")
            << QStringList { "export", "--latex-example", "gb5e", "--output", "%1/t.tex" } << 2
            << "quorvane: --latex-example is gb4e, linguex or expex, not \"gb5e\"";
        // Text such as "nan" can convert to a floating-point value, and every ordering comparison
        // with it is false. A check that only asks whether the value is below 0.05 or above 20
        // would let it through, so it gets its own row beside the zero.
        QTest::newRow("line width not a number")
            << QStringList { "export", "--line-width", "nan", "--output", "%1/t.svg" } << 2
            << "quorvane: --line-width wants points from 0.05 to 20, not \"nan\"";
    }
    void badArguments()
    {
        // QFETCH makes local copies, so the placeholders can be replaced in arguments and error
        // without touching the table.
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, error);
        const Workspace w;
        // Taken after the Workspace is complete and before the program runs, so any difference
        // found later was made by the program.
        const auto before = folderSnapshot(w.dir.path());
        for (QString& a : arguments)
            a.replace("%1", w.outputs.path());
        const Result r = w.run(arguments);
        QCOMPARE(r.status, status);
        // The whole of standard error is compared, so an extra line or a missing line end fails
        // too. %1 becomes the outputs folder and %2 the system's reason, obtained by trying the
        // same missing folder from this process. The expected text is then given the line ends
        // that standard error has on this platform.
        QCOMPARE(QString::fromLocal8Bit(r.err),
            lineEnds::written(lineEnds::standardError,
                error.replace("%1", w.outputs.path()).replace("%2", noSuchFolder(w.out("missing")))
                    + "\n"));
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(folderSnapshot(w.dir.path()), before);
        // A refused command must not leave even a partial file. Only names are compared, so a
        // failure shows which file appeared.
        QCOMPARE(folderSnapshot(w.outputs.path()).keys(), QStringList());
    }

    // One clause in each format, chosen by the suffix or by --format.
    void oneClause_data()
    {
        // The start column holds the first bytes of the written file. They show which writer was
        // really used, which the file's name alone would not.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("svg by suffix") << QStringList() << "t.svg" << QByteArray("<?xml");
        QTest::newRow("pdf by suffix") << QStringList() << "t.pdf" << QByteArray("%PDF-");
        QTest::newRow("png by suffix")
            << QStringList { "--dpi", "150" } << "t.png" << QByteArray("\x89PNG");
        QTest::newRow("latex by suffix") << QStringList() << "t.tex" << QByteArray("% Needs");
        // .txt names no format, so --format decides alone. With --latex-document the file begins
        // as a whole document; without it LaTeX output begins with the "% Needs" comment, as in
        // the rows around this one.
        QTest::newRow("format over suffix") << QStringList { "--format", "latex",
            "--latex-document" } << "t.txt" << QByteArray("\\documentclass");
        QTest::newRow("format agreeing with the suffix")
            << QStringList { "--format", "tex" } << "t.tex" << QByteArray("% Needs");
        QTest::newRow("right-to-left language") << QStringList { "--language", "Arabic",
            "--width-cm", "8" } << "t.pdf" << QByteArray("%PDF-");
        QTest::newRow("rtf by suffix") << QStringList() << "t.rtf" << QByteArray("{\\rtf1");
        // The .doc name is allowed because the format is given, and the content must be RTF
        // whatever the name says.
        QTest::newRow("rtf by format") << QStringList { "--format", "rtf", "--width-cm", "12" }
                                       << "t.doc" << QByteArray("{\\rtf1");
        QTest::newRow("eps by suffix")
            << QStringList() << "t.eps" << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n");
        // The length 4 is given because the signature ends in a zero byte, at which a QByteArray
        // made from a plain C string would stop. "II" marks little-endian order and '*' is the
        // value 42, the low byte of TIFF's 16-bit magic number. The row also shows that "tif" is
        // accepted as a format name.
        QTest::newRow("tiff by format") << QStringList { "--format", "tif", "--dpi", "100" }
                                        << "t.tif" << QByteArray("II*\0", 4);
    }
    void oneClause()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, file);
        QFETCH(QByteArray, start);
        const Workspace w;
        const auto before = folderSnapshot(w.dir.path());
        // The row's options are added last, after the fixed arguments. Clause 2 exists in both
        // languages used here, English and Arabic, so the rows can share the number.
        const Result r
            = w.run(QStringList { "export", "--clause", "2", "--output", w.out(file) } + options);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray());
        // The list must hold exactly this one name, so a leftover temporary file would fail the
        // test as well as a missing figure.
        QCOMPARE(folderSnapshot(w.outputs.path()).keys(), QStringList { file });
        QVERIFY(folderSnapshot(w.outputs.path()).value(file).startsWith(start));
        QCOMPARE(folderSnapshot(w.dir.path()), before);
    }

    // TIFF is line art at print resolution unless told otherwise.
    void tiffResolutionAndDepth_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("bits");
        // The three rows separate the two settings: without options it is 1200 dpi at 1 bit, --dpi
        // 600 changes the resolution and leaves 1 bit, and --grey raises the depth to 8 bits.
        QTest::newRow("default") << QStringList() << 1200 << 1;
        QTest::newRow("dpi given") << QStringList { "--dpi", "600" } << 600 << 1;
        QTest::newRow("grey") << QStringList { "--grey", "--dpi", "150" } << 150 << 8;
    }
    void tiffResolutionAndDepth()
    {
        QFETCH(QStringList, options);
        QFETCH(int, dpi);
        QFETCH(int, bits);
        const Workspace w;
        const Result r = w.run(
            QStringList { "export", "--clause", "2", "--output", w.out("t.tiff") } + options);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        // Resolution and depth are read back from the file's own bytes. The ok flag is checked
        // first, since the other values mean something only if the file could be parsed.
        const TiffPixels tiff = TiffPixels::of(folderSnapshot(w.outputs.path()).value("t.tiff"));
        QVERIFY(tiff.ok);
        // The cast is there because QCOMPARE wants both sides of one type; for doubles it compares
        // with a small relative tolerance.
        QCOMPARE(tiff.dpiX, double(dpi));
        QCOMPARE(tiff.bits, bits);
    }

    // LaTeX is pasted, so without --output it goes to standard output, the
    // same text the file would hold, and no file is written.
    void latexToStandardOutput()
    {
        const Workspace w;
        const auto before = folderSnapshot(w.dir.path());
        // Kept in a variable because the second run below repeats exactly these arguments and adds
        // only --output. That makes the destination the one difference between the two texts
        // compared.
        const QStringList arguments { "export", "--clause", "2", "--format", "latex" };
        const Result r = w.run(arguments);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(folderSnapshot(w.dir.path()), before);
        QVERIFY(r.out.startsWith("% Needs"));
        QCOMPARE(w.run(arguments + QStringList { "--output", w.out("t.tex") }).status, 0);
        // Windows' standard output ends its lines in CR LF.
        QCOMPARE(QByteArray(r.out).replace("\r\n", "\n"),
            folderSnapshot(w.outputs.path()).value("t.tex"));
    }

    // Every clause, one file each, named by language and number; nothing
    // else written anywhere.
    void allClauses_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("files");
        // The names are listed in sorted order, the order in which the snapshot's keys are
        // compared. With one-digit clause numbers this is also the order of the clauses.
        QTest::newRow("English as SVG")
            << "English"
            << "svg"
            << QStringList { "English-1.svg", "English-2.svg", "English-3.svg", "English-4.svg",
                   "English-5.svg", "English-6.svg" };
        QTest::newRow("Arabic as PNG")
            << "Arabic"
            << "png" << QStringList { "Arabic-1.png", "Arabic-2.png", "Arabic-3.png" };
        QTest::newRow("Arabic as RTF")
            << "Arabic"
            << "rtf" << QStringList { "Arabic-1.rtf", "Arabic-2.rtf", "Arabic-3.rtf" };
    }
    void allClauses()
    {
        QFETCH(QString, language);
        QFETCH(QString, format);
        QFETCH(QStringList, files);
        const Workspace w;
        const auto before = folderSnapshot(w.dir.path());
        // The figures folder does not exist yet, so the program has to create it. The output here
        // is a folder and not a file, which is why the format comes from --format and not from a
        // suffix.
        const Result r = w.run({ "export", "--language", language, "--all", "--format", format,
            "--output", w.out("figures") });
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        // The snapshot's keys are paths relative to the outputs folder, so "Arabic-1.png" is
        // expected as "figures/Arabic-1.png".
        QStringList expected;
        for (const QString& f : files)
            expected << "figures/" + f;
        QCOMPARE(folderSnapshot(w.outputs.path()).keys(), expected);
        QCOMPARE(folderSnapshot(w.dir.path()), before);
    }

    // A clause that draws but is not what it should be is written and named
    // on standard error; --strict turns the warning into a failure.
    void warnings_data()
    {
        // The error column is a regular expression: literal brackets and dots are escaped, and an
        // empty pattern means that standard error must be empty. The languages named here, apart
        // from English, are created in warnings().
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error"); // a pattern for the whole of standard error

        // Partial's rules join Det and N into an NP and make V a VP, but none joins NP with VP, so
        // "the dog barks" stays as two pieces. The figure is still written and the status is 0.
        QTest::newRow("in pieces") << QStringList { "--language", "Partial", "--clause", "1" } << 0
                                   << "quorvane: warning: Partial clause 1: in 2 pieces\n";
        QTest::newRow("in pieces, strict") << QStringList { "--language", "Partial", "--clause",
            "1", "--strict" } << 1 << "quorvane: warning: Partial clause 1: in 2 pieces\n";
        QTest::newRow("rules in error")
            << QStringList { "--language", "Faulty", "--clause", "1" } << 0
            << "quorvane: warning: Faulty clause 1: rules in error \\(first at line 2\\), in 2 "
               "pieces\n";
        QTest::newRow("level limit") << QStringList { "--language", "Loop", "--clause", "1" } << 0
                                     << "quorvane: warning: Loop clause 1: level limit reached\n";
        QTest::newRow("complete, strict")
            << QStringList { "--language", "English", "--clause", "2", "--strict" } << 0 << "";
        // The exact size depends on the font found on the machine, so the pattern accepts anything
        // from 0.0 to 5.9 points. That is the whole range the "under 6 pt" warning can report with
        // one decimal.
        QTest::newRow("fitted under 6 pt")
            << QStringList { "--language", "English", "--clause", "2", "--width-cm", "3" } << 0
            << "quorvane: warning: English clause 2: fitted to 3 cm, the labels are [0-5]\\.\\d "
               "pt, "
               "under 6 pt\n";
        QTest::newRow("fitted under 6 pt, strict") << QStringList { "--language", "English",
            "--clause", "2", "--width-cm", "3", "--strict" }
                                                   << 1
                                                   << "quorvane: warning: English clause 2: fitted "
                                                      "to 3 cm, the labels are [0-5]\\.\\d pt, "
                                                      "under 6 pt\n";
        // Partial's second clause is only "the dog", which its NP rule joins into one piece. So
        // --all must warn about clause 1 alone, and in the next row that one warning is enough to
        // fail the strict run.
        QTest::newRow("every clause, one in pieces") << QStringList { "--language", "Partial",
            "--all" } << 0 << "quorvane: warning: Partial clause 1: in 2 pieces\n";
        QTest::newRow("every clause, one in pieces, strict")
            << QStringList { "--language", "Partial", "--all", "--strict" } << 1
            << "quorvane: warning: Partial clause 1: in 2 pieces\n";
        // The width is the same 3 cm that causes a warning for SVG above, so an empty standard
        // error here shows that the width is not applied to LaTeX.
        QTest::newRow("latex is not fitted") << QStringList { "--language", "English", "--clause",
            "2", "--width-cm", "3", "--format", "latex" }
                                             << 0 << "";
        QTest::newRow("fitted wide enough") << QStringList { "--language", "English", "--clause",
            "2", "--width-cm", "40" } << 0 << "";
        // A translation wider than the tree widens the figure it is fitted by.
        QTest::newRow("a long translation fitted under 6 pt")
            << QStringList { "--language", "Glossed", "--clause", "1", "--width-cm", "6" } << 0
            << "quorvane: warning: Glossed clause 1: fitted to 6 cm, the labels are [0-5]\\.\\d "
               "pt, under 6 pt\n";
        // Language, clause and width are those of the row before and only the glosses are left
        // out. The pair shows that the long translation alone causes the shrinking.
        QTest::newRow("the same tree without it") << QStringList { "--language", "Glossed",
            "--clause", "1", "--width-cm", "6", "--no-glosses" }
                                                  << 0 << "";
    }
    void warnings()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, error);
        Workspace w;
        // Partial, Faulty and Glossed all begin with this clause, so their different warnings come
        // from their rules and glosses and not from the words.
        const QByteArray clause = "(Det(the)) (N(dog)) (V(barks))\n";
        w.addLanguage(
            "Partial", "NP <- (Det) N\r\nVP <- V (NP)\r\n", clause + "(Det(the)) (N(dog))\n");
        w.addLanguage("Faulty", "NP <- (Det) N\r\nVP V (NP)\r\nS <- NP VP\r\n", clause);
        // Two rules that wrap each other: the parse stops at the level limit.
        w.addLanguage("Loop", "B <- A\r\nA <- B\r\n", "(A(a))\n");
        w.addLanguage("Glossed", "NP <- (Det) N\r\nVP <- V\r\nS <- NP VP\r\n", clause);
        QFile glosses(w.dir.filePath("GlossedGlosses.txt"));
        QVERIFY(glosses.open(QIODevice::WriteOnly));
        // One line for the clause: a gloss for each of the three words, then the translation in
        // quotation marks, separated by tabs. Each of the 40 x's becomes the 11 characters "a long
        // one ", which gives a translation of 440 characters, far wider than the tree of three
        // words.
        glosses.write("the\tdog\tbark\t\xe2\x80\x98"
            + QByteArray(40, 'x').replace("x", "a long one ") + "\xe2\x80\x99\n");
        glosses.close();
        const bool all = arguments.contains("--all");
        // The LaTeX row passes --format latex, which would contradict a .svg name and end the run
        // with status 2, so the file's suffix has to follow the row.
        const QString file = arguments.contains("latex") ? "t.tex" : "t.svg";
        const Result r
            = w.run(QStringList { "export", "--output", w.out(all ? "all" : file) } + arguments);
        const QString err = QString::fromLocal8Bit(r.err);
        // The pattern is anchored at both ends so that a second warning or stray text cannot slip
        // by, as it could in a plain search. The line ends are converted in the pattern itself,
        // because the program's output is matched as it came.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(
                                        lineEnds::written(lineEnds::standardError, error)))
                     .match(err)
                     .hasMatch(),
            qPrintable(err));
        QCOMPARE(r.status, status);
        if (all)
            QCOMPARE(folderSnapshot(w.out("all")).keys(),
                QStringList({ "Partial-1.svg", "Partial-2.svg" }));
        else
            QCOMPARE(folderSnapshot(w.outputs.path()).keys(), QStringList { file });
    }

    // --dir reads another folder; outputs are named from where the command
    // was given.
    // Files the export cannot read are named, and nothing is written: a
    // named pipe is not even opened, so the export does not wait for a
    // writer; the run's time limit makes a hang a failure.
    void unreadableFiles_data()
    {
        // Null and empty byte arrays differ here: a default-constructed QByteArray asks for a
        // pipe, while any other value is written to the file as its content.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // null: a named pipe
        QTest::addColumn<QString>("error");
        QTest::newRow("rules as a named pipe")
            << "EnglishPSRs.txt" << QByteArray() << "EnglishPSRs.txt is not a regular file";
        QTest::newRow("clauses as a named pipe")
            << "EnglishClauses.txt" << QByteArray() << "EnglishClauses.txt is not a regular file";
        QTest::newRow("settings as a named pipe")
            << "Quorvane.opt" << QByteArray() << "Quorvane.opt is not a regular file";
        // The size is given because the text holds zero bytes: FF FE is the little-endian
        // byte-order mark, followed by "La" in two-byte units. In the expected message + binds
        // tighter than <<, so the text and the code page name reach the row as one value.
        QTest::newRow("settings in UTF-16")
            << "Quorvane.opt" << QByteArray("\xFF\xFEL\0a\0", 6)
            << "Quorvane.opt cannot be read: it begins with a UTF-16 byte-order mark, and only "
               "UTF-8 and "
                + codePageName() + " are read";
    }

    void unreadableFiles()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        Workspace w;
        const QString path = w.dir.filePath(file);
        // The shipped file has to go first, because mkfifo fails when the path already exists.
        QVERIFY(QFile::remove(path));
        if (bytes.isNull()) {
#ifndef Q_OS_UNIX
            QSKIP("named pipes live in the folder only on POSIX systems");
#else
            // The path is converted to the file system's encoding for the C call. Mode 0600 lets
            // this user read and write, so a refusal by the program comes from the kind of file
            // and not from missing permission.
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#endif
        } else {
            // The block ends the file's life, so its bytes are on disk before the program starts.
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(bytes);
        }
        const QStringList arguments { "export", "--language", "English", "--clause", "1",
            "--output", w.out("t.svg") };
        // Named the same from inside the folder and from elsewhere with --dir.
        for (const bool elsewhere : { false, true }) {
            // The second round starts in the outputs folder and reaches the same files through
            // --dir. The message must still hold the bare file name, without the folder's path, so
            // one expected text serves both rounds.
            const Result r = elsewhere
                ? w.run(arguments + QStringList { "--dir", w.dir.path() }, w.outputs.path())
                : w.run(arguments);
            QCOMPARE(r.status, 2);
            QCOMPARE(QString::fromLocal8Bit(r.err),
                lineEnds::written(lineEnds::standardError, "quorvane: " + error + "\n"));
            QVERIFY(!QFile::exists(w.out("t.svg")));
        }
    }

    void otherFolder()
    {
        const Workspace w;
        const auto before = folderSnapshot(w.dir.path());
        // The output is a relative name, and the working directory differs from --dir. The file
        // has to appear in the outputs folder, which together with the unchanged snapshot shows
        // that only input is looked up in --dir.
        const Result r = w.run({ "export", "--dir", w.dir.path(), "--language", "English",
                                   "--clause", "1", "--output", "tree.svg" },
            w.outputs.path());
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(folderSnapshot(w.outputs.path()).keys(), QStringList { "tree.svg" });
        QCOMPARE(folderSnapshot(w.dir.path()), before);
    }

    // A clause with no words draws nothing: exporting it fails and says so;
    // export all writes the others and names it.
    void clauseWithoutWords()
    {
        const Workspace w;
        QFile file(w.dir.filePath("EnglishClauses.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        // Each line is a clause, so an empty line at index 1 becomes clause 2 and the former
        // clauses 2 to 6 become 3 to 7. Splitting and joining at LF alone leaves any CR at the end
        // of the other lines as it was.
        lines.insert(1, QByteArray());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n'));
        file.close();
        // Taken after the edit, so that the comparison at the end covers only what the two runs
        // did.
        const auto before = folderSnapshot(w.dir.path());

        const Result one = w.run({ "export", "--clause", "2", "--output", w.out("t.svg") });
        QCOMPARE(one.status, 1);
        QCOMPARE(one.err,
            lineEnds::written(
                lineEnds::standardError, QByteArray("quorvane: clause 2 has no words\n")));
        QCOMPARE(folderSnapshot(w.outputs.path()).keys(), QStringList());

        const Result all = w.run({ "export", "--all", "--output", w.out("all") });
        QCOMPARE(all.status, 1);
        QCOMPARE(all.err,
            lineEnds::written(lineEnds::standardError,
                QByteArray("quorvane: English clause 2: it has no words to draw\n")));
        // Seven clauses less the one without words gives six files. Together with the check below
        // this shows that numbering keeps the gap: English-2.svg is missing and the later clauses
        // keep their own numbers.
        QCOMPARE(folderSnapshot(w.out("all")).size(), 6);
        QVERIFY(!folderSnapshot(w.out("all")).contains("English-2.svg"));
        QCOMPARE(folderSnapshot(w.dir.path()), before);
    }

    // Scripts name their output: it is written over without a question.
    void outputWrittenOver()
    {
        const Workspace w;
        QFile old(w.out("t.svg"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier figure");
        old.close();
        const Result r = w.run({ "export", "--output", w.out("t.svg") });
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        // The old text stood at the very start of the file, so a beginning of "<?xml" shows that
        // it was replaced and not added to.
        QVERIFY(folderSnapshot(w.outputs.path()).value("t.svg").startsWith("<?xml"));
    }

    // A folder without settings: the defaults are read, nothing is created.
    void emptyFolderStaysEmpty()
    {
        const Workspace w;
        QTemporaryDir empty;
        // The run starts in the empty folder, while the output path points into the workspace. So
        // anything found in the empty folder afterwards would have been created by merely reading
        // the settings.
        const Result r = w.run({ "export", "--output", w.out("t.svg") }, empty.path());
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err,
            lineEnds::written(lineEnds::standardError,
                QByteArray("quorvane: clause 1 is out of range: English has 0 clauses\n")));
        QCOMPARE(folderSnapshot(empty.path()).keys(), QStringList());
    }

    // Both requests must succeed without complaint. The help text is only searched for option
    // names, so its wording is free to change; the version line is compared whole, with the line
    // ends of standard output.
    void helpAndVersion()
    {
        const Workspace w;
        const Result help = w.run({ "--help" });
        QCOMPARE(help.status, 0);
        QCOMPARE(help.err, QByteArray());
        for (const char* option : { "--language", "--clause", "--all", "--output", "--format",
                 "--width-cm", "--dpi", "--background", "--dir", "--strict", "--no-glosses" })
            QVERIFY2(help.out.contains(option), option);
        const Result version = w.run({ "--version" });
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out,
            lineEnds::written(
                lineEnds::standardOutput, QByteArray("Quorvane " QUORVANE_RELEASE_DATE "\n")));
    }
    // Black and white, as the file's reader meets it: no coloured pixel in the
    // PNG, no coloured attribute in the SVG (the window's are blue and green).
    void blackAndWhite()
    {
        const Workspace w;
        const QStringList base { "export", "--language", "English", "--clause", "2",
            "--monochrome" };
        Result r = w.run(base + QStringList { "--dpi", "150", "--output", w.out("t.png") });
        QCOMPARE(r.status, 0);
        QImage image(w.out("t.png"));
        QVERIFY(!image.isNull());
        // The PNG may load in another pixel format. The rows are read below as arrays of QRgb,
        // which needs 32 bits for each pixel in this layout, so without the conversion the cast
        // would misread them.
        image = image.convertToFormat(QImage::Format_ARGB32);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Equal red, green and blue means a shade of grey, so the soft edges of letters
                // and lines pass and only a real tint fails. The message gives the pixel's
                // position.
                QVERIFY2(qRed(line[x]) == qGreen(line[x]) && qGreen(line[x]) == qBlue(line[x]),
                    qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                // The comparison counts as 0 or 1. The total is needed because an all-white
                // picture would also pass the test for grey.
                inked += qRed(line[x]) < 128;
            }
        }
        QVERIFY(inked > 100);

        r = w.run(base + QStringList { "--output", w.out("t.svg") });
        QCOMPARE(r.status, 0);
        QFile file(w.out("t.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        const QRegularExpression colour("#([0-9a-fA-F]{2})([0-9a-fA-F]{2})([0-9a-fA-F]{2})");
        int colours = 0;
        // Each six-digit colour is split into its three pairs, which must be the same text:
        // "#808080" passes and "#0000ff" does not. The counter goes up once for each match and
        // guards against an SVG in which the pattern finds nothing and the loop checks nothing.
        for (auto it = colour.globalMatch(svg); it.hasNext(); ++colours) {
            const auto m = it.next();
            QVERIFY2(m.captured(1) == m.captured(2) && m.captured(2) == m.captured(3),
                qPrintable(m.captured(0)));
        }
        QVERIFY(colours > 0);
        QVERIFY(svg.contains("<text"));
    }

    // The LaTeX choices reach the file.
    void latexOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("contained");
        // The second string runs over several lines, so it also fixes the nesting: the example
        // opens first, then the box that limits the width, then the tree. The first string
        // requires all three packages to be named in the file's opening comment.
        QTest::newRow("tikz-qtree as a numbered example, fitted")
            << QStringList { "--latex-package", "tikz-qtree", "--latex-example", "expex",
                   "--latex-fit" }
            << QStringList { "% Needs \\usepackage{tikz-qtree}, \\usepackage{adjustbox} and "
                             "\\usepackage{expex} in the preamble.\n",
                   "\\ex\n\\begin{adjustbox}{max width=\\linewidth}\n\\Tree [.", "\\xe\n" };
        // Navy is written as 000080, and the line spacing is 1.2 times the size: 9 pt gives 10.8
        // pt. No package is named here, yet --latex-style is accepted and the forest key "for
        // tree" is expected, so forest is what the program uses by default.
        QTest::newRow("forest in the house style")
            << QStringList { "--latex-style", "--word-color", "navy", "--label-size", "9",
                   "--line-width", "0.5" }
            << QStringList { "\\definecolor{quorvaneword}{HTML}{000080}\n",
                   "for tree={font=\\fontsize{9pt}{10.8pt}\\selectfont, text=quorvanelabel, "
                   "edge={draw=quorvaneline, line width=0.5pt}}" };
    }
    void latexOptions()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, contained);
        const Workspace w;
        const Result r = w.run(QStringList { "export", "--language", "English", "--clause", "1",
                                   "--output", w.out("t.tex") }
            + options);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QFile file(w.out("t.tex"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString tex = QString::fromUtf8(file.readAll());
        // The parts are looked for one by one, in no fixed order. On failure the whole file is
        // printed, since the missing part alone would not show what was written instead.
        for (const QString& part : contained)
            QVERIFY2(tex.contains(part), qPrintable(part + "\nnot in\n" + tex));
    }

    // The glosses file is read for each clause, by its line, into the formats
    // that write glosses themselves; --no-glosses leaves them out.
    void glossesFromTheirFile_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("contained");
        QTest::addColumn<QStringList>("absent");
        // This list ends in --output on purpose: each row adds the file name as the next argument.
        // The test finds that argument by its place after --output and turns it into a full path.
        const QStringList one { "--clause", "1", "--output" };
        const QStringList all { "--all", "--format", "latex", "--output", "figures" };
        // Capitals in a gloss are set as small capitals: bark-3SG in the file becomes bark-
        // followed by \textsc{3sg}. The translation's quotation marks become LaTeX commands.
        QTest::newRow("latex") << one + QStringList { "t.tex" } << "t.tex"
                               << QStringList { "{\\normalfont bark-\\textsc{3sg}}",
                                      "\\textquoteleft The dog barks.\\textquoteright{}" }
                               << QStringList();
        QTest::newRow("latex without glosses")
            << one + QStringList { "t.tex", "--no-glosses" } << "t.tex" << QStringList { "barks" }
            << QStringList { "\\normalfont", "\\textquoteleft" };
        QTest::newRow("rtf") << one + QStringList { "t.rtf" } << "t.rtf"
                             << QStringList { "bark-{\\scaps 3sg}",
                                    "\\u8216 The dog barks.\\u8217 " }
                             << QStringList();
        QTest::newRow("rtf without glosses")
            << one + QStringList { "t.rtf", "--no-glosses" } << "t.rtf" << QStringList { "barks" }
            << QStringList { "\\scaps", "\\u8216" };
        QTest::newRow("every clause: the first line")
            << all << "figures/English-1.tex" << QStringList { "the.\\textsc{def}" }
            << QStringList { "\\textsc{pl}" };
        // An empty line holds the place of a clause without glosses. Clause 2 must show its own
        // word "garden" and no gloss at all; if empty lines were skipped, it would wrongly take
        // the third line.
        QTest::newRow("every clause: an empty line")
            << all << "figures/English-2.tex" << QStringList { "garden" }
            << QStringList { "\\normalfont", "\\textquoteleft" };
        QTest::newRow("every clause: the third line")
            << all << "figures/English-3.tex" << QStringList { "sleep-\\textsc{pl}" }
            << QStringList { "\\textquoteleft" };
    }
    void glossesFromTheirFile()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, file);
        QFETCH(QStringList, contained);
        QFETCH(QStringList, absent);
        const Workspace w;
        QFile glosses(w.dir.filePath("EnglishGlosses.txt"));
        QVERIFY(glosses.open(QIODevice::WriteOnly));
        // Three lines for the first three clauses, with a tab between the glosses. The first ends
        // in a translation in quotation marks, the second is empty, and the third has six glosses
        // and no translation, so no quotation mark may appear in its figure.
        glosses.write("the.DEF\tdog\tbark-3SG\t\xe2\x80\x98The dog barks.\xe2\x80\x99\n"
                      "\n"
                      "DEF\tdog\tand\tDEF\tcat\tsleep-PL\n");
        glosses.close();
        const auto before = folderSnapshot(w.dir.path());
        // A row has to contain --output: for a missing entry indexOf gives -1, and the next line
        // would then replace the first option instead.
        const int output = options.indexOf("--output") + 1;
        options[output] = w.out(options[output]);
        const Result r = w.run(QStringList { "export", "--language", "English" } + options);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(folderSnapshot(w.dir.path()), before);
        QFile written(w.out(file));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        for (const QString& part : contained)
            QVERIFY2(text.contains(part), qPrintable(part + "\nnot in\n" + text));
        for (const QString& part : absent)
            QVERIFY2(!text.contains(part), qPrintable(part + "\nin\n" + text));
    }

    // The labels' own default family is taken though only its substitute is
    // installed, and the warning names the face the figure is drawn in.
    void fontOfTheProgramSubstituted()
    {
        const Workspace w;
        // An unknown family is refused with status 2 in badArguments. This one is let through with
        // a warning and status 0, because it is the default family of the labels.
        const Result r = w.run(
            { "export", "--clause", "1", "--font", "Times New Roman", "--output", w.out("t.svg") });
        QCOMPARE(r.status, 0);
        const QRegularExpression warning("^quorvane: warning: --font \"Times New Roman\" is not "
                                         "installed; the figure is drawn in \"([^\"]+)\"\n$");
        const auto m = warning.match(QString::fromUtf8(r.err));
#ifdef Q_OS_WIN
        // Windows' font list answers to the family's own name there.
        if (r.err.isEmpty())
            QSKIP("the family is installed here under its own name");
#endif
        QVERIFY2(m.hasMatch(), r.err.constData());
        QVERIFY(m.captured(1) != "Times New Roman");
        QCOMPARE(folderSnapshot(w.outputs.path()).keys(), QStringList { "t.svg" });
    }

    // The style options reach the file: the font, sizes in points, the
    // colours and the line width.
    void houseStyleOptions()
    {
        const Workspace w;
        // Each value differs from the others, so a size or colour that ends up on the wrong
        // element can be told apart. Standard error must be empty below, so DejaVu Serif has to be
        // installed where the test runs, otherwise the font would be refused.
        const Result r = w.run({ "export", "--language", "English", "--clause", "1", "--font",
            "DejaVu Serif", "--word-size", "12", "--label-size", "9", "--word-color", "navy",
            "--label-color", "#336699", "--line-color", "black", "--line-width", "0.75", "--output",
            w.out("t.svg") });
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        QFile file(w.out("t.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("font-family=\"DejaVu Serif\""));
        QVERIFY(svg.contains("fill=\"#000080\""));
        QVERIFY(svg.contains("fill=\"#336699\""));
        // These are pure blue and pure green, the colours expected when no options are given. None
        // of the three chosen colours contains them, so finding one means that an option did not
        // reach some element.
        QVERIFY(!svg.contains("#0000ff") && !svg.contains("#00ff00"));
        // The view box is in pixels at the dpi the header's millimetres give,
        // a whole number: the header's six digits would put the last digit of
        // a size out by one.
        const QRegularExpression header("width=\"([0-9.]+)mm\".*viewBox=\"0 0 ([0-9.]+) ",
            QRegularExpression::DotMatchesEverythingOption);
        const auto m = header.match(QString::fromUtf8(svg));
        QVERIFY(m.hasMatch());
        // Pixels divided by millimetres, times 25.4, gives the dots per inch; rounding removes the
        // error of the shortened header, and 72 points make an inch. At 1200 dpi, for example, a
        // point is 16.6667 pixels, so 12 pt is looked for as "200", 9 pt as "150" and the 0.75 pt
        // line as "12.5".
        const double pxPerPt
            = qRound(m.captured(2).toDouble() / m.captured(1).toDouble() * 25.4) / 72.0;
        // The expected numbers are formatted with six significant digits because they are compared
        // as text with what stands in the file; another precision would miss a correct size.
        QVERIFY(svg.contains("font-size=\"" + QByteArray::number(12 * pxPerPt, 'g', 6) + "\""));
        QVERIFY(svg.contains("font-size=\"" + QByteArray::number(9 * pxPerPt, 'g', 6) + "\""));
        QVERIFY(
            svg.contains("stroke-width=\"" + QByteArray::number(0.75 * pxPerPt, 'g', 6) + "\""));
    }
};

// The test itself runs with a QCoreApplication only, so it too needs no display; QImage works
// without a GUI application. The moc file is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
