#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// "the man in the house in the house ... sleeps": a right-branching clause
// of any length, each "in the house" attached to the noun phrase before it.
namespace longclause {

QStringList rules();

// `words` is cut to 3 k + 3 words: the man, k times "in the house", sleeps.
QString paneText(int words);
QString bracketed(int words);

// The rule, clause and settings files of a language "Stress" that holds it.
QMap<QString, QByteArray> files(int words);

// The two rules that loop, and a clause of `words` words whose last word loops.
QStringList loopRules();
QString loopPaneText(int words);
QMap<QString, QByteArray> loopFiles(int words);

} // namespace longclause
