#pragma once

#include "grammar/RuleWarnings.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class LanguageDocument;
class QStatusBar;
class QTextEdit;

// The rules pane's warnings and the status bar's word on the rules, after
// every rebuild: a wavy line under each piece the reading takes otherwise
// than it was most likely meant, its sentence in the hover tip, and a status
// bar message that follows the rules' current errors and warnings. The
// reading itself, its trace and its own messages stay as they are.
class RuleNotices : public QObject {
    Q_OBJECT

public:
    // What the last reading of `language`'s rules found, in its direction.
    RuleNotices(QTextEdit& rulesPane, QStatusBar& statusBar, const LanguageDocument& language);

    // After a rebuild that is not nested in another: `lines` as the parser
    // read them; `readingShown` the status bar's message when the reading
    // of the rules gave it last.
    void follow(const QStringList& lines, const QString& readingShown);

    const std::vector<RuleLineWarning>& warnings() const { return found.all(); }
    // The warnings' sentences for a line of the pane, by its text.
    QStringList warningsFor(const QString& lineText) const;

private:
    QStringList textsOn(int line) const;
    void underline(const QStringList& lines);

    QTextEdit& pane;
    QStatusBar& bar;
    const LanguageDocument& language;
    std::function<bool()> rtl;
    RuleWarnings found;
    QStringList lines; // of the last rebuild
    QString notice; // what the status bar was last given for the rules
};
