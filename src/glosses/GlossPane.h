#pragma once

#include "glosses/Glosses.h"

#include <QString>

// The clause pane below a clause's words and categories: its third line
// holds a gloss under each word, a Tab between them as between the words,
// and its fourth the free translation, as typed, without quotes.

// The glosses and translation of the pane's third and fourth lines.
ClauseGlosses glossesOfPane(const QString& paneText);

// The pane's text for a clause: its words and categories lines, then, when
// the clause has glosses or a translation, the two more lines, each begun
// by a right-to-left mark in a right-to-left language as the words are
// (and a gloss or translation in a left-to-right script that begins or ends
// in punctuation held in order by left-to-right marks). A clause with
// neither shows its two lines alone.
QString paneTextWithGlosses(const QString& clauseLines, const ClauseGlosses& glosses, bool rtl);
