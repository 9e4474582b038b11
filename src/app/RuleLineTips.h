#pragma once

#include <QObject>

#include <functional>

class Parser;
class QTextEdit;

// Hovering a rule line in error shows what is wrong with it and what to
// write instead; the status bar's message stays as it is.
class RuleLineTips : public QObject {
    Q_OBJECT

public:
    // `rtl` tells the current language's direction when asked.
    RuleLineTips(QTextEdit& rulesPane, const Parser& parser, std::function<bool()> rtl);

    // The help for the line under a point of the pane's viewport; empty
    // when the line is not in error.
    QString helpAt(const QPoint& viewportPos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit& pane;
    const Parser& parser;
    std::function<bool()> rtl;
};
