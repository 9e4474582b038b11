// The current language as a document: which clause is shown, and clauses
// added, removed and brought back, with the lines kept beside each clause
// staying in step and the files written as before; and the parse of its
// rules as a rebuild shows it.

#include "document/LanguageDocument.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "storage/Clauses.h"
#include "storage/RuleFiles.h"
#include "storage/Workspace.h"
#include "storage/options.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

namespace {

// A line per clause kept outside the document, as the expected parses are.
struct LinePerClause : ClauseFollower {
    // One entry per clause, in clause order. The test fills it with the starting clauses itself;
    // afterwards it changes through the calls below and through the test's own edit step.
    QStringList lines;
    void clauseInserted(int index) override { lines.insert(index, QStringLiteral("_")); }
    // Called while the clause still has its index, so the line can be read before clauseRemoved()
    // drops it. The line travels inside the removal, which lets several removals be undone in turn
    // without this follower keeping a history.
    void clauseRemoving(int index, RemovalHistory::Removal& removal) override
    {
        removal.expected = lines.at(index);
    }
    void clauseRemoved(int index) override { lines.removeAt(index); }
    // Takes the line back from the removal, where a newly inserted clause would get "_". The index
    // may differ from the one it was removed at, since clauses may have been added in between.
    void clauseRestored(int index, const RemovalHistory::Removal& removal) override
    {
        lines.insert(index, removal.expected);
    }
};

// The document's glosses, a for a clause glossed "a", _ for none.
QString glossLetters(const LanguageGlosses& glosses, int clauses)
{
    // An empty gloss is shown by the same sign as an empty clause in letters(), so both lists can
    // be compared with one expected string.
    QStringList shown;
    for (int i = 0; i < clauses; ++i)
        shown << (glosses.lineText(i).isEmpty() ? QStringLiteral("_") : glosses.lineText(i));
    return shown.join(' ');
}

// "(N(a))" is shown as a, an empty clause as _.
QString letters(const QStringList& clauses)
{
    QStringList shown;
    for (const QString& clause : clauses)
        shown << (clause.trimmed().isEmpty() ? QStringLiteral("_") : clause.mid(3, 1));
    // In "(N(a))" the characters before the letter are "(", "N" and "(", so it stands at position
    // 3. This holds only for a one-letter label over a one-letter word, as Folder writes them.
    return shown.join(' ');
}

// A temporary folder holding one language, Mini, with a clause and a gloss for each letter given.
// The folder is deleted with this object, so a test declares it before the Workspace that works in
// it: locals are destroyed in reverse order, and the workspace goes first.
class Folder {
public:
    // The current clause is written just as given, even when no such clause exists, which is how a
    // test stores an index of 7 beside three clauses.
    Folder(int currentClause, const QStringList& clauseLetters)
    {
        write("Quorvane.opt",
            "CurrentLanguage=Mini\r\nLanguage=Mini\r\nFontName=Times New Roman\r\nFontSize=12\r\n"
            "Keyboard=en\r\nRTL=false\r\nCurrentClause="
                + QByteArray::number(currentClause) + "\r\n");
        // The letter b becomes the clause line "(N(b))" and the gloss line "b". With no letters
        // both files are still written, but empty.
        QByteArray clauses, glosses;
        for (const QString& letter : clauseLetters) {
            clauses += "(N(" + letter.toUtf8() + "))\n";
            glosses += letter.toUtf8() + "\n";
        }
        write("MiniClauses.txt", clauses);
        write("MiniGlosses.txt", glosses);
    }
    QString path() const { return dir.path(); }

private:
    // A failing QVERIFY leaves only this function: the failure is recorded while the constructor
    // and the test calling it go on. The file is closed, and its bytes written out, when the local
    // QFile is destroyed.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QTemporaryDir dir;
};

// The bytes of a file in `folder`; null when there is none.
QByteArray fileBytes(const QString& folder, const QString& name)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Truncating lets a test replace a file that Folder has already written, as is done with the
// options file when a second language is needed.
void writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Each test builds its own folder, workspace and document, so no files or clauses pass from one
// row to the next. The parser is the one object they share.
class TestLanguageDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shownClauseFromRecord_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("clauses");
        QTest::addColumn<int>("shown");
        const QStringList three { "a", "b", "c" };
        QTest::newRow("as stored") << 1 << three << 1;
        // Indexes count from 0, so with three clauses a stored 7 is brought back to 2, and a
        // stored -2 is raised to 0.
        QTest::newRow("past the last") << 7 << three << 2;
        QTest::newRow("before the first") << -2 << three << 0;
        // Without clauses the index is 0 too, although there is no clause at 0, so an index alone
        // does not prove that a clause exists.
        QTest::newRow("no clause") << 4 << QStringList() << 0;
    }
    void shownClauseFromRecord()
    {
        QFETCH(int, stored);
        QFETCH(QStringList, clauses);
        QFETCH(int, shown);
        Folder folder(stored, clauses);
        Workspace workspace(folder.path());
        workspace.open(Workspace::Access::ReadWrite);
        LanguageDocument document(workspace, parser);
        document.open(QStringLiteral("Mini"));
        // The index is compared only after the clauses are loaded, since what counts as out of
        // range depends on how many there are.
        document.loadClauses();
        QCOMPARE(letters(document.clauses()), clauses.join(' '));
        QCOMPARE(document.currentIndex(), shown);
    }

    // Each step as the window's buttons and undo take it; the glosses and
    // the lines kept outside must name the same clauses afterwards.
    void editsKeepTheLinesBeside_data()
    {
        // A script is a list of steps parted by semicolons, each a verb with an optional argument.
        // The letters expected at the end apply to clauses, glosses and the follower's lines
        // alike.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("clauses");
        QTest::addColumn<int>("shown");
        QTest::newRow("remove") << "remove 1"
                                << "a c" << 1;
        // Removing c at index 2 leaves no clause there, so b at index 1 is shown.
        QTest::newRow("remove the last") << "remove 2"
                                         << "a b" << 1;
        QTest::newRow("undo") << "remove 1;undo"
                              << "a b c" << 1;
        // The second "remove 0" takes b, which has moved up to index 0. The undos run in reverse:
        // b returns first, then a in front of it.
        QTest::newRow("undo twice") << "remove 0;remove 0;undo;undo"
                                    << "a b c" << 0;
        // b is removed from index 1, then an empty clause goes in before a. The place b returns to
        // has therefore moved on from 1 to 2.
        QTest::newRow("added before the removed place") << "remove 1;page 0;add;undo"
                                                        << "_ a b c" << 2;
        // Here the empty clause goes in at index 1, behind the place a was taken from, so a still
        // returns to index 0.
        QTest::newRow("added after the removed place") << "remove 0;page 1;add;undo"
                                                       << "a b _ c" << 0;
        QTest::newRow("appended") << "append"
                                  << "a b c _" << 3;
        QTest::newRow("no placeholder left by undo") << "remove 0;remove 0;remove 0;show;undo"
                                                     << "c" << 0;
        QTest::newRow("redo") << "remove 1;undo;redo"
                              << "a c" << 1;
        // The text changed after the undo, so removing the clause again would lose the edit. The
        // redo step has to find nothing to do.
        QTest::newRow("no redo of a changed clause") << "remove 1;undo;edit x;redo"
                                                     << "a x c" << 1;
    }
    void editsKeepTheLinesBeside()
    {
        QFETCH(QString, script);
        QFETCH(QString, clauses);
        QFETCH(int, shown);
        Folder folder(0, { "a", "b", "c" });
        Workspace workspace(folder.path());
        workspace.open(Workspace::Access::ReadWrite);
        LanguageDocument document(workspace, parser);
        LinePerClause beside;
        beside.lines = QStringList { "a", "b", "c" };
        // The follower is attached before the document is opened, yet its lines are the ones set
        // by hand just above. Loading must therefore not report the three clauses as inserted, or
        // the final comparison fails.
        document.follow(&beside);
        document.open(QStringLiteral("Mini"));
        document.loadClauses();
        QSignalSpy changed(&document, &LanguageDocument::clausesChanged);
        for (const QString& step : script.split(';')) {
            const QString verb = step.section(' ', 0, 0);
            const QString arg = step.section(' ', 1);
            // Emptied before each step, so the check at the end of the loop proves that this very
            // step gave the signal and not an earlier one.
            changed.clear();
            if (verb == "remove") {
                document.removeClause(arg.toInt(), false);
            } else if (verb == "page") {
                document.page(arg.toInt());
            } else if (verb == "add") {
                document.insertEmptyClause();
            } else if (verb == "append") {
                // An index one past the last clause is allowed here: with three clauses it is 3,
                // and the new clause lands at the end instead of before c.
                document.setCurrentIndex(document.clauseCount());
                document.insertEmptyClause();
            } else if (verb == "undo") {
                QVERIFY2(document.restoreRemoved(), qPrintable(step));
            } else if (verb == "redo") {
                // An empty optional means there is no removal to repeat. The step then skips the
                // signal check, because nothing has changed.
                if (const std::optional<int> again = document.removalToRedo())
                    document.removeClause(*again, true);
                else
                    continue;
            } else if (verb == "show") {
                // The window stores the emptied pane as the shown clause.
                document.makeRoomForShown();
                continue;
            } else if (verb == "edit") {
                // The step changes the clause, the follower's line and the gloss together, so that
                // all three can still be compared with one string at the end.
                document.replaceShown("(N(" + arg + "))");
                beside.lines[document.currentIndex()] = arg;
                document.glosses().setLineText(document.currentIndex(), arg);
                continue;
            }
            QVERIFY2(!changed.isEmpty(), qPrintable(step));
        }
        QCOMPARE(letters(document.clauses()), clauses);
        QCOMPARE(document.currentIndex(), shown);
        QCOMPARE(beside.lines.join(' '), clauses);
        QCOMPARE(glossLetters(document.glosses(), document.clauseCount()), clauses);
    }

    void newLanguageNames_data()
    {
        QTest::addColumn<QString>("name");
        // The enum travels as an int, a type that test data can hold without registering it.
        QTest::addColumn<int>("check");
        QTest::newRow("free") << "Maxi" << int(LanguageDocument::NewName::Free);
        QTest::newRow("taken") << "Mini" << int(LanguageDocument::NewName::Taken);
        QTest::newRow("no file name") << "a/b" << int(LanguageDocument::NewName::Unsafe);
    }
    void newLanguageNames()
    {
        QFETCH(QString, name);
        QFETCH(int, check);
        Folder folder(0, { "a" });
        Workspace workspace(folder.path());
        workspace.open(Workspace::Access::ReadWrite);
        LanguageDocument document(workspace, parser);
        QString reason;
        QCOMPARE(int(document.checkNewName(name, &reason)), check);
        // A reason is given only for an unsafe name. For a free or a taken one the string must
        // stay empty.
        QCOMPARE(reason.isEmpty(), check != int(LanguageDocument::NewName::Unsafe));
    }

    // A language removed and added again keeps its direction, font and size:
    // they belong to its files.
    void removedLanguageComesBack()
    {
        Folder folder(0, { "a" });
        Workspace workspace(folder.path());
        workspace.open(Workspace::Access::ReadWrite);
        LanguageDocument document(workspace, parser);
        // A reference to the workspace's own settings, so what is changed here is what the
        // document then works with.
        options& opt = workspace.settings();
        opt.Languages.front().rtl = true;
        opt.Languages.front().FontSize = 20;
        // The record must be kept before the list is cleared, since front() refers to an element
        // that clear() destroys.
        opt.keepRemovedLanguage(opt.Languages.front());
        opt.Languages.clear();
        QVERIFY(!document.hasLanguage());
        document.addRecord(QStringLiteral("Mini"));
        QCOMPARE(document.language(), QString("Mini"));
        document.open(QStringLiteral("Mini"));
        QVERIFY(document.rtl());
        // The folder's options file says 12, so 20 can only come from the record kept at removal.
        QCOMPARE(opt.FontSize, 20);
    }

    // What the document changes reaches the files the next start reads.
    void writesWhatItChanged()
    {
        Folder folder(0, { "a", "b", "c" });
        {
            // The inner block ends the first workspace, after its flush, before a second one reads
            // the same folder.
            Workspace workspace(folder.path());
            workspace.open(Workspace::Access::ReadWrite);
            LanguageDocument document(workspace, parser);
            document.open(QStringLiteral("Mini"));
            document.loadClauses();
            document.writeRules(QStringLiteral("S -> NP VP"));
            document.removeClause(0, false);
            document.writeClauses();
            // No writeClauses() follows the undo, yet the reading below expects a, b and c.
            // Bringing a clause back must therefore reach the file by itself.
            document.restoreRemoved();
            document.setCurrentIndex(2);
            document.saveCurrentIndex();
            workspace.flush();
        }
        Workspace again(folder.path());
        again.open(Workspace::Access::ReadOnly);
        QCOMPARE(again.settings().Languages.at(0).currentClause, 2);
        QCOMPARE(again.rules().readPSRs(QStringLiteral("Mini")), QString("S -> NP VP"));
        QCOMPARE(letters(again.clauses().readClauses(QStringLiteral("Mini"))), QString("a b c"));
    }

    // The re-colouring of the rules pane asks for a rebuild in the middle of
    // showing one: the same panes must not be parsed twice, other ones must
    // be, and the followers hear of the parse once, after the whole showing.
    void parseAskedWhileShown_data()
    {
        QTest::addColumn<QString>("nestedPane");
        QTest::addColumn<bool>("parsedAgain");
        // This pane equals the outer one used in the test, so the nested request must show the
        // existing result again.
        QTest::newRow("same panes") << QStringLiteral("a\tb\nN\tV") << false;
        QTest::newRow("clause pane changed") << QStringLiteral("a\nN") << true;
    }
    void parseAskedWhileShown()
    {
        QFETCH(QString, nestedPane);
        QFETCH(bool, parsedAgain);
        Folder folder(0, { "a" });
        Workspace workspace(folder.path());
        workspace.open(Workspace::Access::ReadWrite);
        LanguageDocument document(workspace, parser);
        document.open(QStringLiteral("Mini"));
        document.setRulesText(QStringLiteral("S -> N V\nX -> N"));

        // The addresses tell the results apart: two showings with the same address mean that the
        // panes were parsed once.
        QVector<const ParseResult*> shown;
        QVector<const ParseResult*> followed;
        QVector<bool> showingWhenFollowed;
        connect(&document, &LanguageDocument::parsed, this, [&](const ParseResult& result) {
            followed << &result;
            showingWhenFollowed << document.showingParse();
        });
        bool nested = false;
        const QString outerPane = QStringLiteral("a\tb\nN\tV");
        document.parse(outerPane, 4, [&](const ParseResult& result) {
            shown << &result;
            QVERIFY(document.showingParse());
            QVERIFY(followed.isEmpty());
            // The exchange returns the old value, so the nested request is made the first time
            // only, even if this callback were run again.
            if (!std::exchange(nested, true))
                document.parse(nestedPane, 4, [&](const ParseResult& inner) { shown << &inner; });
        });

        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1] != shown[0], parsedAgain);
        QCOMPARE(document.lastResult(), shown[1]);
        QCOMPARE(document.lastResult()->clausePaneText, parsedAgain ? nestedPane : outerPane);
        // One entry, and it is the latest result: followers must not hear of the outer parse
        // separately when the nested one has replaced it.
        QCOMPARE(followed, QVector<const ParseResult*> { document.lastResult() });
        QCOMPARE(showingWhenFollowed, QVector<bool> { false });
        // What the parser read is the document's rules text, line by line.
        QCOMPARE(document.lastResult()->ruleLines,
            QStringList({ QStringLiteral("S -> N V"), QStringLiteral("X -> N") }));
    }

    // The expected parses are the document's: set, and following the
    // clauses as they are removed, brought back, added and switched away
    // from, each time in the file as the overview always wrote it.
    void expectedParsesFollowTheClauses_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file
        QTest::addColumn<QString>("script");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("otherAfter"); // the other language's file
        const QByteArray three("(N(a))\n(N(b))\n(N(c))\n");
        // The file gets a line for each of the three clauses, so setting only the middle one
        // leaves an empty line before and after it.
        QTest::newRow("set, no file before")
            << QByteArray() << "set 1 (N(b))" << QByteArray("\n(N(b))\n\n") << QByteArray();
        // "-" in a script stands for an empty parse. The line is emptied but kept, or the parses
        // below it would move up to the wrong clauses.
        QTest::newRow("cleared") << three << "set 0 -" << QByteArray("\n(N(b))\n(N(c))\n")
                                 << QByteArray();
        QTest::newRow("a shorter file padded") << QByteArray("(N(a))\n") << "set 2 (N(c))"
                                               << QByteArray("(N(a))\n\n(N(c))\n") << QByteArray();
        QTest::newRow("remove") << three << "remove 1" << QByteArray("(N(a))\n(N(c))\n")
                                << QByteArray();
        QTest::newRow("undo a removal")
            << three << "remove 1;remove 0;undo;undo" << three << QByteArray();
        QTest::newRow("add") << three << "page 1;add" << QByteArray("(N(a))\n\n(N(b))\n(N(c))\n")
                             << QByteArray();
        // The clauses go from last to first, and the empty one made by "show" has a single empty
        // line of its own.
        QTest::newRow("the last removed and shown empty")
            << QByteArray("(N(a))\n") << "remove 2;remove 1;remove 0;show" << QByteArray("\n")
            << QByteArray();
        QTest::newRow("the last removed and shown empty, then undone")
            << QByteArray("(N(a))\n") << "remove 2;remove 1;remove 0;show;undo"
            << QByteArray("(N(a))\n") << QByteArray();
        // Removing, undoing and adding must not create a file as long as no clause has an expected
        // parse.
        QTest::newRow("no file without an expected parse")
            << QByteArray() << "remove 1;undo;add;remove 0" << QByteArray() << QByteArray();
        // In Maxi the first clause gets (V(z)) and the second is removed, leaving one line. Back
        // in Mini, removing a leaves the lines of b and c, untouched by what was done in Maxi.
        QTest::newRow("language switch")
            << three << "switch Maxi;set 0 (V(z));remove 1;switch Mini;remove 0"
            << QByteArray("(N(b))\n(N(c))\n") << QByteArray("(V(z))\n");
        // The removal in Mini can still be undone after another language has been open, and its
        // expected parse returns with it.
        QTest::newRow("undo after a switch")
            << three << "remove 0;switch Maxi;switch Mini;undo" << three << QByteArray();
    }
    void expectedParsesFollowTheClauses()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, script);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, otherAfter);
        Folder folder(0, { "a", "b", "c" });
        // Replaces the options written by Folder with a record for each of two languages, so that
        // the script can switch between them.
        writeFile(folder.path(), "Quorvane.opt",
            "CurrentLanguage=Mini\r\nLanguage=Mini\r\nFontName=Times New Roman\r\nFontSize=12\r\n"
            "Keyboard=en\r\nRTL=false\r\nCurrentClause=0\r\nLanguage=Maxi\r\nFontName=Times "
            "New Roman\r\nFontSize=12\r\nKeyboard=en\r\nRTL=false\r\nCurrentClause=0\r\n");
        writeFile(folder.path(), "MaxiClauses.txt", "(V(x))\n(V(y))\n");
        if (!before.isNull())
            writeFile(folder.path(), "MiniExpected.txt", before);
        {
            Workspace workspace(folder.path());
            workspace.open(Workspace::Access::ReadWrite);
            LanguageDocument document(workspace, parser);
            document.open(QStringLiteral("Mini"));
            document.loadClauses();
            for (const QString& step : script.split(';')) {
                const QString verb = step.section(' ', 0, 0);
                const QString arg = step.section(' ', 1, 1);
                if (verb == "set") {
                    // Everything after the second space is taken, so a parse that contains spaces
                    // stays whole.
                    const QString parse = step.section(' ', 2);
                    QVERIFY(document.expected().set(arg.toInt(), parse == "-" ? QString() : parse));
                } else if (verb == "remove") {
                    // The window writes the clauses it is left with.
                    document.removeClause(arg.toInt(), false);
                    document.writeClauses();
                } else if (verb == "undo") {
                    QVERIFY2(document.restoreRemoved(), qPrintable(step));
                } else if (verb == "page") {
                    document.page(arg.toInt());
                } else if (verb == "add") {
                    document.insertEmptyClause();
                    document.writeClauses();
                } else if (verb == "show") {
                    // The window stores the emptied pane and parses it.
                    document.makeRoomForShown();
                    document.parse(QStringLiteral("\n"), 4, [](const ParseResult&) {});
                } else if (verb == "switch") {
                    document.open(arg);
                    document.loadClauses();
                }
                // The lines name the clauses they stand beside.
                for (int i = 0; i < document.clauseCount(); ++i) {
                    // Checked after each step, not just at the end, so a line that slips out of
                    // place is caught even if a later step would hide it. Maxi is left out because
                    // its script sets (V(z)) beside the clause (V(x)).
                    const QString line = document.expected().at(i);
                    QVERIFY2(line.isEmpty() || line == document.clauseAt(i)
                            || document.language() == "Maxi",
                        qPrintable(step + ": " + line + " beside " + document.clauseAt(i)));
                }
            }
            workspace.flush();
        }
        QCOMPARE(fileBytes(folder.path(), "MiniExpected.txt"), after);
        QCOMPARE(fileBytes(folder.path(), "MaxiExpected.txt"), otherAfter);
    }

    // Which tree each clause draws is the document's, kept beside the
    // clause as its marks are; only a clause with an expected parse draws
    // it.
    void drawnTreesFollowTheClauses_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("draws"); // x for the expected tree, per clause
        QTest::addColumn<QByteArray>("file"); // null: none
        QTest::newRow("chosen") << "draw 1"
                                << "_ x _" << QByteArray("\nexpected\n");
        // Clause c has an empty line in the expected file. The choice is written down all the
        // same, but drawsExpected() stays false.
        QTest::newRow("no expected parse") << "draw 2"
                                           << "_ _ _" << QByteArray("\n\nexpected\n");
        // Taking the choice back empties its line and leaves the file in place, which differs from
        // never having chosen.
        QTest::newRow("back") << "draw 1;rules 1"
                              << "_ _ _" << QByteArray("\n\n");
        QTest::newRow("removed before") << "draw 1;remove 0"
                                        << "x _" << QByteArray("expected\n");
        QTest::newRow("removed, undone") << "draw 1;remove 1;undo"
                                         << "_ x _" << QByteArray("\nexpected\n");
        // The empty clause goes in at index 0, so the mark of b moves from the second line to the
        // third.
        QTest::newRow("added before") << "draw 1;page 0;add"
                                      << "_ _ x _" << QByteArray("\n\nexpected\n");
        QTest::newRow("never chosen") << "remove 0;undo;add"
                                      << "_ _ _ _" << QByteArray();
    }
    void drawnTreesFollowTheClauses()
    {
        QFETCH(QString, script);
        QFETCH(QString, draws);
        QFETCH(QByteArray, file);
        Folder folder(0, { "a", "b", "c" });
        // a and b have expected parses and c has none, which the row "no expected parse" depends
        // on.
        writeFile(folder.path(), "MiniExpected.txt", "(N(a))\n(N(b))\n\n");
        {
            Workspace workspace(folder.path());
            workspace.open(Workspace::Access::ReadWrite);
            LanguageDocument document(workspace, parser);
            document.open(QStringLiteral("Mini"));
            document.loadClauses();
            QSignalSpy changed(&document, &LanguageDocument::drawnChanged);
            for (const QString& step : script.split(';')) {
                const QString verb = step.section(' ', 0, 0);
                const int arg = step.section(' ', 1, 1).toInt();
                if (verb == "draw" || verb == "rules") {
                    changed.clear();
                    // Each choice must be announced exactly once, with the index of the clause
                    // concerned.
                    document.setDrawsExpected(arg, verb == "draw");
                    QCOMPARE(changed.size(), 1);
                    QCOMPARE(changed.first().first().toInt(), arg);
                } else if (verb == "remove") {
                    document.removeClause(arg, false);
                } else if (verb == "undo") {
                    QVERIFY(document.restoreRemoved());
                } else if (verb == "page") {
                    document.page(arg);
                } else if (verb == "add") {
                    document.insertEmptyClause();
                }
            }
            QStringList shown;
            for (int i = 0; i < document.clauseCount(); ++i)
                shown << (document.drawsExpected(i) ? "x" : "_");
            QCOMPARE(shown.join(' '), draws);
            workspace.flush();
        }
        QCOMPARE(fileBytes(folder.path(), "MiniDrawn.txt"), file);
    }

private:
    Parser parser;
};

// Runs the tests under a QCoreApplication, so nothing used here may need a window or the GUI
// application.
QTEST_GUILESS_MAIN(TestLanguageDocument)
#include "tst_languagedocument.moc"
