// `quorvane check`: its lines and rows, its exit statuses, and that it
// writes nothing: no file, no log, no trace.

#include "cli/CheckArguments.h"
#include "common/LineEnds.h"
#include "common/TempWorkingDir.h"
#include "grammar/Trace.h"
#include "workbench/CheckCommand.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

const QByteArray settings = "CurrentLanguage=Mini\nCurrentFolder=\nWindowRect=16,16,1280,600\n"
                            "SplitterPosnVertical=306,173\nSplitterPosnHorizontal=380,878\n"
                            "TerminalNodeColor=#0000ff\nOtherNodeColor=#00ff00\n"
                            "LineColor=#000000\nDisplayBuild=false\nLanguage=Mini\n"
                            "FontName=Times New Roman\nFontSize=12\nKeyboard=\nRTL=false\n"
                            "CurrentClause=0\n";
// The expected sentences quote these rules by line number: 1 builds NP, 2 builds VP, 3 builds S.
// No rule has a P in it, so a preposition stays a piece of its own. The last line has no line end,
// so reading it to the end of the file is tested too.
const QByteArray rules = "NP <- (Det) N\r\nVP <- V (NP)\r\nS <- NP VP";
// The six bytes in front are a byte-order mark encoded twice: EF BB BF taken as three characters,
// each then written as two bytes of UTF-8. They must not show up in the words of clause 1, which
// the reports give as "the dog barks". A real mark is tried in utf8Files().
const QByteArray clauses = "\xC3\xAF\xC2\xBB\xC2\xBF(Det(the)) (N(dog)) (V(barks))\n"
                           "(N(dog)) (P(in))\n(N(cats)) (V(sleep))\n";
const QByteArray p1 = "(S(NP(Det(the))(N(dog)))(VP(V(barks))))";
// With no rule to take P, clause 2 ends as two trees side by side, which the reports count as "in
// 2 pieces".
const QByteArray p2 = "(NP(N(dog)))(P(in))";
const QByteArray p3 = "(S(NP(N(cats)))(VP(V(sleep))))";
// The parse of clause 3 with V straight under S and no VP between. Held against p3 it first
// departs at "sleep", the second word, hence "VP over "sleep" (word 2) where V was expected" in
// the rows that use it.
const QByteArray p3Flat = "(S(NP(N(cats)))(V(sleep)))";

// Every file of the folder with its bytes and time, to see that nothing
// was written.
QStringList snapshot(const QString& path)
{
    // One entry for a name, holding the name, a hash of the bytes and the time of change to the
    // millisecond. The time shows a file rewritten with the same bytes, which the hash alone would
    // miss. QDir sorts by name unless told otherwise, so two lists of an unchanged folder compare
    // equal.
    QStringList entries;
    const QDir dir(path);
    // Hidden files are asked for, so that a dot file left behind shows up as well. The listing
    // does not go down into subfolders: a folder stands in it by its name and its own time.
    for (const QFileInfo& info :
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QFile file(info.filePath());
        // A folder cannot be opened as a file and so counts as having no bytes; its name and time
        // still go into the entry.
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        entries << info.fileName() + " " + QString::number(qHash(bytes)) + " "
                + info.lastModified().toString(Qt::ISODateWithMs);
    }
    return entries;
}

// The program set to start in a folder as from a terminal with no display:
// the check must need none.
void setUpWithoutDisplay(QProcess& program, const QString& folder)
{
    // Starts from the environment of the test run, so that whatever the program needs to load is
    // still found, and takes out just the display settings. QT_QPA_PLATFORM goes too: a platform
    // chosen there for the test run would otherwise hide that the program wants a display. Call
    // this before start(), since a process takes its environment and folder when it starts.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
}

} // namespace

// Tests the check in two ways: most slots call runCheck() or parseCheckArguments() directly and
// compare what comes back, while namedPipeIsNotOpened() and program() start the built program.
// QtTest pairs a slot with the one of the same name ending in _data and runs it once for each row
// there, with init() before and cleanup() after, so no row sees files another row wrote.
class TestCheck : public QObject {
    Q_OBJECT

private:
    // Owned by the fixture: made in init(), deleted in cleanup(). The checks run without a folder
    // given read the files written here, as this is the working directory while they run.
    TempWorkingDir* dir = nullptr;

    // Replaces a file that is already there, which is how the rows put their own rules or clauses
    // in place of those from init(). The bytes go out as given, with no line ends changed. The
    // file is closed on return, so a check that follows reads it whole. A failed QVERIFY here
    // marks the test as failed but leaves only this helper, not the slot that called it.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    void init()
    {
        // The folder must exist before write() is called, which makes its paths from it. No
        // MiniExpected.txt is written here: a test that wants expected parses adds that file
        // itself, and without it the check reports "no expected parses".
        dir = new TempWorkingDir;
        QVERIFY(dir->isValid());
        write("Quorvane.opt", settings);
        write("MiniPSRs.txt", rules);
        write("MiniClauses.txt", clauses);
    }

