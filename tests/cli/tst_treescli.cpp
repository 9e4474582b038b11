// Trees in and out on the command line, as users meet it: the built program
// run in a folder of its own with the shipped examples.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "common/LineEnds.h"
#include "common/ProgramRun.h"

namespace {

// Runs the built program to check that trees survive import, check and export, and that refused
// input changes nothing. Folder holds two temporary directories: dir, a copy of the examples named
// to the program by --dir, and elsewhere, where the program is started and where tree files and
// relative output paths lie. A test usually writes a tree file, imports it, then reads the
// language's files or runs check or export on the same Folder, so later runs build on what earlier
// ones left. Result carries a run's status and its two streams as text. Line ends differ by
// platform, so most expected texts pass through lineEnds first.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Both directories are deleted with the Folder, so each test, and each data row, begins again from
// the shipped examples. The methods are const because they change files on disk, not members.
struct Folder {
    QTemporaryDir dir;
    QTemporaryDir elsewhere; // the tree files, outside the working folder

    Folder()
    {
        const QDir examples(QUORVANE_SOURCE_DIR "/examples");
        // Files directly in the examples folder are copied; subfolders are left out.
        for (const QString& name : examples.entryList(QDir::Files))
            QFile::copy(examples.filePath(name), dir.filePath(name));
    }

    QString treeFile(const QByteArray& bytes, const QString& name = "trees.txt") const
    {
        const QString path = elsewhere.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return name; // the runs are made from beside it
    }

    // Gives the raw bytes, line ends included. A file that cannot be opened reads as "(missing)",
    // so that a comparison with it fails visibly instead of passing for an empty file.
    QByteArray bytes(const QString& name) const
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }

    // Taken before and after a run to show that it changed nothing: two maps are equal when they
    // have the same keys with the same bytes.
    QMap<QString, QByteArray> snapshot() const { return folderSnapshot(dir.path(), false); }

    // Run from elsewhere: --dir names the folder.
    Result run(QStringList arguments) const
    {
        // The list was passed by value, so adding --dir leaves the caller's list as it was, which
        // matters where a test uses one list for two runs.
        arguments << "--dir" << dir.path();
        // The program starts in elsewhere, so a relative output path lands there and not among the
        // language files. The two variables are removed so that the run does not inherit a display
        // or a Qt platform from the test's surroundings.
        const ProgramRun run = runProgram(QUORVANE_BINARY_DIR "/quorvane", arguments,
            elsewhere.path(), environmentWithout({ "QT_QPA_PLATFORM", "DISPLAY" }));
        return { run.status, QString::fromUtf8(run.out), QString::fromUtf8(run.err) };
    }

    // The lines of a text the program wrote, without the platform's line ends.
    static QStringList lines(const QString& out)
    {
        // Text that ends in a line end splits into one empty item too many, and just that one is
        // dropped. Empty lines before it stay, as they stand for clauses without a tree: "\n\n"
        // gives two empty lines, and "" gives none.
        QStringList lines = lineEnds::normalised(lineEnds::standardOutput, out).split('\n');
        if (lines.constLast().isEmpty())
            lines.removeLast();
        return lines;
    }

    QStringList entries(const QString& subfolder) const
    {
        // QDir sorts by name unless told otherwise, so the result can be compared with a list in a
        // fixed order. A folder that does not exist gives an empty list.
        return QDir(elsewhere.filePath(subfolder)).entryList(QDir::Files);
    }

    // The parse column of `quorvane check --format tsv`.
    QStringList parses(const QString& language) const
    {
        const Result r = run({ "check", "--language", language, "--format", "tsv" });
        QStringList lines
            = lineEnds::normalised(lineEnds::standardOutput, r.out).split('\n', Qt::SkipEmptyParts);
        // The first line holds the column headings.
        lines.removeFirst();
        QStringList parses;
        for (const QString& line : lines)
            parses << line.section('\t', 6);
        return parses;
    }
};

// The second tree has no single top node: its wrapper holds an NP and a VP side by side. It has to
// stay one clause with a parse in two pieces.
const QByteArray treebank = "( (S (NP-SBJ-1 (Det the) (N cat))\n"
                            "     (VP (V sleeps) (NP (-NONE- *T*-1)))) )\n"
                            "( (NP (N Mary)) (VP (V sings)) )\n";

