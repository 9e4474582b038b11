#pragma once

#include "grammar/Parser.h"
#include "grammar/ParserHost.h"

#include <QString>
#include <QStringList>

#include <functional>

// Stands in for the main window: keeps every call the engine makes.
class RecordingHost : public ParserHost {
public:
    QString clause;
    int spacerValue = 10;
    QStringList calls; // "rehighlightRules", "clausePaneText", ...
    QStringList statusMessages; // in order; the last one is what the status bar shows
    QStringList boxes; // "title|text"
    QString output;
    int treeBuilds = 0;
    std::function<void()> onRehighlight;

    int spacer() const override { return spacerValue; }
    QString clausePaneText() const override
    {
        const_cast<RecordingHost*>(this)->calls << "clausePaneText";
        return clause;
    }
    void statusBarMsg(const QString& text) override
    {
        calls << "statusBarMsg";
        statusMessages << text;
    }
    void msg(const QString& title, const QString& text) override
    {
        calls << "msg";
        boxes << title + "|" + text;
    }
    void rehighlightRules() override
    {
        calls << "rehighlightRules";
        if (onRehighlight)
            onRehighlight();
    }
    void setOutputPaneText(const QString& text) override
    {
        calls << "setOutputPaneText";
        output = text;
    }
    void buildTreeFromParsed() override
    {
        calls << "buildTreeFromParsed";
        ++treeBuilds;
    }
    QString lastStatus() const
    {
        return statusMessages.isEmpty() ? QString() : statusMessages.last();
    }
};

// A two-line tabbed clause from categories written with blanks ("Det N V");
// the words default to the categories in lower case.
inline QString tabbedClause(const QString& categories, const QString& words = QString())
{
    const QStringList cats = categories.split(' ', Qt::SkipEmptyParts);
    const QStringList ws = words.isEmpty() ? categories.toLower().split(' ', Qt::SkipEmptyParts)
                                           : words.split(' ', Qt::SkipEmptyParts);
    return ws.join('\t') + "\n" + cats.join('\t');
}

// One whole rebuild; returns the output pane's text.
inline QString rebuild(Parser& parser, RecordingHost& host, const QStringList& rules,
    const QString& categories, const QString& words = QString(), bool rtl = false)
{
    host.clause = tabbedClause(categories, words);
    parser.DoParse(rules, rtl, host);
    return host.output;
}