    void cleanup()
    {
        delete dir;
        dir = nullptr;
    }

    void report_data()
    {
        // Null and empty differ here: an empty array that is not null would still be written, as a
        // file of no bytes.
        QTest::addColumn<QByteArray>("expectedFile"); // null: no file
        QTest::addColumn<bool>("tsv");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");

        QTest::newRow("every expected parse given")
            << p1 + "\n\n" + p3 + "\n"
            << false << 0
            << "1 \"the dog barks\": complete, matches the expected parse\n"
               "2 \"dog in\": in 2 pieces, no expected parse\n"
               "3 \"cats sleep\": complete, matches the expected parse\n"
               "Mini, 3 clauses: 2 complete, 1 in pieces; expected parses: 2 match, 0 differ\n";
        QTest::newRow("one differs")
            << p1 + "\n\n" + p3Flat + "\n"
            << false << 1
            << "1 \"the dog barks\": complete, matches the expected parse\n"
               "2 \"dog in\": in 2 pieces, no expected parse\n"
               "3 \"cats sleep\": complete, differs from the expected parse: VP over \"sleep\" "
               "(word 2) where V was expected\n"
               "Mini, 3 clauses: 2 complete, 1 in pieces; expected parses: 1 match, 1 differ\n";
        // The blank first line moves p2 to clause 2. A parse in two pieces can be the expected
        // one, and then counts as a match like a complete one.
        QTest::newRow("a parse in pieces expected as it is")
            << "\n" + p2 + "\n\n"
            << false << 0
            << "1 \"the dog barks\": complete, no expected parse\n"
               "2 \"dog in\": in 2 pieces, matches the expected parse\n"
               "3 \"cats sleep\": complete, no expected parse\n"
               "Mini, 3 clauses: 2 complete, 1 in pieces; expected parses: 1 match, 0 differ\n";
        // Without the file the summary ends in "no expected parses" in place of the two counts;
        // the clause lines read as they do for a blank line in the file.
        QTest::newRow("no expected file") << QByteArray() << false << 0
                                          << "1 \"the dog barks\": complete, no expected parse\n"
                                             "2 \"dog in\": in 2 pieces, no expected parse\n"
                                             "3 \"cats sleep\": complete, no expected parse\n"
                                             "Mini, 3 clauses: 2 complete, 1 in pieces; no "
                                             "expected parses\n";
        // The rows have a header and no summary. A column with nothing to say stays in place as an
        // empty field, so clause 1, which matches, has two tabs in a row before its words. The
        // exit status follows the same rule as for lines.
        QTest::newRow("rows, one differs")
            << p1 + "\n\n" + p3Flat + "\n"
            << true << 1
            << QString("clause\tstatus\tpieces\texpected\tdifference\twords\tparse\n"
                       "1\tcomplete\t1\tmatch\t\tthe dog barks\t"
                   + p1
                   + "\n"
                     "2\tpieces\t2\tnone\t\tdog in\t"
                   + p2
                   + "\n"
                     "3\tcomplete\t1\tdiffer\tVP over \"sleep\" (word 2) where V was expected\t"
                     "cats sleep\t"
                   + p3 + "\n");
    }

    void report()
    {
        QFETCH(QByteArray, expectedFile);
        QFETCH(bool, tsv);
        QFETCH(int, status);
        QFETCH(QString, output);
        // With a null array the folder stays without MiniExpected.txt, which is the case the row
        // "no expected file" is for.
        if (!expectedFile.isNull())
            write("MiniExpected.txt", expectedFile);
        CheckParameters p;
        p.tsv = tsv;
        const CheckReport r = runCheck(p);
        QCOMPARE(r.output, output);
        // A differing parse is a result and not an error: it shows in the output and the status,
        // and the list of errors stays empty.
        QCOMPARE(r.errors, QStringList());
        QCOMPARE(r.exitStatus, status);
    }

