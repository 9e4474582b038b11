#pragma once

#include "document/DrawnTrees.h"
#include "document/RemovalHistory.h"
#include "glosses/LanguageGlosses.h"
#include "marks/LanguageMarks.h"
#include "workbench/LanguageExpected.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class Clauses;
class Parser;
struct ParseResult;
class FileStore;
class RuleFiles;
class Workspace;
class options;

// What follows the clause list from outside the document (a view with state
// per clause): told of every clause added, removed and brought back, after
// the document's expected parses and before its marks and glosses are.
class ClauseFollower {
public:
    virtual ~ClauseFollower() = default;
    virtual void clauseInserted(int index) = 0;
    // Before the clause at `index` goes: what is kept of it goes into
    // `removal`, for undo to bring back.
    virtual void clauseRemoving(int index, RemovalHistory::Removal& removal)
    {
        (void)index;
        (void)removal;
    }
    // Once it is gone from the clause list.
    virtual void clauseRemoved(int index) { (void)index; }
    virtual void clauseRestored(int index, const RemovalHistory::Removal& removal) = 0;
};

// The current language as one document over the workspace's stores: which
// language it is (its record in the settings), its rules text, its clauses
// and the one shown, their marks and glosses, the removals undo can take
// back, their expected parses, and the parse of its rules with the clause
// shown. The window's panes,
// docks and menus show it; nothing here knows a widget.
//
// Nothing is shown from here: each operation changes the stores and writes
// what it always wrote, and the caller shows the result.
class LanguageDocument : public QObject {
    Q_OBJECT

public:
    LanguageDocument(Workspace& workspace, Parser& parser, QObject* parent = nullptr);
    ~LanguageDocument() override;

    // Problems with the settings and the language's files are told as
    // message() from here on; until then they reach only the trace.
    void reportMessages();
    void stopReporting();

    // ---- the language
    // False once the last language is removed: there is no file to save to.
    bool hasLanguage() const;
    QString language() const;
    // The current language's record position; 0 when no record has its name.
    int recordIndex() const;
    // The record's own name; the current name when there is no record.
    QString recordName() const;
    bool rtl() const;
    options& settings() const { return opt; }
    // The folder's store every file of the language goes through.
    FileStore& files() const { return folder; }

    // Whether a language may be added by the name `name`: not one a record
    // has, and one that can become part of two file names; `reason` says why
    // not (languageNameReasonForDisplay words it).
    enum class NewName { Free, Taken, Unsafe };
    NewName checkNewName(const QString& name, QString* reason) const;
    // Adds `name`'s record, the record of a language removed by that name
    // coming back as it was (its direction, font and size belong to its
    // files), and makes it current. Nothing is read or written.
    void addRecord(const QString& name);
    // Whether `name` has a rule or clause file, left by a removal say.
    bool filesExist(const QString& name) const;

    // Makes `lang` current, its record's font, size, keyboard and direction
    // mirrored in the settings. Returns its rules text, the rule file made
    // when it is missing. The clauses stay the previous language's until
    // loadClauses().
    QString open(const QString& lang);
    // Reads the current language's clauses, glosses, expected parses and the
    // trees they draw, and
    // shows the clause its record names, or the nearest there is.
    void loadClauses();
    // Reads the current language's marks.
    void loadMarks();
    // No language: no clause, nothing shown.
    void clear();

    // ---- the rules, as the rules pane holds them
    const QString& rulesText() const { return rules; }
    // The lines the parser reads.
    QStringList ruleLines() const;
    // The pane's text from here on; no file is written.
    void setRulesText(const QString& text);
    // The same, and the rule file written with it.
    void writeRules(const QString& text);

