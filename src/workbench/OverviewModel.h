#pragma once

#include "marks/Marks.h"
#include "storage/FileStore.h"
#include "workbench/ClauseCheck.h"
#include "workbench/LanguageExpected.h"
#include "workbench/RecheckWorker.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class Parser;
#include <memory>

// The clauses overview: one row per clause of the current language with its
// words, its parse, its status, how it stands to its expected parse and what
// the last rule edit did to it. It follows the window's rules and clauses;
// while it is active every edit rechecks the clauses it touched on a worker
// thread, and a result that arrives for an older edit is dropped. The
// expected parses it shows and sets are the language's: either its own,
// kept in step with its rows whether active or not, or those of the
// document that keeps them in step with the clauses.
class OverviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        NumberColumn,
        WordsColumn,
        StatusColumn,
        ExpectedColumn,
        ChangeColumn,
        TreesColumn, // how many trees the rules allow over the words
        ParseColumn,
        ColumnCount
    };
    // What the last rule edit did to a clause: turned it from good to bad or
    // from bad to good (isGood). A rule edit is the run of rule changes from
    // the first to the next action of another kind: a clause edited, added
    // or removed, another clause paged to, an expected parse marked, the
    // language switched, the overview opened or closed. Each keystroke in the
    // rules pane is one change.
    enum class Change { None, NewlyBroken, NewlyFixed };

    struct Row {
        QString clause; // bracketed, as stored
        ClauseCheck check; // the last result for this row
        bool checked = false; // `check` is set
        bool upToDate = false; // `check` answers the current rules and clause
        Change change = Change::None;
        // Whether the row was good when the rule edit began; none when it was
        // not up to date then.
        bool hasBaseline = false;
        bool baselineGood = false;
        QString difference; // from its expected parse, for the user
        TreeTally trees; // with `check`
    };

    // With expected parses of its own in `store`'s files.
    explicit OverviewModel(FileStore& store = FileStore::disk(), QObject* parent = nullptr);
    // Showing and setting `shared`, which its owner loads and keeps in step
    // with the clauses: the rows added, removed and followed here leave it be.
    explicit OverviewModel(LanguageExpected& shared, QObject* parent = nullptr);
    ~OverviewModel() override;

    // Loads a language: its rules, direction and clauses as the window holds
    // them, and its own expected parses from their file.
    void loadLanguage(
        const QString& lang, const QStringList& ruleLines, bool rtl, const QStringList& clauses);
    // No language: no rows, nothing kept.
    void clear();
    const QString& language() const { return lang; }
    bool hasLanguage() const { return loaded; }

    // A change of the rules; a change of direction reads the rules anew and
    // counts as one.
    void setRules(const QStringList& ruleLines, bool rtl);
    // The current rule edit is over: the next change of the rules begins
    // another. The marks stay until then.
    void endRuleEdit();
    bool hasRules(const QStringList& ruleLines, bool rtl) const;
    void setClause(int row, const QString& clause);
    // A clause added or removed at `row`; its expected line goes with it.
    void insertClause(int row, const QString& clause);
    void removeClause(int row);
    // A removed clause put back at `row`, with the expected parse it had.
    // With `replacesEmpty` the one empty clause left by that removal gives
    // way to it.
    void restoreClause(
        int row, const QString& clause, const QString& expectedParse, bool replacesEmpty);
    // Brings the rows in line with the store's list: edited clauses, and a
    // change of length not told by insertClause or removeClause, placed
    // between the unchanged start and end of the list.
    void followClauses(const QStringList& clauses);

    // Rechecks run only while active (the overview is shown).
    void setActive(bool active);
    bool isActive() const { return active; }
    // Every row has its result for the current rules and clause.
    bool isIdle() const;

    // Makes the row's current parse its expected one and saves the file.
    bool markExpected(int row);
    // What Edit Expected Parse offers: the row's expected parse, or its
    // current parse when it has none.
    QString parseToEdit(int row);
    // The row's clause's words, in clause order, as its parse holds them.
    QStringList wordsAt(int row) const;
    // Makes `parse` (in the parser's notation) the row's expected parse, or
    // with an empty one removes it; saves the file.
    bool setExpected(int row, const QString& parse);
    // Makes the parse of every complete clause its expected one; a clause
    // whose expected parse differs keeps it unless `replaceDiffering`.
    // Returns how many rows got a new expected parse.
    int markAllComplete(bool replaceDiffering);
    // How many complete clauses have an expected parse they do not give.
    int completeDiffering();

    const Row& rowAt(int row) const { return rows.at(row); }
    QString expectedAt(int row) const { return expected.at(row); }
    const LanguageExpected& expectedParses() const { return expected; }
    StatusCounts counts() const;
    QString countsText() const;

    // The marks of a row's clause, so that the row can tell how many its
    // parse has no node for; none when unset.
    std::function<QVector<Mark>(int row)> marksOf;
    // The row's marks changed: its status is told again.
    void marksChanged(int row)
    {
        if (row < rows.size())
            rowChanged(row);
    }

    // Family of the language's font, for the words and the parses.
    void setWordsFamily(const QString& family);

    RecheckWorker& worker() { return recheckWorker; }
    quint64 currentGeneration() const { return generation; }
    // Batches that arrived for an older edit and were dropped.
    int droppedBatches() const { return dropped; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void countsChanged();
    // Every row is up to date after a recheck.
    void idle();
    // A message for the user about the expected parses' file.
    void reported(const QString& message);

private:
    OverviewModel(std::unique_ptr<LanguageExpected> owned, QObject* parent,
        LanguageExpected* shared = nullptr);
    void markDirty(int row);
    void recheck();
    void apply(quint64 generation, const QVector<RecheckResult>& batch, bool last);
    void store(int row, const ClauseCheck& check, const TreeTally& trees);
    void checkNow(int row);
    void checkNow(int row, Parser& parser, std::shared_ptr<const LicensingGrammar>& grammar);
    void updateDifference(int row);
    void finishNow();
    int marksNotPlaced(int row) const;
    static QString treesTip(const TreeTally& trees);
    void rowChanged(int row);

    std::unique_ptr<LanguageExpected> own; // null when shared
    LanguageExpected& expected;
    QString lang;
    bool loaded = false;
    QStringList ruleLines;
    bool rtl = false;
    QVector<Row> rows;
    bool active = false;
    bool ruleEditOpen = false;
    quint64 generation = 0;
    int dropped = 0;
    QString wordsFamily;
    // Made once: a view asks for them for every cell it paints.
    QFont wordsFont;
    QFont boldFont;
    // Last, so it stops before the rest goes.
    RecheckWorker recheckWorker;
};
