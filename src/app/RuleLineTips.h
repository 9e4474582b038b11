#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class Parser;
class QTextEdit;

// Hovering a rule line in error, or one with a warning, shows what is wrong
// with it and what to write instead; the status bar's message stays as it is.
class RuleLineTips : public QObject {
    Q_OBJECT

public:
    // `rtl` tells the current language's direction when asked; `warnings`
    // the warnings of a line, by its text.
    RuleLineTips(QTextEdit& rulesPane, const Parser& parser, std::function<bool()> rtl,
        std::function<QStringList(const QString&)> warnings);

    // The help for the line under a point of the pane's viewport, one
    // paragraph a line; empty when the line is neither in error nor warned.
    QString helpAt(const QPoint& viewportPos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit& pane;
    const Parser& parser;
    std::function<bool()> rtl;
    std::function<QStringList(const QString&)> warnings;
};