// Sentences of our own in treebank dress: the outer wrapper, function tags
// and indices, punctuation tags, traces that leave a phrase empty.
const QByteArray taggedTreebank
    = "( (S (NP-SBJ-1 (DT The) (NN kettle))\n"
      "     (VP (VBD boiled)\n"
      "       (S (NP-SBJ (-NONE- *-1))\n"
      "          (VP (TO to) (VP (VB whistle)))))\n"
      "     (. .)) )\n"
      "( (S (S-TPC-2 (NP-SBJ (PRP We)) (VP (VBD left) (ADVP-TMP (RB early))))\n"
      "     (, ,) (NP-SBJ=3 (NNP Ada))\n"
      "     (VP (VBD said) (SBAR (-NONE- 0) (S (-NONE- *T*-2))))\n"
      "     (. .)) )\n"
      "( (FRAG (`` ``) (NP (-LRB- -LRB-) (NN rain) (-RRB- -RRB-)) ('' '') (: ;)) )\n"
      "( (NP (NN Tea)) (VP (VBZ steams)) )\n";

} // namespace

// Qt Test runs each private slot as a test, and once per row where a slot with the same name and
// _data exists. Rows share nothing, since each run of a test makes its own Folder.
class TestTreesCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A new language: its settings record, an empty rule file, a clause per
    // tree and the trees as expected parses; check then measures the rules
    // against them.
    void importMakesALanguage()
    {
        Folder folder;
        const Result r
            = folder.run({ "import", "--language", "Cats", "--trees", folder.treeFile(treebank) });
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out,
            lineEnds::written(lineEnds::standardOutput,
                QString("Cats: 2 clauses added (from clause 1), a new language\n")));
        // The new clause file opens with six fixed bytes, then has one clause a line. The trace is
        // no word of the clause, so the first ends at "sleeps".
        QCOMPARE(folder.bytes("CatsClauses.txt"),
            QByteArray("\xc3\xaf\xc2\xbb\xc2\xbf(Det(the)) (N(cat)) (V(sleeps))\n"
                       "(N(Mary)) (V(sings))\n"));
        // The NP that held nothing but the trace is gone along with it, and NP-SBJ-1 has become
        // NP. The second tree keeps its two pieces on one line, since a line belongs to a clause.
        QCOMPARE(folder.bytes("CatsExpected.txt"),
            QByteArray("(S(NP(Det(the))(N(cat)))(VP(V(sleeps))))\n"
                       "(NP(N(Mary)))(VP(V(sings)))\n"));
        QVERIFY(folder.bytes("Quorvane.opt")
                    .contains(lineEnds::written("Quorvane.opt", QByteArray("Language=Cats\n"))));
        // The rule file must exist even though an import brings no rules.
        QVERIFY(QFile::exists(folder.dir.filePath("CatsPSRs.txt")));

        // Without rules neither clause can match its expected tree, and a difference makes the
        // status of check 1.
        const Result none = folder.run({ "check", "--language", "Cats" });
        QCOMPARE(none.status, 1);
        QVERIFY(none.out.contains("expected parses: 0 match, 2 differ"));
        // These rules build the first tree. They also join "Mary sings" under an S, while its
        // expected parse has no S above NP and VP, so that clause still differs.
        folder.write("CatsPSRs.txt", "S -> NP VP\r\nNP -> (Det) N\r\nVP -> V\r\n");
        const Result some = folder.run({ "check", "--language", "Cats" });
        QVERIFY(some.out.contains("expected parses: 1 match, 1 differ"));
    }

    // The expected file is padded so each tree's line stays beside its clause.
    void importAppendsToALanguage()
    {
        Folder folder;
        const Result r = folder.run({ "import", "--language", "English", "--trees",
            folder.treeFile("(S (NP (N cats)) (VP (V sleep)))") });
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out,
            lineEnds::written(
                lineEnds::standardOutput, QString("English: 1 clause added (from clause 7)\n")));
        // The new clause goes after the last shipped one, which ends in "sings".
        QVERIFY(folder.bytes("EnglishClauses.txt").endsWith("(V(sings))\n(N(cats)) (V(sleep))\n"));
        QCOMPARE(folder.bytes("EnglishExpected.txt"),
            QByteArray("\n\n\n\n\n\n(S(NP(N(cats)))(VP(V(sleep))))\n"));
        QVERIFY(folder.run({ "check", "--language", "English" })
                    .out.contains("7 \"cats sleep\": complete, matches the expected parse"));
    }

    void refusedImportWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("trees");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("locked");
        // Text that cannot be read as trees gives 2; a language name or a folder that cannot be
        // used gives 1.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("unbalanced") << QByteArray("(S (N a))\n  (S (N b)\n") << "Cats" << false << 2
                                    << "trees.txt, line 2, column 3: the bracket opened here is "
                                       "never closed";
        QTest::newRow("a word without a category")
            << QByteArray("(S (N a))\n(S the (N dog))") << "Cats" << false << 2
            << "trees.txt, line 2, column 4: the word \"the\" has no category of its own";
        QTest::newRow("no trees") << QByteArray("\n") << "Cats" << false << 2
                                  << "trees.txt, line 2, column 1: no tree";
        // The error is given as far as the test needs it, since it is compared as a beginning.
        QTest::newRow("a name that cannot be a file")
            << treebank << "../Cats" << false << 1 << "the language name \"../Cats\" cannot";
        // The text stops before the process number, which differs from run to run.
        QTest::newRow("a window has the folder")
            << treebank << "Cats" << true << 1 << "the folder is open in a window (process";
    }

    void refusedImportWritesNothing()
    {
        QFETCH(QByteArray, trees);
        QFETCH(QString, language);
        QFETCH(bool, locked);
        QFETCH(int, status);
        QFETCH(QString, error);
        Folder folder;
        // The test holds the folder's lock itself, in place of an open window. Declared after
        // folder, the lock is released before the directory is deleted.
        QLockFile lock(folder.dir.filePath("Quorvane.lock"));
        if (locked)
            QVERIFY(lock.tryLock(0));
        // Taken once the lock is held, so that taking it cannot count as a change made by the
        // import.
        const QMap<QString, QByteArray> before = folder.snapshot();
        const Result r
            = folder.run({ "import", "--language", language, "--trees", folder.treeFile(trees) });
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.startsWith("quorvane: " + error), qPrintable(r.err));
        QCOMPARE(r.out, QString());
        QCOMPARE(folder.snapshot(), before);
    }

    // Every malformed tree of every file is told with its file, line and
    // column. Without --skip-bad nothing is written; with it the good trees
    // are imported, in the files' order, and the bad ones listed.
    void malformedTreesAreAllTold_data()
    {
        QTest::addColumn<bool>("skipBad");
        QTest::newRow("refused whole") << false;
        QTest::newRow("--skip-bad") << true;
    }

    void malformedTreesAreAllTold()
    {
        QFETCH(bool, skipBad);
        Folder folder;
        const QString first = folder.treeFile("# two good, one bad\n"
                                              "( (S (NP (N cats)) (VP (V sleep))) )\n"
                                              "( (S the (N dog)) )\n"
                                              "(ROOT (NP (N Mary)))\n",
            "first.mrg");
        const QString second = folder.treeFile("(S (V c)))\n(S (N a)\n(S (N b))\n", "second.mrg");
        const QMap<QString, QByteArray> before = folder.snapshot();
        // --trees may be given more than once; the files are read in the order given.
        QStringList arguments { "import", "--language", "Cats", "--trees", first, "--trees",
            second };
        if (skipBad)
            arguments << "--skip-bad";
        const Result r = folder.run(arguments);
        const QStringList told {
            "first.mrg, line 3, column 6: the word \"the\" has no category of its own (S holds "
            "more than it)",
            "second.mrg, line 1, column 10: a closing bracket with no opening bracket before it",
            "second.mrg, line 2, column 1: the bracket opened here is never closed",
        };
        QStringList errors;
        for (const QString& line :
            lineEnds::normalised(lineEnds::standardError, r.err).split('\n', Qt::SkipEmptyParts))
            errors << line;
        QStringList expected;
        // Both rows tell the same three mistakes in the same order. Skipping adds a note to each
        // line and changes nothing else in it.
        for (const QString& line : told)
            expected << "quorvane: " + line + (skipBad ? " (skipped)" : "");
        QCOMPARE(errors, expected);
        if (!skipBad) {
            QCOMPARE(r.status, 2);
            QCOMPARE(r.out, QString());
            QCOMPARE(folder.snapshot(), before);
            return;
        }
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out,
            lineEnds::written(lineEnds::standardOutput,
                QString("Cats: 4 clauses added (from clause 1), a new language; 3 malformed "
                        "trees skipped; 1 comment line skipped\n")));
        QCOMPARE(folder.bytes("CatsExpected.txt"),
            QByteArray("(S(NP(N(cats)))(VP(V(sleep))))\n(NP(N(Mary)))\n(S(V(c)))\n(S(N(b)))\n"));
    }

    // With --keep-empty the traces stay as words, and each index pair is
    // marked on its clause: the same index on the trace and on its phrase,
    // an arrow from the trace to the phrase.
    void keptEmptyElementsGiveMarks()
    {
        // The sample is copied beside the run under the usual name.
        Folder folder;
        QFile sample(QUORVANE_SOURCE_DIR "/tests/fixtures/treebank-sample.mrg");
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const Result r = folder.run({ "import", "--language", "Cats", "--keep-empty", "--trees",
            folder.treeFile(sample.readAll()) });
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out,
            lineEnds::written(lineEnds::standardOutput,
                QString("Cats: 6 clauses added (from clause 1), a new language; 2 with index "
                        "marks; 4 comment lines skipped\n")));
        QCOMPARE(folder.bytes("CatsMarks.txt"),
            QByteArray("\n\n"
                       "index NP 1-2 1; index 5 1; arrow 5 -> NP 1-2\n"
                       "index WHNP 1 2; index 5 2; arrow 5 -> WHNP 1\n"
                       "\n\n"));
        const QList<QByteArray> clauses = folder.bytes("CatsClauses.txt").split('\n');
        // value(3) is clause 4, whose fifth word is the trace that the fourth line of marks speaks
        // of. value gives an empty text if the file is too short, so the comparison fails without
        // a crash.
        QCOMPARE(clauses.value(3),
            QByteArray("(WP(what)) (VBD(did)) (PRP(she)) (VB(see)) (-NONE-(*T*-2)) (.(?))"));
        // The empty element 0 is kept as a word too, but has no index to share with a phrase, so
        // clause 5 has no marks.
        QCOMPARE(clauses.value(4),
            QByteArray("(PRP(He)) (VBD(said)) (-NONE-(0)) (PRP(it)) (VBD(rained))"));

        // Added to later, the marks stay beside their clauses.
        const Result again = folder.run(
            { "import", "--language", "Cats", "--trees", folder.treeFile("(S (N dog))") });
        QCOMPARE(again.status, 0);
        QVERIFY(folder.bytes("CatsMarks.txt").endsWith("arrow 5 -> WHNP 1\n\n\n\n"));
    }

    // What the import takes, the check reads: a tree too deep for it, or a
    // word the clause file would split, is refused at the import with why.
    void importTakesWhatTheCheckReads_data()
    {
        QTest::addColumn<QByteArray>("trees");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("told");
        // 9999 brackets of X and one of N make exactly 10000 levels, the deepest that is taken.
        // Cats has no rules, so check finds a bare N where the expected tree starts with X.
        QTest::newRow("10000 levels deep")
            << QByteArray("(X ").repeated(9999) + "(N dog)" + QByteArray(")").repeated(9999) << 0
            << "N over \"dog\" (word 1) where X was expected";
        // One level more is refused. Each "(X " takes three columns, so 10000 of them fill columns
        // 1 to 30000 and the bracket of N is at 30001.
        QTest::newRow("10001 levels deep")
            << QByteArray("(X ").repeated(10000) + "(N dog)" + QByteArray(")").repeated(10000) << 2
            << "trees.txt, line 1, column 30001: brackets nested more than 10000 deep";
        // Column 5 is the bracket that opens around the word, after "(S(N".
        QTest::newRow("a blank in a word")
            << QByteArray("(S(N(big dog))(V(barks)))") << 2
            << "trees.txt, line 1, column 5: the word \"big dog\" holds a blank, which would "
               "split it in two";
    }

    void importTakesWhatTheCheckReads()
    {
        QFETCH(QByteArray, trees);
        QFETCH(int, status);
        QFETCH(QString, told);
        Folder folder;
        const Result r
            = folder.run({ "import", "--language", "Cats", "--trees", folder.treeFile(trees) });
        QCOMPARE(r.status, status);
        if (status != 0) {
            QCOMPARE(r.err, lineEnds::written(lineEnds::standardError, "quorvane: " + told + "\n"));
            // A refusal must come before the new language's files are made.
            QVERIFY(!QFile::exists(folder.dir.filePath("CatsClauses.txt")));
            return;
        }
        const Result check = folder.run({ "check", "--language", "Cats" });
        // The output may hold a tree thousands of brackets deep, so a failure prints just its
        // beginning.
        QVERIFY2(check.out.contains(told), qPrintable(check.out.left(500)));
    }

    // Every example clause's parse, written out and imported again, is the
    // expected parse of the same clause.
    void exportedTreesImportAsTheSameParses_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("format");
        // English is not tried in square brackets: the label S[q] of its clause 4 cannot be
        // written in them, as unwritableClauseIsNamed shows.
        QTest::newRow("English, Penn") << "English"
                                       << "penn";
        QTest::newRow("Arabic, Penn") << "Arabic"
                                      << "penn";
        QTest::newRow("Arabic, square brackets") << "Arabic"
                                                 << "brackets";
    }

    void exportedTreesImportAsTheSameParses()
    {
        QFETCH(QString, language);
        QFETCH(QString, format);
        Folder folder;
        const Result exported
            = folder.run({ "export", "--language", language, "--format", format, "--all" });
        QCOMPARE(exported.err, QString());
        QCOMPARE(exported.status, 0);
        // These are the parses as check writes them, an independent account of the trees that
        // export has just written.
        const QStringList parses = folder.parses(language);
        // Export writes one line per clause, so the number of line ends must be the number of
        // parses.
        QCOMPARE(lineEnds::normalised(lineEnds::standardOutput, exported.out).count('\n'),
            parses.size());

        const Result imported = folder.run(
            { "import", "--language", "Again", "--trees", folder.treeFile(exported.out.toUtf8()) });
        QCOMPARE(imported.status, 0);
        // The expected file and the parse column use the same notation, so the trees compare as
        // plain text, in clause order.
        QCOMPARE(
            QString::fromUtf8(folder.bytes("AgainExpected.txt")).split('\n', Qt::SkipEmptyParts),
            parses);
    }

    // A tree file made with --output is the text standard output shows, line
    // ends and all: a redirection and --output make the same file.
    void outputFileIsWhatStandardOutputShows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("format");
        QTest::newRow("English, Penn") << "English"
                                       << "penn";
        QTest::newRow("Arabic, square brackets") << "Arabic"
                                                 << "brackets";
    }

    void outputFileIsWhatStandardOutputShows()
    {
        QFETCH(QString, language);
        QFETCH(QString, format);
        Folder folder;
        const QStringList arguments { "export", "--language", language, "--format", format,
            "--all" };
        const Result shown = folder.run(arguments);
        QCOMPARE(shown.status, 0);
        // The relative path puts t.txt in elsewhere, where the program runs.
        const Result written = folder.run(arguments + QStringList { "--output", "t.txt" });
        QCOMPARE(written.err, QString());
        QCOMPARE(written.status, 0);
        QCOMPARE(written.out, QString());
        QFile file(folder.elsewhere.filePath("t.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared without evening out the line ends, because they are part of what must be the
        // same.
        QCOMPARE(file.readAll(), shown.out.toUtf8());
    }

    // A label square brackets cannot hold is named, and its line left empty.
    void unwritableClauseIsNamed()
    {
        Folder folder;
        const Result r = folder.run(
            { "export", "--language", "English", "--format", "brackets", "--all", "-o", "t.txt" });
        // One clause that cannot be written makes the status 1, but the other clauses still reach
        // the file.
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err,
            lineEnds::written(lineEnds::standardError,
                QString("quorvane: English clause 4: the label \"S[q]\" holds a bracket\n")));
        QFile written(folder.elsewhere.filePath("t.txt"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines
            = lineEnds::normalised(lineEnds::treeText, written.readAll()).split('\n');
        QCOMPARE(lines.value(0), QByteArray("[S [NP [Det the] [N dog]] [VP [V barks]]]"));
        QCOMPARE(lines.value(3), QByteArray());
        QCOMPARE(lines.value(4),
            QByteArray("[S [NP [N Mary]] [VP [V sings] [AdvP [Adv very]] "
                       "[AdvP [Adv loudly]]]]"));
    }

    // Imported into a language without rules, every tree comes back from
    // its expected parse as it was read, after the import's clean-up: tree
    // for tree, in order.
    void importedTreesExportAsRead_data()
    {
        QTest::addColumn<QByteArray>("trees");
        QTest::addColumn<QStringList>("importOptions");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("written");
        // Tags and indices go from the labels, and a phrase goes when traces were all it held: the
        // SBAR over 0 and *T*-2 vanishes whole, leaving (VP (VBD said)). Labels such as -LRB- must
        // not be cut at their hyphens. The last tree has two pieces, so it is written in a bare
        // wrapper again.
        QTest::newRow("tags and traces stripped")
            << taggedTreebank << QStringList() << "penn"
            << QStringList {
                   "(S (NP (DT The) (NN kettle)) (VP (VBD boiled) (S (VP (TO to) (VP (VB "
                   "whistle))))) (. .))",
                   "(S (S (NP (PRP We)) (VP (VBD left) (ADVP (RB early)))) (, ,) (NP (NNP Ada)) "
                   "(VP (VBD said)) (. .))",
                   "(FRAG (`` ``) (NP (-LRB- -LRB-) (NN rain) (-RRB- -RRB-)) ('' '') (: ;))",
                   "( (NP (NN Tea)) (VP (VBZ steams)) )",
               };
        // --keep-labels keeps tags and indices, but traces and the phrases they leave empty are
        // still dropped.
        QTest::newRow("labels as written")
            << taggedTreebank << QStringList { "--keep-labels" } << "penn"
            << QStringList {
                   "(S (NP-SBJ-1 (DT The) (NN kettle)) (VP (VBD boiled) (S (VP (TO to) (VP (VB "
                   "whistle))))) (. .))",
                   "(S (S-TPC-2 (NP-SBJ (PRP We)) (VP (VBD left) (ADVP-TMP (RB early)))) (, ,) "
                   "(NP-SBJ=3 (NNP Ada)) (VP (VBD said)) (. .))",
                   "(FRAG (`` ``) (NP (-LRB- -LRB-) (NN rain) (-RRB- -RRB-)) ('' '') (: ;))",
                   "( (NP (NN Tea)) (VP (VBZ steams)) )",
               };
        // What real treebank files hold besides: comment lines, a ROOT
        // wrapper beside the bare one, empty elements kept with their
        // index pair.
        const QByteArray commented("# A sample of our own.\n"
                                   "( (S (NP-SBJ (NNS Owls)) (VP (VBP hunt))) )\n"
                                   "  # between trees\n"
                                   "(ROOT (S (NP-SBJ (NNS Bats)) (VP (VBP fly))))\n");
        QTest::newRow("comments skipped, both wrappers removed")
            << commented << QStringList() << "penn"
            << QStringList { "(S (NP (NNS Owls)) (VP (VBP hunt)))",
                   "(S (NP (NNS Bats)) (VP (VBP fly)))" };
        // ROOT is a label, so --keep-labels keeps it; the bare wrapper has no label and goes as
        // before.
        QTest::newRow("comments skipped, ROOT kept with the labels")
            << commented << QStringList { "--keep-labels" } << "penn"
            << QStringList { "(S (NP-SBJ (NNS Owls)) (VP (VBP hunt)))",
                   "(ROOT (S (NP-SBJ (NNS Bats)) (VP (VBP fly))))" };
        const QByteArray traced("( (SBARQ (WHNP-1 (WP What)) (SQ (VBD did) (NP-SBJ (PRP she)) "
                                "(VP (VB see) (NP (-NONE- *T*-1)))) (. ?)) )\n");
        // Keeping the trace does not keep the labels: WHNP-1 becomes WHNP, while the word *T*-1
        // still has its number.
        QTest::newRow("empty elements kept")
            << traced << QStringList { "--keep-empty" } << "penn"
            << QStringList { "(SBARQ (WHNP (WP What)) (SQ (VBD did) (NP (PRP she)) (VP (VB see) "
                             "(NP (-NONE- *T*-1)))) (. ?))" };
        // The same tree without the option loses the trace and the NP above it, so VP holds the
        // verb alone.
        QTest::newRow("empty elements dropped")
            << traced << QStringList() << "penn"
            << QStringList {
                   "(SBARQ (WHNP (WP What)) (SQ (VBD did) (NP (PRP she)) (VP (VB see))) (. ?))"
               };
        // The import is not told which brackets the file uses; it has to find out from the text.
        QTest::newRow("square brackets in, square brackets out")
            << QByteArray("[S [NP-SBJ [DT The] [NN kettle]] [VP [VBD boiled]]]\n"
                          "[ [NP [NN Tea]] [VP [VBZ steams]] ]\n")
            << QStringList() << "brackets"
            << QStringList { "[S [NP [DT The] [NN kettle]] [VP [VBD boiled]]]",
                   "[ [NP [NN Tea]] [VP [VBZ steams]] ]" };
    }

    void importedTreesExportAsRead()
    {
        QFETCH(QByteArray, trees);
        QFETCH(QStringList, importOptions);
        QFETCH(QString, format);
        QFETCH(QStringList, written);
        Folder folder;
        const Result imported = folder.run(
            QStringList { "import", "--language", "Bank", "--trees", folder.treeFile(trees) }
            + importOptions);
        QCOMPARE(imported.err, QString());
        QCOMPARE(imported.status, 0);
        // Bank has no rules, so the trees can come back from the expected parses alone; the rules'
        // parse would be separate words.
        const Result r = folder.run(
            { "export", "--language", "Bank", "--format", format, "--tree", "expected", "--all" });
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(Folder::lines(r.out), written);
    }

    // English has no expected parses but for the one imported as clause 7.
    void clausesWithoutExpectedParse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("written"); // standard output's lines
        QTest::addColumn<QStringList>("files"); // in the folder figs
        QStringList warned;
        // arg fills the lowest numbered place that is left. Here that is %1, the clause number; %2
        // stays open for the loop below, which ends the warning differently for a tree file and
        // for figures.
        for (int clause = 1; clause <= 6; ++clause)
            warned << QString("quorvane: warning: English clause %1: it has no expected parse, "
                              "%2")
                          .arg(clause);
        QStringList leftEmpty;
        QStringList noFile;
        for (const QString& line : warned) {
            leftEmpty << line.arg("its line left empty");
            noFile << line.arg("no file written");
        }
        const QString cats = "(S (NP (N cats)) (VP (V sleep)))";
        // Asking for one clause whose tree is missing is an error with status 1. With --all the
        // same lack is a warning and the status stays 0, unless --strict is given.
        QTest::newRow("one tree") << QStringList { "--format", "penn", "--tree", "expected",
            "--clause",
            "2" } << 1 << QStringList { "quorvane: English clause 2 has no expected parse" }
                                  << QStringList() << QStringList();
        QTest::newRow("one tree that has it")
            << QStringList { "--format", "penn", "--tree", "expected", "--clause", "7" } << 0
            << QStringList() << QStringList { cats } << QStringList();
        QTest::newRow("its parse asked for")
            << QStringList { "--format", "penn", "--tree", "parse", "--clause", "1" } << 0
            << QStringList() << QStringList { "(S (NP (Det the) (N dog)) (VP (V barks)))" }
            << QStringList();
        QTest::newRow("every tree")
            << QStringList { "--format", "brackets", "--tree", "expected", "--all" } << 0
            << leftEmpty
            << QStringList { "", "", "", "", "", "", "[S [NP [N cats]] [VP [V sleep]]]" }
            << QStringList();
        QTest::newRow("one figure")
            << QStringList { "--tree", "expected", "--clause", "2", "-o", "figs/t.svg" } << 1
            << QStringList { "quorvane: English clause 2 has no expected parse" } << QStringList()
            << QStringList();
        // A figure has no line to keep, so clauses 1 to 6 simply get no file.
        QTest::newRow("every figure")
            << QStringList { "--tree", "expected", "--all", "--format", "pdf", "-o", "figs" } << 0
            << noFile << QStringList() << QStringList { "English-7.pdf" };
        // --strict changes the status, not the work: the warnings are the same and clause 7 is
        // still drawn. No format is given here, and the file is an SVG.
        QTest::newRow("every figure, strict")
            << QStringList { "--tree", "expected", "--all", "--strict", "-o", "figs" } << 1
            << noFile << QStringList() << QStringList { "English-7.svg" };
        QTest::newRow("every figure of the parse")
            << QStringList { "--tree", "parse", "--all", "--format", "rtf", "-o", "figs" } << 0
            << QStringList() << QStringList()
            << QStringList { "English-1.rtf", "English-2.rtf", "English-3.rtf", "English-4.rtf",
                   "English-5.rtf", "English-6.rtf", "English-7.rtf" };
        QTest::newRow("a tree that is neither")
            << QStringList { "--format", "penn", "--tree", "rules", "--all" } << 2
            << QStringList { "quorvane: --tree is expected or parse, not \"rules\"" }
            << QStringList() << QStringList();
        // An empty value is refused like an unknown word, not taken as if --tree had been left
        // out.
        QTest::newRow("a figure that is neither")
            << QStringList { "--tree", "", "--all", "-o", "figs" } << 2
            << QStringList { "quorvane: --tree is expected or parse, not \"\"" } << QStringList()
            << QStringList();
    }

    void clausesWithoutExpectedParse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, written);
        QFETCH(QStringList, files);
        Folder folder;
        // With the folder there already, the row that writes figs/t.svg can fail for want of a
        // tree, not for want of a folder.
        QVERIFY(QDir(folder.elsewhere.path()).mkdir("figs"));
        // This gives clause 7 its expected parse, on which every row relies.
        QCOMPARE(folder
                     .run({ "import", "--language", "English", "--trees",
                         folder.treeFile("(S (NP (N cats)) (VP (V sleep)))") })
                     .status,
            0);
        const Result r = folder.run(QStringList { "export", "--language", "English" } + arguments);
        QCOMPARE(Folder::lines(r.err), errors);
        QCOMPARE(r.status, status);
        QCOMPARE(Folder::lines(r.out), written);
        QCOMPARE(folder.entries("figs"), files);
    }

    // An expected file that cannot be read in full is named, and nothing is
    // written from it; the parses do not need it.
    void unreadableExpectedParses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        // Offsets count from 0: the four bytes "(S(N" are 0 to 3, so the bad byte is at 4.
        const QString named = "quorvane: EnglishExpected.txt cannot be read: byte 0xFF at offset "
                              "4 is not valid UTF-8";
        QTest::newRow("trees") << QStringList { "--format", "penn", "--tree", "expected", "--all",
            "-o", "t.txt" } << 2
                               << named;
        QTest::newRow("figures") << QStringList { "--tree", "expected", "--all", "-o", "t" } << 2
                                 << named;
        QTest::newRow("one figure")
            << QStringList { "--tree", "expected", "--clause", "1", "-o", "t.svg" } << 2 << named;
        // The rules' parse does not use the expected file, so the same folder exports without an
        // error.
        QTest::newRow("the parses")
            << QStringList { "--format", "penn", "--all", "-o", "t.txt" } << 0 << QString();
    }

    void unreadableExpectedParses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, error);
        Folder folder;
        folder.write("EnglishExpected.txt", "(S(N\xff))\n");
        const Result r = folder.run(QStringList { "export", "--language", "English" } + arguments);
        QCOMPARE(Folder::lines(r.err), error.isEmpty() ? QStringList() : QStringList { error });
        QCOMPARE(r.status, status);
        // This test puts no tree file in elsewhere, so whatever is found there was written by the
        // program: nothing after a refusal, something after a success.
        QCOMPARE(QDir(folder.elsewhere.path()).isEmpty(), status != 0);
    }

    // A figure of the expected tree is that tree, with the marks placed on
    // its nodes; the rules' parse of the same clause has no such node.
    void figureOfTheExpectedTree_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("warning");
        // The roof covers words 1 and 2, so the NP is drawn over "the cat" as one leaf in place of
        // Det and N.
        QTest::newRow("expected") << "expected"
                                  << "\\begin{forest}\n"
                                     "[S\n"
                                     "  [NP [{the cat}, roof]]\n"
                                     "  [VP [V [sleeps]]]\n"
                                     "]\n"
                                     "\\end{forest}\n"
                                  << "";
        // Cats has no rules, so its parse is three single words, each drawn as a tree of its own.
        // There is no NP to carry the roof, and the warning speaks of the pieces alone.
        QTest::newRow("parse") << "parse"
                               << "\\begin{forest}\n[Det [the]]\n\\end{forest}\n\\quad\n"
                                  "\\begin{forest}\n[N [cat]]\n\\end{forest}\n\\quad\n"
                                  "\\begin{forest}\n[V [sleeps]]\n\\end{forest}\n"
                               << "quorvane: warning: Cats clause 1: in 3 pieces\n";
    }

    void figureOfTheExpectedTree()
    {
        QFETCH(QString, tree);
        QFETCH(QString, figure);
        QFETCH(QString, warning);
        Folder folder;
        QCOMPARE(folder
                     .run({ "import", "--language", "Cats", "--trees",
                         folder.treeFile("( (S (NP-SBJ (Det the) (N cat)) (VP (V sleeps))) )") })
                     .status,
            0);
        // "NP 1-2" names the NP over words 1 to 2, a node that the imported tree has.
        folder.write("CatsMarks.txt", "roof NP 1-2\n");
        const Result r = folder.run({ "export", "--language", "Cats", "--clause", "1", "--tree",
            tree, "--format", "latex", "-o", "t.tex" });
        QCOMPARE(r.err, lineEnds::written(lineEnds::standardError, warning));
        QCOMPARE(r.status, 0);
        QFile file(folder.elsewhere.filePath("t.tex"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString tex = QString::fromUtf8(lineEnds::normalised("t.tex", file.readAll()));
        // The comparison starts at the first tree, so whatever the file has before it is not
        // tested here.
        QCOMPARE(tex.mid(tex.indexOf("\\begin{forest}")), figure);
    }

    void oneClause()
    {
        Folder folder;
        // The format is joined to its option by an equals sign here, which must work like the form
        // with a blank.
        const Result r
            = folder.run({ "export", "--format=penn", "--language", "English", "--clause", "3" });
        QCOMPARE(r.status, 0);
        // One clause gives one line, with no lines for the clauses before it.
        QCOMPARE(r.out,
            lineEnds::written(lineEnds::standardOutput,
                QString("(S (NP (NP (Det the) (N dog)) (C and) (NP (Det the) (N cat))) (VP (V "
                        "sleep)))\n")));
    }
};

QTEST_MAIN(TestTreesCommandLine)
#include "tst_treescli.moc"
