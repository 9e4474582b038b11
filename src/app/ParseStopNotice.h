#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>

struct ParseResult;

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

    // The boxes a rebuild's result asks for: each one is opened here, or
    // told to the status bar through `statusBar` when it is not news. Keeps
    // how the rebuild ended for the next one.
    void show(const ParseResult& result, const std::function<void(const QString&)>& statusBar);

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
