/*
 * Checks how Quorvane.opt is read into options and written back. A test builds the file from
 * header and record lines, lets readOptions take it in, then compares the fields, the notes in
 * readProblems, and the text from toText or the stored bytes. Some cases use real files in a
 * temporary working directory, others a FakeFileStore in memory, where failures can be staged.
 * Line order matters: once the current language is named, its record fills the copies FontName,
 * FontSize, Keyboard and rtl that options itself holds.
 */
#include "FakeFileStore.h"
#include "common/TempWorkingDir.h"
#include "grammar/Trace.h"
#include "storage/TextCodec.h"
#include "storage/options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

namespace {

#ifdef Q_OS_WIN
// The files are opened without text translation, so the expected text has to carry the system's
// line ending itself.
const QString eol = "\r\n";
#else
const QString eol = "\n";
#endif

// The last line gets an ending too, as in the saved file, so the result can be compared with it
// byte for byte.
QString fileText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + eol;
    return text;
}

const QStringList header = {
    "CurrentLanguage=English",
    "CurrentFolder=",
    "WindowRect=16,16,1280,600",
    "SplitterPosnVertical=306,173",
    "SplitterPosnHorizontal=380,878",
    "TerminalNodeColor=#0000ff",
    "OtherNodeColor=#00ff00",
    "LineColor=#000000",
    "DisplayBuild=false",
};

// The record supplied when a file names no language. Its size 18 and keyboard en differ from the
// 10 and the empty keyboard of record("English"), so a result shows whether English was read or
// added.
const QStringList englishRecord = {
    "Language=English",
    "FontName=Times New Roman",
    "FontSize=18",
    "Keyboard=en",
    "RTL=false",
    "CurrentClause=0",
};

// The keys stand in the order options writes them, so the same list serves as input and as
// expected output.
QStringList record(const QString& name, const QString& font = "Times New Roman", int size = 10,
    const QString& keyboard = "", bool rtl = false, int clause = 0)
{
    return { "Language=" + name, "FontName=" + font, "FontSize=" + QString::number(size),
        "Keyboard=" + keyboard, QString("RTL=") + (rtl ? "true" : "false"),
        "CurrentClause=" + QString::number(clause) };
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened from comparing equal to an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

} // namespace

class TestOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkingDir> workDir;

    // Reads `text` (code-page bytes) through a fresh record in memory.
    static std::unique_ptr<options> readText(FakeFileStore& store, const QString& text)
    {
        // Later saves through the returned object land in this same store, so the caller's store
        // has to outlive it.
        store.files["Quorvane.opt"] = textcodec::codePage()->fromUnicode(text);
        auto opt = std::make_unique<options>(store);
        opt->readOptions();
        return opt;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each of its data rows, so no case finds a
    // Quorvane.opt saved by another. The first-start test depends on that.
    void init()
    {
        workDir = std::make_unique<TempWorkingDir>();
        QVERIFY(workDir->isValid());
    }

    void cleanup() { workDir.reset(); }

    void firstStartWritesTheFifteenLines()
    {
        trace::Capture capture;
        options opt;
        opt.readOptions();

        QCOMPARE(capture.text(), QString("Reading options\nOptions file doesn't exist\n"));
        QCOMPARE(readFile("Quorvane.opt"), fileText(header + englishRecord).toLatin1());
        QCOMPARE(int(opt.Languages.size()), 1);
        QCOMPARE(opt.Languages[0].FontSize, 18);
        QCOMPARE(opt.Languages[0].Keyboard, QString("en"));
        // The copies wait for the language switch.
        QCOMPARE(opt.FontName, QString());
        // The new record holds 18 while the copy still has its initial 12.
        QCOMPARE(opt.FontSize, 12);
        QVERIFY(opt.readProblems.isEmpty());
    }

    void firstStartThatCannotWriteLeavesANote()
    {
        FakeFileStore store;
        // The failed save must not spoil the start: English is still there in memory, one note
        // tells of the failure, and no file appears.
        store.failWrite << "Quorvane.opt";
        options opt(store);
        opt.readOptions();
        QCOMPARE(int(opt.Languages.size()), 1);
        QCOMPARE(opt.readProblems.size(), 1);
        QVERIFY(!store.files.contains("Quorvane.opt"));
    }

    void roundTripKeepsEveryValue()
    {
        // Each of the nine header values differs from its default, so a key that was not read
        // would show. The negative first number of the rectangle and the zero splitter size are
        // valid, unlike a zero width.
        const QStringList lines = QStringList {
            "CurrentLanguage=Urdu",
            "CurrentFolder=C:\\Users\\me\\grammar",
            "WindowRect=-8,30,900,700",
            "SplitterPosnVertical=200,100",
            "SplitterPosnHorizontal=0,900",
            "TerminalNodeColor=#123456",
            "OtherNodeColor=#abcdef",
            "LineColor=#fedcba",
            "DisplayBuild=true",
        } + record("English", "Arial", 14, "en-GB", false, 3)
            + record("Urdu", "Noori Nastaliq", 20, "ur", true, 7);
        QFile file("Quorvane.opt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileText(lines).toLatin1());
        // Closing flushes QFile's buffer; readOptions opens the path anew and might otherwise find
        // the file still empty.
        file.close();

        trace::Capture capture;
        options opt;
        opt.readOptions();
        QCOMPARE(capture.text(), QString("Reading options\nFinished reading options file\n"));
        QVERIFY(opt.readProblems.isEmpty());
        QCOMPARE(opt.currentFolder, QString("C:\\Users\\me\\grammar"));
        QCOMPARE(opt.DisplayBuild, true);
        // CurrentLanguage=Urdu stands ahead of the records, so the copies come from the second
        // record and not from English.
        QCOMPARE(opt.FontName, QString("Noori Nastaliq"));
        QCOMPARE(opt.FontSize, 20);
        QCOMPARE(opt.Keyboard, QString("ur"));
        QCOMPARE(opt.rtl, true);
        QCOMPARE(opt.Languages[1].currentClause, 7);

        QVERIFY(opt.writeOptions());
        QCOMPARE(readFile("Quorvane.opt"), fileText(lines).toLatin1());
    }

    // The word true counts in any letter case. The other values tried here read as false, and no
    // note is made of them.
    void booleans_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank before") << " true" << false;
    }

    void booleans()
    {
        QFETCH(QString, value);
        QFETCH(bool, expected);
        FakeFileStore store;
        QStringList lines = header + record("English");
        // One value goes into both boolean keys. RTL is then checked in the record and again in
        // the copy, which is filled because English is the current language.
        lines.replaceInStrings(QRegularExpression("^DisplayBuild=.*"), "DisplayBuild=" + value);
        lines.replaceInStrings(QRegularExpression("^RTL=.*"), "RTL=" + value);
        auto opt = readText(store, fileText(lines));
        QCOMPARE(opt->DisplayBuild, expected);
        QCOMPARE(opt->Languages[0].rtl, expected);
        QCOMPARE(opt->rtl, expected);
        QVERIFY(opt->readProblems.isEmpty());
    }

    void coloursAreWrittenAsHex_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("name") << "red"
                              << "#ff0000";
        QTest::newRow("upper-case hex") << "#ABCDEF"
                                        << "#abcdef";
        // Each digit of the short form is doubled, so 0, f, 0 become 00, ff, 00.
        QTest::newRow("short hex") << "#0f0"
                                   << "#00ff00";
        // In Qt's eight-digit form the first pair is the alpha: 80 is dropped and 112233 stays.
        QTest::newRow("alpha dropped") << "#80112233"
                                       << "#112233";
    }

    void coloursAreWrittenAsHex()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        FakeFileStore store;
        QStringList lines = header + englishRecord;
        lines[6] = "OtherNodeColor=" + value;
        auto opt = readText(store, fileText(lines));
        QVERIFY(opt->readProblems.isEmpty());
        QVERIFY(opt->writeOptions());
        // With a line ending on both sides the whole line has to match, so surplus digits after
        // the colour would fail.
        QVERIFY(QString::fromLatin1(store.files["Quorvane.opt"])
                    .contains(eol + "OtherNodeColor=" + written + eol));
    }

    void linesOutsideTheKeysAreIgnored()
    {
        // A key must match exactly up to the equals sign, letter case included; other lines are
        // passed over without a note, so the default rectangle stays. The value starts after the
        // first equals sign, which gives the folder a=b. Blanks around the whole line are cut, but
        // one right after the equals sign belongs to the value, as in the keyboard " en".
        FakeFileStore store;
        const QStringList lines = QStringList {
            "# a comment",
            "",
            "windowrect=1,2,3,4",
            "WindowRect =1,2,3,4",
            "Colour=#ffffff",
            "CurrentFolder=a=b",
            "   SplitterPosnVertical=10,20   ",
        } + record("English", "Times New Roman", 10, " en")
            + QStringList { "fontsize=30", "FontSize =30" };
        auto opt = readText(store, fileText(lines));
        QVERIFY2(opt->readProblems.isEmpty(), qPrintable(opt->readProblems.join('\n')));
        QCOMPARE(opt->windowRect, QString("16,16,1280,600"));
        QCOMPARE(opt->currentFolder, QString("a=b"));
        QCOMPARE(opt->SplitterPosnVertical, QString("10,20"));
        QCOMPARE(opt->Languages[0].Keyboard, QString(" en"));
        QCOMPARE(opt->Languages[0].FontSize, 10);
    }

    void currentLanguageAfterItsBlockCopiesNothing()
    {
        // The copies are filled while a record is being read, if its name is already the current
        // one. Here the name comes after the Urdu record has gone by, so LanguageName changes but
        // the copies keep their initial values, size 12 and not 20.
        FakeFileStore store;
        auto opt = readText(store,
            fileText(record("Urdu", "Nastaliq", 20, "ur", true)
                + QStringList { "CurrentLanguage=Urdu" }));
        QCOMPARE(opt->LanguageName, QString("Urdu"));
        QCOMPARE(opt->FontName, QString());
        QCOMPARE(opt->FontSize, 12);
        QCOMPARE(opt->rtl, false);
    }

    void currentClauseIsNeverCopied()
    {
        FakeFileStore store;
        auto opt = readText(store, fileText(header + record("English", "A", 10, "", false, 4)));
        // The clause number is looked up in the record; the font name A below shows that this same
        // record did fill the copies.
        QCOMPARE(opt->Languages[0].currentClause, 4);
        QCOMPARE(opt->FontName, QString("A"));
    }

    void settersWithDuplicateNames()
    {
        FakeFileStore store;
        auto opt = readText(store,
            fileText(
                header + record("English", "A", 10) + record("Urdu") + record("English", "B", 11)));
        // Duplicates are treated in two ways. setRTL changes each record with the current name,
        // here 0 and 2, while setFontFamily and setFontSize change only the first, so record 2
        // keeps B and 11. The copies follow in both cases.
        opt->setRTL(true);
        QCOMPARE(opt->Languages[0].rtl, true);
        QCOMPARE(opt->Languages[1].rtl, false);
        QCOMPARE(opt->Languages[2].rtl, true);
        opt->setFontFamily("Gentium");
        opt->setFontSize(16);
        QCOMPARE(opt->Languages[0].FontName, QString("Gentium"));
        QCOMPARE(opt->Languages[0].FontSize, 16);
        QCOMPARE(opt->Languages[2].FontName, QString("B"));
        QCOMPARE(opt->Languages[2].FontSize, 11);
        QCOMPARE(opt->FontName, QString("Gentium"));
        QCOMPARE(opt->FontSize, 16);
        QCOMPARE(opt->rtl, true);
        // No writeOptions call comes before this, as the setters save by themselves.
        QCOMPARE(store.files["Quorvane.opt"], opt->toText().toLatin1());
        QVERIFY(opt->toText().contains("FontName=Gentium" + eol + "FontSize=16"));
    }

    void settersWithoutMatchingRecordStillWrite()
    {
        FakeFileStore store;
        auto opt = readText(store, fileText(header + record("Urdu")));
        // With the file taken away, its return proves that the setter saved, although no record is
        // named English and only the copy became 30.
        store.files.remove("Quorvane.opt");
        opt->setFontSize(30);
        QCOMPARE(opt->FontSize, 30);
        QCOMPARE(opt->Languages[0].FontSize, 10);
        QVERIFY(store.files.contains("Quorvane.opt"));
    }

    // Every row is one fault in an otherwise sound file: the fault adds notes,
    // its value keeps the default, and what is then written starts cleanly.
    void badInput_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("problems");

        const QStringList sound = header + record("English");
        // Starts from the sound file and replaces a single line, so that whatever differs in the
        // result comes from that line.
        auto with = [&](int index, const QString& line) {
            QStringList lines = sound;
            lines[index] = line;
            return lines;
        };
        auto clause = [&](const QString& value) {
            return with(sound.size() - 1, "CurrentClause=" + value);
        };

        QTest::newRow("no language") << header << header + englishRecord << 1;
        // No record has begun when these two lines are met, so they belong to no language. Each
        // brings a note, and the English record that follows keeps size 10 and RTL=false.
        QTest::newRow("per-language key first")
            << QStringList { "FontSize=30", "RTL=true" } + sound << sound << 2;
        QTest::newRow("font size not a number") << with(12, "FontSize=big") << sound << 1;
        QTest::newRow("font size blank") << with(12, "FontSize= 12") << sound << 1;
        QTest::newRow("font size zero") << with(12, "FontSize=0") << sound << 1;
        QTest::newRow("clause not a number") << clause("2.5") << sound << 1;
        QTest::newRow("clause below zero") << clause("-3") << sound << 1;
        // The number lies beyond 2147483647, the top of a 32-bit int, and is refused instead of
        // being cut down to fit.
        QTest::newRow("clause too large") << clause("99999999999") << sound << 1;
        QTest::newRow("rect of three") << with(2, "WindowRect=1,2,3") << sound << 1;
        QTest::newRow("rect not numbers") << with(2, "WindowRect=a,b,c,d") << sound << 1;
        // The third and fourth numbers are width and height and must be above zero; the first two
        // may be negative, as the round trip shows with -8.
        QTest::newRow("rect zero width") << with(2, "WindowRect=1,2,0,5") << sound << 1;
        QTest::newRow("rect negative height") << with(2, "WindowRect=1,2,5,-5") << sound << 1;
        QTest::newRow("splitter of one") << with(3, "SplitterPosnVertical=12") << sound << 1;
        QTest::newRow("splitter not numbers")
            << with(4, "SplitterPosnHorizontal=1,x") << sound << 1;
        QTest::newRow("unknown colour") << with(5, "TerminalNodeColor=bluish") << sound << 1;
        QTest::newRow("empty colour") << with(7, "LineColor=") << sound << 1;
        // The refused name gives way to English, the default, so the text written is again that of
        // the sound file.
        QTest::newRow("unsafe current language") << with(0, "CurrentLanguage=..\\x") << sound << 1;
    }

    void badInput()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        QFETCH(int, problems);

        FakeFileStore store;
        auto opt = readText(store, fileText(lines));
        QCOMPARE(opt->readProblems.size(), problems);
        QCOMPARE(opt->toText(), fileText(expected));

        // Saving must rid the file of the fault: a second options object reads the result without
        // a note and gives the same text.
        QVERIFY(opt->writeOptions());
        options again(store);
        again.readOptions();
        QVERIFY2(again.readProblems.isEmpty(), qPrintable(again.readProblems.join('\n')));
        QCOMPARE(again.toText(), fileText(expected));
    }

    // The docks open at the last close are one line among the window's
    // places, there only while a dock is open, so that a file without docks
    // is byte for byte what earlier versions wrote and read.
    void openDocksKeptWithTheWindowPlace_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("docks");
        QTest::addColumn<QString>("written");
        QTest::newRow("none") << QString() << QStringList() << QString();
        QTest::newRow("both") << "OpenDocks=clauses,steps" << QStringList { "clauses", "steps" }
                              << "OpenDocks=clauses,steps";
        // An empty list counts as no list, so the key is gone from the text that is written.
        QTest::newRow("empty") << "OpenDocks=" << QStringList() << QString();
        QTest::newRow("a name not known here is kept")
            << "OpenDocks=later,steps" << QStringList { "later", "steps" }
            << "OpenDocks=later,steps";
    }
    void openDocksKeptWithTheWindowPlace()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, docks);
        QFETCH(QString, written);
        FakeFileStore store;
        QStringList lines = header;
        if (!line.isEmpty())
            lines << line;
        auto opt = readText(store, fileText(lines + englishRecord));
        QVERIFY(opt->readProblems.isEmpty());
        QCOMPARE(opt->openDocks, docks);
        // The docks line has its place after the nine header lines and before the first record.
        QStringList expected = header;
        if (!written.isEmpty())
            expected << written;
        QCOMPARE(opt->toText(), fileText(expected + englishRecord));
    }

    // A record whose name cannot be used stays out of the tabs, but its
    // lines stay in the file as they were, however often it is saved, so
    // that the user can mend the name by hand. Each read says once which
    // record it is and why.
    void refusedRecordsAreKept_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("problems");

        const QStringList sound = header + record("English");
        const QStringList evil = record("../../etc/x", "Evil", 30);
        QTest::newRow("unsafe language among others")
            << sound + evil << sound + evil
            << QStringList { "Quorvane.opt line 16: The language name \"../../etc/x\" holds a "
                             "path separator. The language was left out; its lines stay in the "
                             "file as they are." };
        // With its one record refused the file has no usable language, so English is added ahead
        // of the kept lines and a second note says so.
        QTest::newRow("only language unsafe")
            << header + record("C:evil") << header + englishRecord + record("C:evil")
            << QStringList { "Quorvane.opt line 10: The language name \"C:evil\" holds a colon. "
                             "The language was left out; its lines stay in the file as they are.",
                   "Quorvane.opt names no language; the language English was added." };
        // Written after the records that were read, each line as it stood.
        const QStringList odd = { "Language=a|b", "  FontSize=oops  ", "Keyboard=" };
        // The blanks around FontSize=oops come back untouched and its bad value brings no note of
        // its own, since the lines of a refused record are kept as they stand and not read as
        // settings.
        QTest::newRow("between two records, with an odd line")
            << sound + odd + record("Urdu") << sound + record("Urdu") + odd
            << QStringList { "Quorvane.opt line 16: The language name \"a|b\" holds |, which "
                             "file names cannot hold. The language was left out; its lines stay "
                             "in the file as they are." };
    }
    void refusedRecordsAreKept()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, problems);

        FakeFileStore store;
        auto opt = readText(store, fileText(lines));
        QCOMPARE(opt->toText(), fileText(expected));
        QCOMPARE(opt->readProblems, problems);
        // A change saved, read back and saved again keeps the record.
        opt->setFontSize(14);
        // The setter has already saved, so this reads the rewritten file.
        options again(store);
        again.readOptions();
        // Told again, as the record is still refused, wherever it now stands.
        const QString why = problems.first().section(QStringLiteral(": "), 1);
        // One note is enough even for the row that began with two: the saved file now holds
        // English, so no language has to be added.
        QCOMPARE(again.readProblems.size(), 1);
        QVERIFY2(again.readProblems.first().endsWith(": " + why),
            qPrintable(again.readProblems.first()));
        QVERIFY(again.writeOptions());
        QCOMPARE(again.toText(), opt->toText());
        QVERIFY(again.toText().contains(eol + "FontSize=14" + eol));
    }

    void unreadableSettingsFallBackAndKeepTheOriginal()
    {
        FakeFileStore store;
        store.files["Quorvane.opt"] = "CurrentLanguage=Urdu\n";
        store.unreadable << "Quorvane.opt";
        QStringList reports;
        options opt(store);
        opt.report = [&](const QString& m) { reports << m; };
        trace::Capture capture;
        opt.readOptions();

        // Both notes from reading go to readProblems; the report callback hears nothing until the
        // save below.
        QCOMPARE(opt.readProblems.size(), 2);
        QCOMPARE(opt.toText(), fileText(header + englishRecord));
        QVERIFY(!capture.text().contains("Finished reading options file"));

        // The first save sets the original bytes aside under the .unreadable name and reports that
        // once, and the defaults take the old name. Without the copy, the user's settings would be
        // lost here.
        QVERIFY(opt.writeOptions());
        QCOMPARE(store.files["Quorvane.opt.unreadable"], QByteArray("CurrentLanguage=Urdu\n"));
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains("Quorvane.opt.unreadable"));
        QCOMPARE(store.files["Quorvane.opt"], fileText(header + englishRecord).toLatin1());
    }

    // Saved by an editor in a wide encoding, the file would read as code-page
    // text, NULs and all, and be written over with the defaults; it is
    // unreadable instead, and kept aside before the first save.
    void wideEncodingIsKeptAside_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("reason");
        QTest::newRow("UTF-16 with mark") << "UTF-16LE"
                                          << "a UTF-16 byte-order mark";
        // The letter C is the bytes 43 00 in little-endian UTF-16, so the first zero byte stands
        // at offset 1. The exclamation mark is this table's own sign for leaving out the
        // byte-order mark and is removed before the codec is looked up.
        QTest::newRow("UTF-16 without mark") << "UTF-16LE!"
                                             << "byte 0x00 at offset 1";
        QTest::newRow("UTF-16 big-endian") << "UTF-16BE"
                                           << "a UTF-16 byte-order mark";
        // The UTF-32LE mark FF FE 00 00 begins with the two bytes of the UTF-16LE mark, so the
        // longer mark must be recognised first for this reason to be given.
        QTest::newRow("UTF-32") << "UTF-32LE"
                                << "a UTF-32 byte-order mark";
    }

    void wideEncodingIsKeptAside()
    {
        QFETCH(QString, encoding);
        QFETCH(QString, reason);
        const bool withMark = !encoding.endsWith('!');
        encoding.remove('!');
        const QString text
            = fileText(QStringList { "CurrentLanguage=Arabic", "WindowRect=40,40,900,500" }
                + record("Arabic", "Amiri", 16, "ar", true));
        QTextCodec* codec = QTextCodec::codecForName(encoding.toLatin1());
        QVERIFY(codec);
        const QString all = withMark ? QChar(0xFEFF) + text : text;
        // IgnoreHeader keeps the codec from adding a mark of its own, so the bytes have one only
        // where U+FEFF was put before the text.
        QTextCodec::ConverterState noMarkAdded(QTextCodec::IgnoreHeader);
        const QByteArray bytes = codec->fromUnicode(all.constData(), all.size(), &noMarkAdded);
        FakeFileStore store;
        store.files["Quorvane.opt"] = bytes;
        options opt(store);
        opt.readOptions();

        QVERIFY2(opt.readProblems.join('\n').startsWith(
                     QString("Quorvane.opt could not be read in full (")
                     + (withMark ? "it begins with " : "") + reason),
            qPrintable(opt.readProblems.join('\n')));
        // The text names Arabic, so finding English here shows that none of it was taken over.
        QCOMPARE(opt.LanguageName, QString("English"));
        QVERIFY(opt.writeOptions());
        QCOMPARE(store.files["Quorvane.opt.unreadable"], bytes);
    }

    void undefinedByteKeepsWhatCameBefore()
    {
        FakeFileStore store;
        // Reading stops at the byte 0x81. The folder on the line before it is kept, the broken
        // line is not used even for its leading X, and DisplayBuild=true after it is never
        // reached, so the default false stays.
        store.files["Quorvane.opt"]
            = "CurrentFolder=here\nCurrentLanguage=X\x81y\nDisplayBuild=true\n";
        options opt(store);
        opt.readOptions();
        QCOMPARE(opt.currentFolder, QString("here"));
        QCOMPARE(opt.LanguageName, QString("English"));
        QCOMPARE(opt.DisplayBuild, false);
        QCOMPARE(opt.readProblems.size(), 2);
    }

    void failedWriteLeavesTheOldFile()
    {
        FakeFileStore store;
        auto opt = readText(store, fileText(header + englishRecord));
        const QByteArray before = store.files["Quorvane.opt"];
        store.failWrite << "Quorvane.opt";
        QStringList reports;
        opt->report = [&](const QString& m) { reports << m; };
        // The fields are set directly because the setters would save at once. The record's size
        // has to change as well, since that is the one the file holds; with no difference in the
        // text, a refused write would prove little.
        opt->FontSize = 40;
        opt->Languages[0].FontSize = 40;

        QVERIFY(!opt->writeOptions());
        QCOMPARE(store.files["Quorvane.opt"], before);
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains("Quorvane.opt"));
    }

    void textOutsideTheCodePageSurvives_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("font");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("Latin-1 stays 8-bit") << QString::fromUtf8("Français") << "Gentium" << false;
        QTest::newRow("Arabic-script name") << QString::fromUtf8("اردو") << "Noori" << true;
        // A font name alone is enough to need UTF-8, even when the language name is plain ASCII.
        QTest::newRow("Arabic-script font") << "Urdu" << QString::fromUtf8("نوری نستعلیق") << true;
    }

    void textOutsideTheCodePageSurvives()
    {
        QFETCH(QString, language);
        QFETCH(QString, font);
        QFETCH(bool, utf8);

        options opt;
        opt.LanguageName = language;
        Language lang(language);
        lang.FontName = font;
        opt.Languages.push_back(lang);
        QVERIFY(opt.writeOptions());
        const QByteArray bytes = readFile("Quorvane.opt");
        // The file stays 8-bit while its text fits the code page; a character outside it turns the
        // whole file to UTF-8 with the byte-order mark EF BB BF in front.
        QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), utf8);
        // The literal is split because a hex escape takes in every hex digit after it, and the a
        // of "ais" is one.
        if (!utf8)
            QVERIFY(bytes.contains("Fran\xE7"
                                   "ais"));

        // A second object is used so that the values compared can only have come from the file.
        // Its FontName is filled as the record is read, since the current language is written
        // ahead of the records.
        options again;
        again.readOptions();
        QVERIFY(again.readProblems.isEmpty());
        QCOMPARE(again.LanguageName, language);
        QCOMPARE(again.Languages[0].LanguageName, language);
        QCOMPARE(again.FontName, font);
        QCOMPARE(again.toText(), opt.toText());
    }
};

QTEST_APPLESS_MAIN(TestOptions)
#include "tst_options.moc"
