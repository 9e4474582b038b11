#pragma once

#include "grammar/NODE.h"
#include "grammar/PSR.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class ParseObserver;
struct ParseResult;
namespace trace {
class Text;
}

// A rule line in error, as the reading found it.
struct RuleLineError {
    enum Kind { NotComplete, MissingArrow, NoHead, DuplicateHead } kind = NotComplete;
    int line = -1; // index in the rules pane's lines
    QString raw; // as the pane holds it
    QString cleaned; // comment cut, spaces collapsed
    QString head; // duplicate head: the head both rules share
    int earlierLine = -1; // duplicate head: the line of the rule that has it
};

// Rule table, constituent list and the combining passes of one rebuild.
class Parser {
public:
    // The limits of a short clause; longer clauses get limits that grow
    // with their length (stepLimitFor, levelLimitFor).
    static constexpr int maxIterations = 1000;
    static constexpr int maxLevels = 30;
    // A parse that needs more steps or levels than these for its number of
    // words is taken to be a loop in the rules.
    static int stepLimitFor(int words);
    static int levelLimitFor(int words);

    // The last reading's tables, left as it made them until other lines are
    // read: the parse keeps what it looked up in them from one rebuild to
    // the next, so they are only read here.
    std::map<QString, std::shared_ptr<PSR>> PSRWithHead; // keyed by the head daughter as written
    std::vector<std::shared_ptr<PSR>> conjPSRs; // rules headed by "C", in line order
    QStringList PSRErrors; // raw lines in error
    int spacer = 0;
    NodeList constituent;
    // Step counter of the last parse, left at its final value.
    int nbrIterationsOverLoop = 0;
    // Which limit, if any, ended the last parse.
    enum class Limit { None, Steps, Levels };
    Limit limitReached = Limit::None;
    // The limits in force for the last parse.
    int stepLimit = maxIterations;
    int levelLimit = maxLevels;
    // Index of the rule line whose error stopped the last reading; the lines
    // after it were not read. -1 when the reading went through every line.
    int rulesStoppedAt = -1;
    // Every error of the last reading, in the order of PSRErrors.
    std::vector<RuleLineError> ruleLineErrors;
    // Told of the passes' decisions; none by default.
    ParseObserver* observer = nullptr;

    // The rules pane line a rule of the last reading came from; -1 for none.
    int lineOf(const PSR* rule) const { return ruleLines.value(rule, -1); }

    // One rebuild: the rules pane's lines and the clause pane's text, read
    // and parsed; rtl is the current language's direction, spacer the gap
    // between sibling subtrees. What a window would show comes back in the
    // result; nothing is shown, written to a file or to the log.
    ParseResult parse(
        const QStringList& ruleLines, const QString& clausePaneText, bool rtl, int spacer = 0);
    void clearErrors();
    void markError(const QString& line);
    // Repeats the head-driven pass and the two attachment passes until
    // nothing changes; the messages and boxes of a limit go to `result`.
    void parse(int start, int nesting, ParseResult& result);

    static void debugParse(const QString& msg);
    static QString buildOut(const NodeList& list);
    static QString bOut(const NODE& node);
    static void printOut(const NodeList& list);
    static QString join(const QString& joiner, const QStringList& word);
    // Appends the bracketed parse of the list to `out`.
    static void appendOut(QString& out, const NodeList& list);

private:
    // What reading one rule line gives, whatever the lines around it: kept
    // from one rebuild to the next, so that an unchanged line is not cut,
    // cleaned and digested again. Its trace is replayed as it was written.
    struct LineDigest {
        enum Kind { Blank, NotComplete, MissingArrow, Rule } kind = Blank;
        QString cleaned;
        std::shared_ptr<PSR> rule;
        QString trace; // what filling the rule traced
        bool traced = false; // false when it was filled with the trace off
        QStringList messages; // what filling the rule showed in the status bar
    };
    const LineDigest& digest(const QString& raw, bool rtl);

    // What a reading of all the lines gave, to give it again for the same
    // lines: its trace, messages and errors (its tables stay in PSRWithHead
    // and conjPSRs).
    struct Reading {
        bool valid = false;
        QStringList lines;
        bool rtl = false;
        bool traced = false; // false when read with the trace off
        QString trace;
        QStringList messages;
        QStringList errors;
        int stoppedAt = -1;
        std::vector<RuleLineError> errorDetails;
        QHash<const PSR*, int> ruleLines;
    };
    Reading lastReading;

    void readRules(const QStringList& PSRs, bool rtl, ParseResult& result);
    void readLines(const QStringList& PSRs, bool rtl, ParseResult& result, Reading& reading);
    void readClause(const QString& bracketedClause);

    // Each returns false when parse must stop at once (a limit was reached).
    // The passes write their trace through one Text, `t`, for the whole parse.
    bool combineByHeads(trace::Text& t, int start, bool& bChanged, ParseResult& result);
    bool tryHead(trace::Text& t, int i, const std::shared_ptr<PSR>& rule, bool& bChanged,
        ParseResult& result, bool& built);
    void attachForward(trace::Text& t, bool& bChanged);
    void attachBackward(trace::Text& t, bool& bChanged);
    bool stepLimitReached(ParseResult& result);

    // What the head-driven pass found for a label under the current rule
    // tables: the rule it heads (null for none), or that it is a
    // conjunction. Kept from parse to parse while the tables stay; emptied
    // whenever they are filled anew.
    struct HeadLookup {
        quint64 key = 0;
        QString label;
        const std::shared_ptr<PSR>* rule = nullptr;
        bool conjunction = false;
    };
    std::vector<HeadLookup> headLookups;
    HeadLookup lookupBeyond;
    const HeadLookup& headRule(const QString& label);

    // The passes write the whole list to the trace after every change; each
    // top-level constituent's written form is kept until its subtree
    // changes. Same length as `constituent` while parse runs.
    struct WrittenForm {
        QString text;
        bool hasAt = false; // holds an "@"
        bool valid = false; // false: not written yet, or changed since
    };
    std::vector<WrittenForm> written;
    void forget(int index) { written[size_t(index)].valid = false; }
    // Forms first..last leave the list; their room is kept for the forms
    // written next, in this parse or the next one.
    void dropForms(int first, int last);
    // An empty text with the room of a form that left, if any.
    QString spareText();
    void keepRoom(QString&& text);
    std::vector<QString> spareTexts;
    // printOut of the list, from the kept forms; returns whether it holds an "@".
    bool printList(trace::Text& t);
    // Keeps the form of a phrase about to replace the run first..last.
    void writePhrase(int first, int last, const QString& label);
    // Keeps the form of `root` once `added`, relabelled (its label was
    // `oldLabel` long), becomes the last (or first) child of `node` inside
    // it, whose label has gained `appended` characters.
    void writeAttached(
        int root, int added, const NODE& node, int oldLabel, bool last, int appended);

    QHash<const PSR*, int> ruleLines;

    // The room the two halves of the next trace are given at first.
    int ruleTraceRoom = 0;
    int clauseTraceRoom = 0;
    // The last result's two trace texts, shared with it: once whoever held
    // the result has let it go, their room serves the next trace, and a
    // rebuild after a rebuild goes to the heap for neither.
    QString lastRuleTrace;
    QString lastClauseTrace;
    static QString roomOf(QString& last);
    static void keepRoomOf(QString& last, const QString& trace);

    // The digests of the last reading's lines, and of this one's as it goes.
    QHash<QString, LineDigest> lastDigests;
    QHash<QString, LineDigest> digests;
    bool digestsRtl = false;
};
