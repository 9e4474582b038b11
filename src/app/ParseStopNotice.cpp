#include "app/ParseStopNotice.h"

#include "app/ShownMessages.h"

#include "grammar/ParseResult.h"
#include "grammar/Trace.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>

namespace {

// The rules, the clause and the message, small enough to keep one for every
// state that had its box.
QByteArray stateKey(const QStringList& rules, const QString& clause, bool rtl, const QString& stop)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&](const QString& text) {
        hash.addData(reinterpret_cast<const char*>(text.constData()), text.size() * 2);
        hash.addData("\0", 1); // keeps "ab"+"c" apart from "a"+"bc"
    };
    for (const QString& line : rules)
        add(line);
    add(clause);
    add(rtl ? QStringLiteral("rtl") : QStringLiteral("ltr"));
    add(stop);
    return hash.result();
}

} // namespace

ParseStopNotice::ParseStopNotice(QWidget& window)
    : window(window)
{
}

ParseStopNotice::~ParseStopNotice()
{
    closeBox();
}

void ParseStopNotice::closeBox()
{
    // The box hides as it goes, which reaches the event filter when it is
    // no longer a message box: the filter must not know it by then.
    if (QMessageBox* going = box.data()) {
        going->removeEventFilter(this);
        box.clear();
        delete going;
    }
}

void ParseStopNotice::show(
    const ParseResult& result, const std::function<void(const QString&)>& statusBar)
{
    QString stop; // what this rebuild asks to show; empty when none
    for (const auto& [title, text] : result.boxes) {
        stop = title + QLatin1Char('\n') + text;
        // Typing on in a clause that stops the same way is not news.
        if (lastStop == stop) {
            statusBar(text);
            continue;
        }
        const QByteArray key = stateKey(result.ruleLines, result.clausePaneText, result.rtl, stop);
        if (statesShown.contains(key)) {
            statusBar(text);
            continue;
        }
        statesShown.insert(key);
        open(title, text);
    }
    lastStop = stop;
}

void ParseStopNotice::open(const QString& title, const QString& text)
{
    // The log is complete up to the box while the user looks at it.
    trace::Batch::flush();
    closeBox();
    box = new QMessageBox(QMessageBox::NoIcon, messageForDisplay(title), messageForDisplay(text),
        QMessageBox::Ok, &window);
    const QIcon icon = window.windowIcon();
    box->setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    // Neither waits nor takes the focus: the pane keeps the keys typed next.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->installEventFilter(this);
    typingIn = QApplication::focusWidget();
    pointerOnBox = false;
    box->show();
}

bool ParseStopNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        pointerOnBox = true;
        break;
    case QEvent::Leave:
        pointerOnBox = false;
        break;
    case QEvent::WindowActivate:
        // Some window systems activate every window that is shown; the
        // activation goes back to where the user was typing, unless it is
        // the user who came to the box.
        if (!pointerOnBox && typingIn && typingIn->isVisible()) {
            typingIn->activateWindow();
            typingIn->setFocus(Qt::ActiveWindowFocusReason);
        }
        break;
    default:
        break;
    }
    return false;
}