    // --parses counts the trees the rules allow; --why says how a differing
    // expected parse stands to them.
    void parsesCounted_data()
    {
        const QString fixS = u8"No rule allows S over NP V: line 3, \u201cS <- NP VP\u201d: make "
                             u8"it \u201cS <- NP VP|V\u201d to allow NP V.";
        QTest::addColumn<bool>("tsv");
        QTest::addColumn<QString>("output");
        // Clause 2 counts no tree, since no rule can place its P under S. Clause 3 counts one, the
        // very tree the check built, so the expected parse is the one the rules do not allow. The
        // reasons stand under their clause, indented by four spaces.
        QTest::newRow("lines")
            << false
            << "1 \"the dog barks\": complete, matches the expected parse; 1 tree the rules "
               "allow; it is the rules' parse\n"
               "2 \"dog in\": in 2 pieces, no expected parse; no tree the rules allow under S; "
               "the rules' parse is not one tree\n"
               "    No rule has its head among the final constituents.\n"
               "3 \"cats sleep\": complete, differs from the expected parse: VP over \"sleep\" "
               "(word 2) where V was expected; 1 tree the rules allow; it is the rules' parse\n"
               "    VP over \"sleep\" (word 2) was built by step 2 (line 2: VP <- V (NP)).\n"
               "    "
                + fixS
                + "\n"
                  "Mini, 3 clauses: 2 complete, 1 in pieces; expected parses: 1 match, 1 differ\n";
        // The count becomes a last column, here 1, 0 and 1. These rows are run without the
        // reasons, so no "why" column stands beside it.
        QTest::newRow("rows")
            << true
            << QString("clause\tstatus\tpieces\texpected\tdifference\twords\tparse\tparses\n"
                       "1\tcomplete\t1\tmatch\t\tthe dog barks\t"
                   + p1 + "\t1\n2\tpieces\t2\tnone\t\tdog in\t" + p2
                   + "\t0\n3\tcomplete\t1\tdiffer\tVP over \"sleep\" (word 2) where V was "
                     "expected\tcats sleep\t"
                   + p3 + "\t1\n");
    }

    void parsesCounted()
    {
        QFETCH(bool, tsv);
        QFETCH(QString, output);
        write("MiniExpected.txt", p1 + "\n\n" + p3Flat + "\n");
        CheckParameters p;
        p.tsv = tsv;
        // The two rows of data thus cover --parses together with --why as lines, and --parses
        // alone as rows. Both use the same expected file, with clause 3 differing, hence the fixed
        // status of 1 below.
        p.why = !tsv;
        p.parses = true;
        const CheckReport r = runCheck(p);
        QCOMPARE(r.output, output);
        QCOMPARE(r.exitStatus, 1);
    }

    // Rules in error fail the check on their own, each line named with what
    // is wrong, whatever the clauses and their expected parses.
    void rulesInError_data()
    {
        QTest::addColumn<QByteArray>("ruleFile");
        QTest::addColumn<QByteArray>("clauseFile");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("errors");

        const QString arrow = "The arrow, \u201c<-\u201d or \u201c->\u201d, must stand second, "
                              "after the mother, with spaces around it, as in \u201cNP <- Det "
                              "N\u201d; the lines below it are not read.";
        QTest::newRow("arrow missing, no expected parses")
            << QByteArray("NP <- (Det) N\r\nVP V (NP)\r\nS <- NP VP") << clauses << 1
            << QStringList { "Mini rules, line 2: " + arrow };
        QTest::newRow("rule not complete, no clause at all")
            << QByteArray("NP <- (Det) N\r\nVP <-\r\n") << QByteArray() << 1
            << QStringList { "Mini rules, line 2: A rule needs a mother, an arrow and at least "
                             "one daughter, with spaces between them, as in \u201cNP <- Det "
                             "N\u201d; the lines below it are not read." };
        // "(Det" is read as "(Det)", so the rules stay usable. The message is listed among the
        // errors all the same, marked "warning:", and the status stays 0. A list of errors that is
        // not empty therefore does not by itself mean failure.
        QTest::newRow("a warning fails nothing")
            << QByteArray("NP <- (Det N\r\nVP <- V (NP)\r\nS <- NP VP") << clauses << 0
            << QStringList { "Mini rules, line 1: warning: \u201c(Det\u201d opens a bracket that "
                             "is not closed: it is read as \u201c(Det)\u201d, a daughter that may "
                             "be left out. Close the bracket after the one daughter it holds: "
                             "write \u201c(Det)\u201d." };
        QTest::newRow("a warning behind an error")
            << QByteArray("NP <- (Det) N\r\nVP <-V (NP)\r\nS <- NP VP") << clauses << 1
            << QStringList { "Mini rules, line 2: The arrow needs a space on each side, or it is "
                             "read as part of the words around it: write \u201cVP <- V "
                             "(NP)\u201d.",
                   "Mini rules, line 2: warning: The arrow in \u201c<-V\u201d needs a space on "
                   "each side: without them this line has no arrow, so it is in error and the "
                   "lines below it are not read. Write \u201cVP <- V (NP)\u201d." };
        QTest::newRow("rules read whole") << rules << clauses << 0 << QStringList();
    }

