#pragma once

#include "grammar/ParserHost.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class QMessageBox;
class QWidget;

// The box a rebuild asks for when the parser gives up, shown so that it
// never costs a keystroke: it opens without taking the focus and without
// waiting for an answer, so the keys typed next still reach the pane. It
// opens once for a state of the rules and the clause; a rebuild that stops
// the same way as the one before it, or in a state that had its box already,
// says it in the status bar instead.
class ParseStopNotice : public QObject {
public:
    explicit ParseStopNotice(QWidget& window);
    ~ParseStopNotice() override;

    // The window as the parser's host for one rebuild of `rules` and the
    // clause pane, with its boxes decided here. Tells the notice how the
    // rebuild ended when it goes.
    class Rebuild : public ParserHost {
    public:
        Rebuild(ParseStopNotice& notice, ParserHost& window, const QStringList& rules, bool rtl);
        ~Rebuild() override;

        int spacer() const override { return window.spacer(); }
        QString clausePaneText() const override { return window.clausePaneText(); }
        void statusBarMsg(const QString& text) override { window.statusBarMsg(text); }
        void msg(const QString& title, const QString& text) override;
        void rehighlightRules() override { window.rehighlightRules(); }
        void setOutputPaneText(const QString& text) override { window.setOutputPaneText(text); }
        void buildTreeFromParsed() override { window.buildTreeFromParsed(); }

    private:
        ParseStopNotice& notice;
        ParserHost& window;
        const QStringList& rules;
        bool rtl;
        QString stop; // what this rebuild asked to show; empty when none
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(const QString& title, const QString& text);
    void closeBox();

    QWidget& window;
    QSet<QByteArray> statesShown;
    QString lastStop; // how the last rebuild stopped; empty when it did not
    QPointer<QMessageBox> box;
    // Where the keys went when the box opened; they go on going there
    // unless the user reaches for the box.
    QPointer<QWidget> typingIn;
    bool pointerOnBox = false;
};
