#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// A rule line the reading takes, but not as it was most likely meant: a
// bracket left open, a head written as a choice, an arrow run into a word.
// The reading is not changed by it; the warning says what looks wrong and
// what the reading does with it.
struct RuleLineWarning {
    enum Kind {
        UnclosedBracket, // "(Det"
        UnopenedBracket, // "Det)"
        RequiredRepeated, // "Det*"
        MarkInName, // "(Det*)": the mark stays in the category's name
        FeaturesAlone, // "[Det]"
        EmptyChoice, // "Det||Adj"
        HeadChoice, // a head written "NNP|NN|NNS"
        HeadMarks, // a head written "(N)" or "N*"
        ArrowRunIn, // "XP <-Det N"
    } kind
        = UnclosedBracket;
    int line = -1; // index in the rules pane's lines
    int from = 0; // the piece in the raw line
    int length = 0;
    QString text; // in the user's language
};

// The warnings of one raw rule line, as the reading cuts and cleans it.
std::vector<RuleLineWarning> ruleLineWarnings(const QString& raw, bool rtl);

// The warnings of every line a reading read (up to and including the line
// that stopped it), in line order. An unchanged line is not looked at again.
class RuleWarnings {
public:
    const std::vector<RuleLineWarning>& find(const QStringList& lines, bool rtl, int stoppedAt);
    const std::vector<RuleLineWarning>& all() const { return found; }

private:
    std::vector<RuleLineWarning> found;
    QHash<QString, std::vector<RuleLineWarning>> known; // by raw line
    bool knownRtl = false;
};