    void rulesInError()
    {
        QFETCH(QByteArray, ruleFile);
        QFETCH(QByteArray, clauseFile);
        QFETCH(int, status);
        QFETCH(QStringList, errors);
        write("MiniPSRs.txt", ruleFile);
        write("MiniClauses.txt", clauseFile);
        // Taken after the row's own files are written, so that the comparison at the end shows
        // just what the check did to the folder.
        const QStringList before = snapshot(dir->path());
        const CheckReport r = runCheck(CheckParameters());
        QCOMPARE(r.errors, errors);
        QCOMPARE(r.exitStatus, status);
        QCOMPARE(snapshot(dir->path()), before);
    }

    void troubleExitsWithTwo_data()
    {
        QTest::addColumn<QString>("file");
        // With a null array the named file is removed; otherwise the bytes take its place. Where
        // the file name is empty as well, the folder stays as init() left it and the trouble comes
        // from the language asked for.
        QTest::addColumn<QByteArray>("bytes"); // null: remove the file
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("error");

        // The list of known languages has the one name the settings give, Mini.
        QTest::newRow("unknown language") << QString() << QByteArray() << "Klingon"
                                          << "unknown language \"Klingon\" (known: Mini)";
        QTest::newRow("no settings file") << "Quorvane.opt" << QByteArray() << QString()
                                          << "Quorvane.opt does not exist in the working directory";
        QTest::newRow("no rule file") << "MiniPSRs.txt" << QByteArray() << QString()
                                      << "MiniPSRs.txt does not exist in the working directory";
        QTest::newRow("no clause file")
            << "MiniClauses.txt" << QByteArray() << "Mini"
            << "MiniClauses.txt does not exist in the working directory";
        // The byte FF occurs nowhere in valid UTF-8. The expected text breaks off after the colon,
        // because the test compares only the start of the message.
        QTest::newRow("clause file not UTF-8")
            << "MiniClauses.txt" << QByteArray("(N(dog\xff))\n") << "Mini"
            << "MiniClauses.txt cannot be read: ";
        QTest::newRow("expected file not UTF-8")
            << "MiniExpected.txt" << QByteArray("(N(x))\n(N(\xff))\n") << "Mini"
            << "Only part of MiniExpected.txt could be read";
        QTest::newRow("rule file cut short by an undefined byte")
            << "MiniPSRs.txt" << QByteArray("NP <- N\r\nVP <- V\x81\r\n") << "Mini"
            << "MiniPSRs.txt cannot be read: ";
        // The length is given because the text holds zero bytes: without it the array would end at
        // the first one and hold three bytes in place of six. FF FE in front is the UTF-16 mark
        // the message speaks of.
        QTest::newRow("settings in UTF-16")
            << "Quorvane.opt" << QByteArray("\xFF\xFEL\0a\0", 6) << "Mini"
            << "Quorvane.opt cannot be read: it begins with a UTF-16 byte-order mark";
        // The same letters without the mark. Offsets count from 0, so the zero byte after "L" is
        // at offset 1.
        QTest::newRow("settings in UTF-16 without a mark")
            << "Quorvane.opt" << QByteArray("L\0a\0", 4) << "Mini"
            << "Quorvane.opt cannot be read: byte 0x00 at offset 1 is a NUL byte";
        const QByteArray longName(229, 'x');
        QTest::newRow("settings naming a language too long for a file name")
            << "Quorvane.opt" << QByteArray(settings).replace("=Mini\n", "=" + longName + "\n")
            << QString()
            << "EnglishPSRs.txt does not exist in the working directory\nQuorvane.opt line 10: "
               "The language name is too long for the file names made from it. The language "
               "was left out; its lines stay in the file as they are.";
        // Here the long name comes from the parameters and the settings are in order, so the one
        // message is about the name alone.
        QTest::newRow("language name too long for a file name")
            << QString() << QByteArray() << QString(300, 'x')
            << "The language name is too long for the file names made from it.";
    }