    // ---- the parse
    Parser& parser() const { return grammar; }
    // Parses the rules with the clause pane's text and hands the result to
    // `show`. Asked again while a result is being shown (the re-colouring of
    // the rules pane asks in the middle of every showing), the same texts
    // show that result again without parsing them. Once the outermost
    // showing is over, parsed() tells the result's followers.
    void parse(const QString& clausePaneText, int spacer,
        const std::function<void(const ParseResult&)>& show);
    // Whether a result is being shown.
    bool showingParse() const { return showDepth > 0; }
    // Whether it is shown by a parse asked for in the middle of another's
    // showing, which shows its own once this one is over.
    bool showingNested() const { return showDepth > 1; }
    // The newest result, nested parses included; null before the first.
    const ParseResult* lastResult() const { return last.get(); }

    // ---- the clauses, bracketed as stored
    const QStringList& clauses() const;
    int clauseCount() const;
    QString clauseAt(int index) const;
    bool writeClauses();

    int currentIndex() const { return index; }
    // Any place, one past the last included (where Add Clause appends).
    void setCurrentIndex(int at);
    // Turns to the clause at `at`: the views show it (paged).
    void page(int at);
    bool hasNext() const { return index < clauseCount() - 1; }
    bool hasPrevious() const { return index > 0; }
    // The shown index into the language's record, and the settings written.
    void saveCurrentIndex();

    // The shown place holds a clause from here on (an empty one when the
    // list ended before it).
    void makeRoomForShown();
    void replaceShown(const QString& bracketed);

    // An empty clause at the shown place (the end when the place is past
    // it), shown; returns its index.
    int insertEmptyClause();
    // Removes the clause at `index`, for undo to bring back, and shows the
    // one that followed it, or the last. `redoing` for the redo of an undone
    // removal.
    void removeClause(int index, bool redoing);
    // Undo of a removal: the newest removed clause goes back to its place,
    // exactly as it was stored, and is shown. Nothing when there is none.
    std::optional<RemovalHistory::Removal> restoreRemoved();
    // Redo of an undone removal: the place of the clause to remove again;
    // nothing when there is none, or the clause was changed since.
    std::optional<int> removalToRedo();

    // One line per clause, in step with the clauses.
    LanguageMarks& marks() { return marksFile; }
    LanguageGlosses& glosses() { return glossesFile; }
    // The expected parse of each clause; a clause list changed in number by
    // other means than the calls here is followed at the end of each parse.
    LanguageExpected& expected() { return expectedFile; }
    const LanguageExpected& expected() const { return expectedFile; }

    // ---- the tree each clause draws: its rules' parse, or its expected
    // parse read as a tree
    // Whether the clause draws its expected tree: chosen, and it has one.
    bool drawsExpected(int clause) const;
    // The clause's expected parse, when it has one, to be drawn.
    bool hasExpectedTree(int clause) const;
    // Chooses the clause's tree and saves the choice.
    void setDrawsExpected(int clause, bool expected);
    const DrawnTrees& drawn() const { return drawnFile; }
    // Replaces a clause's marks and saves them.
    void setMarks(int clause, const MarksLine& line);

    // Told of clauses added, removed and brought back, in the order given.
    void follow(ClauseFollower* follower) { followers.append(follower); }

Q_SIGNALS:
    // The clause list, or the shown clause's place in it, changed.
    void clausesChanged();
    // For the user: a file that could not be read in full, kept aside, or
    // not written.
    void message(const QString& text);
    // The user turned to the clause at `index`, from any view.
    void paged(int index);
    // The marks of the clause at `clause` were set.
    void marksChanged(int clause);
    // The clause at `clause` was given another tree to draw.
    void drawnChanged(int clause);
    // A parse was shown whole: `result` is the newest, the one the parser's
    // state belongs to.
    void parsed(const ParseResult& result);

private:
    options& opt;
    FileStore& folder;
    RuleFiles& psr;
    Clauses& store;
    int index = 0;
    RemovalHistory removals;
    LanguageMarks marksFile;
    LanguageGlosses glossesFile;
    LanguageExpected expectedFile;
    DrawnTrees drawnFile;
    QVector<ClauseFollower*> followers;
    Parser& grammar;
    QString rules;
    std::shared_ptr<const ParseResult> last;
    // The result the outermost showing shows, while it shows it.
    const ParseResult* showing = nullptr;
    int showDepth = 0;
};
