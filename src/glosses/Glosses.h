#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What a clause's words mean: a gloss under each word, in the clause's word
// order (reading order, also for right-to-left languages), and a free
// translation of the whole. Either may be missing.
struct ClauseGlosses {
    QStringList glosses; // may be shorter than the clause; no trailing empty gloss
    QString translation; // without its quotes

    bool isEmpty() const { return glosses.isEmpty() && translation.isEmpty(); }
    QString glossOf(int word) const { return glosses.value(word); } // from 0
    bool operator==(const ClauseGlosses& o) const
    {
        return glosses == o.glosses && translation == o.translation;
    }
    bool operator!=(const ClauseGlosses& o) const { return !(*this == o); }
};

// Tabs and line breaks cannot stand in a gloss or a translation: they become
// blanks; each is trimmed, and trailing empty glosses are dropped.
ClauseGlosses normalizedGlosses(const QStringList& glosses, const QString& translation);

// A line of <Language>Glosses.txt: the glosses separated by tabs, then, when
// there is a translation, a tab and the translation between ‘ and ’. An empty
// line is a clause with neither.
ClauseGlosses glossesFromLine(const QString& line);
QString glossesLine(const ClauseGlosses& glosses);

// The translation as drawn under a tree: between ‘ and ’.
QString quotedTranslation(const QString& translation);

// A gloss in pieces for drawing: the grammatical abbreviations written in
// capitals (DEF, PL, 3SG in "dog-PL", "the.DEF") are set in small capitals,
// the rest as typed.
struct GlossRun {
    QString text;
    bool smallCaps = false; // `text` is as typed (capitals); drawn small
};
QVector<GlossRun> glossRuns(const QString& gloss);