    void troubleExitsWithTwo()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, language);
        QFETCH(QString, error);
        if (!file.isEmpty()) {
            if (bytes.isNull())
                QVERIFY(QFile::remove(dir->filePath(file)));
            else
                write(file, bytes);
        }
        const QStringList before = snapshot(dir->path());
        CheckParameters p;
        p.language = language;
        const CheckReport r = runCheck(p);
        QCOMPARE(r.exitStatus, 2);
        // Trouble gives no partial report: the output stays empty and the messages are all there
        // is, unlike rules in error, which end with status 1.
        QCOMPARE(r.output, QString());
        // The messages are joined by line breaks so that one expected text can reach over two of
        // them. Only the start is compared, since some rows leave the end of a message open.
        QVERIFY2(r.errors.join('\n').startsWith(error), qPrintable(r.errors.join('\n')));
        // Ties the number of messages to the row: an expected text without a line break allows no
        // second message, and one with a line break requires it. Without this, an unexpected extra
        // message would pass the comparison of the start.
        QCOMPARE(r.errors.size() > 1, error.contains('\n'));
        QCOMPARE(snapshot(dir->path()), before);
    }

    // As editors save them: UTF-8 without a mark in the rules, a real mark
    // in front of the clauses.
    void utf8Files_data()
    {
        QTest::addColumn<QByteArray>("ruleFile");
        QTest::addColumn<QByteArray>("clauseFile");
        QTest::addColumn<QString>("output");
        // The label in the clause has an accented letter, two bytes in UTF-8, and the rules spell
        // it with the same two bytes. The clause is complete only if both files are read so that
        // the labels come out equal.
        const QByteArray french = "(D\xC3\xA9t(le)) (N(chat)) (V(dort))\n";
        const QString complete = QString::fromUtf8("1 \"le chat dort\": complete, no expected "
                                                   "parse\nMini, 1 clause: 1 complete; no "
                                                   "expected parses\n");
        QTest::newRow("rules in UTF-8")
            << QByteArray("NP <- (D\xC3\xA9t) N\r\nS <- NP V") << french << complete;
        // The arrow character in the comment is three bytes of UTF-8 and not the "<-" of a rule.
        // The comment line must cause neither an error nor a warning, as the test requires an
        // empty list of errors.
        QTest::newRow("rules in UTF-8 with an arrow in a comment")
            << QByteArray("# NP \xE2\x86\x90 D\xC3\xA9t N\r\nNP <- (D\xC3\xA9t) N\r\nS <- NP V")
            << french << complete;
        // The mark here is the three bytes themselves, unlike the twice encoded one in the clauses
        // from init(). Both must leave the first clause as "the dog barks".
        QTest::newRow("clauses behind a real byte-order mark")
            << rules << QByteArray("\xEF\xBB\xBF(Det(the)) (N(dog)) (V(barks))\n")
            << QString("1 \"the dog barks\": complete, no expected parse\nMini, 1 clause: 1 "
                       "complete; no expected parses\n");
    }

    void utf8Files()
    {
        QFETCH(QByteArray, ruleFile);
        QFETCH(QByteArray, clauseFile);
        QFETCH(QString, output);
        write("MiniPSRs.txt", ruleFile);
        write("MiniClauses.txt", clauseFile);
        const CheckReport r = runCheck(CheckParameters());
        QCOMPARE(r.errors, QStringList());
        QCOMPARE(r.output, output);
        QCOMPARE(r.exitStatus, 0);
    }

    // A named pipe in a file's place is not opened, so nothing waits for a
    // writer that never comes. Run as the program, so that a hang is a
    // failure and not a stuck suite.
    void namedPipeIsNotOpened_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("rules") << "MiniPSRs.txt";
        QTest::newRow("clauses") << "MiniClauses.txt";
        QTest::newRow("settings") << "Quorvane.opt";
    }

    void namedPipeIsNotOpened()
    {
        QFETCH(QString, file);
#ifndef Q_OS_UNIX
        QSKIP("named pipes live in the folder only on POSIX systems");
#else
        const QString path = dir->filePath(file);
        // mkfifo() fails if the name is taken, so the ordinary file from init() has to go first.
        QVERIFY(QFile::remove(path));
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QProcess program;
        setUpWithoutDisplay(program, dir->path());
        program.start(QUORVANE_BINARY_DIR "/quorvane", { "check", "--language", "Mini" });
        // Half a minute is the limit for a run that should end at once. If it passes, the program
        // is killed before the QVERIFY2 below, which leaves the function when it fails.
        const bool finished = program.waitForFinished(30000);
        if (!finished)
            program.kill();
        QVERIFY2(finished, "quorvane check waits on the named pipe");
        QCOMPARE(program.exitCode(), 2);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
            "quorvane: " + file + " is not a regular file in the working directory\n");
        // The pipe must still be there as a pipe: the check has neither removed it nor put an
        // ordinary file in its place.
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
#endif
    }

    void readsAnotherFolderAndWritesNothing()
    {
        // Made after the folder from init(), it becomes the current one, so the files can be found
        // only through p.dir. Being local, it is gone before cleanup() deletes the other folder.
        TempWorkingDir elsewhere; // the current folder holds nothing
        const QStringList before = snapshot(dir->path());
        QStringList traced;
        // Must be in place before runCheck(), so that a trace written during the check would be
        // caught in it.
        trace::Capture capture;
        CheckParameters p;
        p.dir = dir->path();
        p.language = "Mini";
        const CheckReport r = runCheck(p);
        QCOMPARE(r.exitStatus, 0);
        QVERIFY(r.output.endsWith("no expected parses\n"));
        QCOMPARE(capture.text(), QString());
        QCOMPARE(snapshot(dir->path()), before);
        // An empty list means the current folder still holds no entry at all, hidden ones
        // included.
        QCOMPARE(snapshot(elsewhere.path()), QStringList());

        // The language stays set from the run above; only the folder changes. A folder that cannot
        // be read is trouble, status 2, with its path in the one message.
        p.dir = dir->filePath("no such folder");
        const CheckReport missing = runCheck(p);
        QCOMPARE(missing.exitStatus, 2);
        QCOMPARE(missing.errors, QStringList({ "cannot read the folder \"" + p.dir + "\"" }));
    }

    // --why: under each clause in pieces or differing, the sentences the
    // Steps view gives for it; with rows, a last column.
    void why_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expectedFile");
        QTest::addColumn<QString>("output");

        const QString takesNoP = "Line 3, \u201cS <- NP VP\u201d, did not combine at VP "
                                 "(constituent 1): before VP it needs NP, but nothing stands "
                                 "before it.";
        const QString leavesP = "Line 2, \u201cVP <- V (NP)\u201d, did not take P into VP: P "
                                "stands after it, and none of its open daughters, (NP), accepts "
                                "it.";
        // Said of "dog in", which ends as NP and P. One sentence covers the whole clause here,
        // where "barks in" gets one for each of two rules.
        const QString noHead = "No rule has its head among the final constituents.";
        // How the expected parse stands to the trees the rules allow.
        const QString fixS = u8"No rule allows S over NP V: line 3, \u201cS <- NP VP\u201d: make "
                             u8"it \u201cS <- NP VP|V\u201d to allow NP V.";
        QTest::newRow("pieces, and a complete clause that differs")
            << QStringList { "check", "--why" } << "\n\n" + p3Flat + "\n\n"
            << "1 \"the dog barks\": complete, no expected parse\n"
               "2 \"dog in\": in 2 pieces, no expected parse\n"
               "    "
                + noHead
                + "\n"
                  "3 \"cats sleep\": complete, differs from the expected parse: VP over "
                  "\"sleep\" (word 2) where V was expected\n"
                  "    VP over \"sleep\" (word 2) was built by step 2 (line 2: VP <- V (NP)).\n"
                  "    "
                + fixS
                + "\n"
                  "4 \"barks in\": in 2 pieces, no expected parse\n"
                  "    "
                + takesNoP + "\n    " + leavesP
                + "\n"
                  "Mini, 4 clauses: 2 complete, 2 in pieces; expected parses: 0 match, 1 "
                  "differ\n";
        QTest::newRow("pieces as expected still say why")
            << QStringList { "check", "--why" } << QByteArray("\n\n\n(VP(V(barks)))(P(in))\n")
            << "1 \"the dog barks\": complete, no expected parse\n"
               "2 \"dog in\": in 2 pieces, no expected parse\n"
               "    "
                + noHead
                + "\n"
                  "3 \"cats sleep\": complete, no expected parse\n"
                  "4 \"barks in\": in 2 pieces, matches the expected parse\n"
                  "    "
                + takesNoP + "\n    " + leavesP
                + "\n"
                  "Mini, 4 clauses: 2 complete, 2 in pieces; expected parses: 1 match, 0 "
                  "differ\n";
        // Two reasons for one clause are parted by a backslash and an "n", two characters, and not
        // by a real line break, which would split the row. A complete clause with no expected
        // parse keeps an empty last column.
        QTest::newRow("rows") << QStringList { "check", "--why", "--format", "tsv" } << QByteArray()
                              << "clause\tstatus\tpieces\texpected\tdifference\twords\tparse\twhy\n"
                                 "1\tcomplete\t1\tnone\t\tthe dog barks\t"
                + p1
                + "\t\n"
                  "2\tpieces\t2\tnone\t\tdog in\t"
                + p2 + "\t" + noHead
                + "\n"
                  "3\tcomplete\t1\tnone\t\tcats sleep\t"
                + p3
                + "\t\n"
                  "4\tpieces\t2\tnone\t\tbarks in\t(VP(V(barks)))(P(in))\t"
                + takesNoP + "\\n" + leavesP + "\n";
    }

    void why()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expectedFile);
        QFETCH(QString, output);
        write("MiniClauses.txt", clauses + "(V(barks)) (P(in))\n");
        if (!expectedFile.isNull())
            write("MiniExpected.txt", expectedFile);
        // The program's name goes in front, as it does in a real argument list. Going through the
        // parser tests that --why and --format reach the check, not just that the check obeys its
        // parameters.
        const CheckArguments a = parseCheckArguments(QStringList { "quorvane" } + arguments);
        QCOMPARE(a.error, QString());
        const CheckReport r = runCheck(a.parameters);
        QCOMPARE(r.errors, QStringList());
        QCOMPARE(r.output, output);
    }

    // A complete parse with a phrase that lacks a daughter its rule
    // requires: said in the clause's line; the rows keep their columns and
    // say it under --why.
    void lackingDaughterTold_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");

        const QString lacks = "PP over \"into\" lacks the NP its rule, line 4, requires";
        const QString parse = "(S(NP(N(he)))(VP(V(walked))(PP(P(into)))))";
        // How the expected parse stands to the trees the rules allow.
        const QString fixVP
            = u8"No rule allows VP over V P: line 2, \u201cVP <- V (NP) (PP)\u201d: "
              u8"make it \u201cVP <- V (NP) (PP|P)\u201d to allow V P.";
        QTest::newRow("lines") << QStringList { "check" }
                               << "1 \"he walked into\": complete, but " + lacks
                + "; differs from the expected parse: PP over \"into\" (word 3) where P was "
                  "expected\n"
                  "2 \"he walked\": complete, no expected parse\n"
                  "Mini, 2 clauses: 2 complete; expected parses: 0 match, 1 differ\n";
        QTest::newRow("lines, why") << QStringList { "check", "--why" }
                                    << "1 \"he walked into\": complete, but " + lacks
                + "; differs from the expected parse: PP over \"into\" (word 3) where P was "
                  "expected\n"
                  "    PP over \"into\" (word 3) was built by step 4 (line 4: PP <- P NP).\n"
                  "    "
                + fixVP
                + "\n"
                  "2 \"he walked\": complete, no expected parse\n"
                  "Mini, 2 clauses: 2 complete; expected parses: 0 match, 1 differ\n";
        // In these texts "\the" is a tab followed by "he", the first word of the clause. The
        // lacking NP is not mentioned in these rows; the columns are the same as for clauses
        // without such a lack.
        QTest::newRow("rows") << QStringList { "check", "--format", "tsv" }
                              << "clause\tstatus\tpieces\texpected\tdifference\twords\tparse\n"
                                 "1\tcomplete\t1\tdiffer\tPP over \"into\" (word 3) where P "
                                 "was expected\the walked into\t"
                + parse
                + "\n"
                  "2\tcomplete\t1\tnone\t\the walked\t(S(NP(N(he)))(VP(V(walked))))\n";
        // The last column gives its sentences in a fixed order: the step that built the PP, the
        // daughter it lacks, then the change to the rules. Clause 2 has nothing to explain and
        // ends in an empty column.
        QTest::newRow("rows, why")
            << QStringList { "check", "--why", "--format", "tsv" }
            << "clause\tstatus\tpieces\texpected\tdifference\twords\tparse\twhy\n"
               "1\tcomplete\t1\tdiffer\tPP over \"into\" (word 3) where P was "
               "expected\the walked into\t"
                + parse + "\tPP over \"into\" (word 3) was built by step 4 (line 4: PP <- P NP).\\n"
                + lacks + "\\n" + fixVP
                + "\n"
                  "2\tcomplete\t1\tnone\t\the walked\t(S(NP(N(he)))(VP(V(walked))))\t\n";
    }

    void lackingDaughterTold()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        write("MiniPSRs.txt", "NP <- (Det) N\nVP <- V (NP) (PP)\nS <- NP VP\nPP <- P NP");
        write("MiniClauses.txt", "(N(he)) (V(walked)) (P(into))\n(N(he)) (V(walked))\n");
        // Expected with the preposition alone in the verb's phrase.
        write("MiniExpected.txt", "(S(NP(N(he)))(VP(V(walked))(P(into))))\n\n");
        const CheckArguments a = parseCheckArguments(QStringList { "quorvane" } + arguments);
        QCOMPARE(a.error, QString());
        const CheckReport r = runCheck(a.parameters);
        QCOMPARE(r.errors, QStringList());
        QCOMPARE(r.output, output);
        // The same in all four rows: the expected parse of clause 1 differs, and neither the form
        // of the output nor --why changes the status.
        QCOMPARE(r.exitStatus, 1);
    }

    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The action is kept as a plain int, so that the enum need not be made known to Qt's meta
        // types to serve as a column.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("tsv");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("error");
        const int check = CheckArguments::Check;
        const int usage = CheckArguments::Usage;
        QTest::newRow("language") << QStringList { "check", "--language", "English" } << check
                                  << "English" << false << ""
                                  << "";
        QTest::newRow("nothing more") << QStringList { "check" } << check << "" << false << ""
                                      << "";
        // Takes a value both as the next argument and behind an equals sign, in one command line.
        QTest::newRow("rows from a folder")
            << QStringList { "check", "--format", "tsv", "--dir", "/x", "--language=Arabic" }
            << check << "Arabic" << true << "/x"
            << "";
        // The name of the format may be in capitals; text is also what comes without the option,
        // so tsv stays false.
        QTest::newRow("text") << QStringList { "check", "--format", "TEXT" } << check << "" << false
                              << ""
                              << "";
        QTest::newRow("help") << QStringList { "check", "--help" } << int(CheckArguments::Help)
                              << "" << false << ""
                              << "";
        QTest::newRow("unknown format")
            << QStringList { "check", "--format", "xml" } << usage << "" << false << ""
            << "--format is text or tsv, not \"xml\"";
        QTest::newRow("unknown option")
            << QStringList { "check", "--fast" } << usage << "" << false << ""
            << "Unknown option 'fast'.";
        QTest::newRow("language without a name")
            << QStringList { "check", "--language" } << usage << "" << false << ""
            << "Missing value after '--language'.";
        QTest::newRow("an argument too many")
            << QStringList { "check", "English" } << usage << "" << false << ""
            << "unexpected argument \"English\"";
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, language);
        QFETCH(bool, tsv);
        QFETCH(QString, dir);
        QFETCH(QString, error);
        const CheckArguments a = parseCheckArguments(QStringList { "quorvane" } + arguments);
        QCOMPARE(int(a.action), action);
        QCOMPARE(a.error, error);
        // For help and wrong usage the parameters are not compared, so the language, format and
        // folder in those rows are mere fillers for the columns.
        if (action == CheckArguments::Check) {
            QCOMPARE(a.parameters.language, language);
            QCOMPARE(a.parameters.tsv, tsv);
            QCOMPARE(a.parameters.dir, dir);
        }
    }

    // The program itself, with no display to be had.
    void program_data()
    {
        // An empty text for either stream means that stream must be empty. Otherwise the output
        // must contain the text somewhere, while the errors must begin with it.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("one differs") << QStringList { "check", "--language", "Mini" } << 1
                                     << "3 \"cats sleep\": complete, differs"
                                     << "";
        QTest::newRow("rows") << QStringList { "check", "--format", "tsv" } << 1
                              << "clause\tstatus\tpieces"
                              << "";
        QTest::newRow("bad format") << QStringList { "check", "--format", "xml" } << 2 << ""
                                    << "quorvane: --format is text or tsv, not \"xml\"\n";
        QTest::newRow("unknown language")
            << QStringList { "check", "--language", "Klingon" } << 2 << ""
            << "quorvane: unknown language \"Klingon\"";
        QTest::newRow("rules in error")
            << QStringList { "check", "--language", "Mini", "--dir", "faulty" } << 1
            << "Mini, 1 clause: 0 complete, 1 rules in error"
            << "quorvane: Mini rules, line 2: A rule needs a mother, an arrow and at least one "
               "daughter";
        QTest::newRow("help") << QStringList { "check", "--help" } << 0 << "Usage: "
                              << "";
    }

    void program()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        write("MiniExpected.txt", p1 + "\n\n" + p3Flat + "\n");
        // Needed before the three writes into it, since opening a file does not make its folder.
        QVERIFY(QDir(dir->path()).mkdir("faulty"));
        write("faulty/Quorvane.opt", settings);
        write("faulty/MiniPSRs.txt", "NP <- (Det) N\r\nVP <-\r\n");
        write("faulty/MiniClauses.txt", "(N(dog)) (V(barks))\n");
        // Taken once all the files are in place and before the program starts, so the last
        // comparison covers the whole run of the program.
        const QStringList before = snapshot(dir->path());
        QProcess program;
        setUpWithoutDisplay(program, dir->path());
        program.start(QUORVANE_BINARY_DIR "/quorvane", arguments);
        QVERIFY(program.waitForFinished(60000));
        // Looked at before the exit code, which means something only after a normal end.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString stdoutText = QString::fromUtf8(program.readAllStandardOutput());
        const QString stderrText = QString::fromLocal8Bit(program.readAllStandardError());
        // The text itself is the message on failure, so the log shows what the program wrote. The
        // exit code is compared after both streams for the same reason: a wrong status alone would
        // tell less.
        QVERIFY2(out.isEmpty() ? stdoutText.isEmpty() : stdoutText.contains(out),
            qPrintable(stdoutText));
        QVERIFY2(err.isEmpty()
                ? stderrText.isEmpty()
                : stderrText.startsWith(lineEnds::written(lineEnds::standardError, err)),
            qPrintable(stderrText));
        QCOMPARE(program.exitCode(), status);
        // No log files, no settings rewritten.
        QCOMPARE(snapshot(dir->path()), before);
    }
};

// The class is declared in a source file, so the code moc makes for its Q_OBJECT has to be
// included below it; without that line the program does not link.
QTEST_MAIN(TestCheck)
#include "tst_check.moc"
