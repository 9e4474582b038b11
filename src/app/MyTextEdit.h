#pragma once

#include <QTextEdit>

// The clause pane: Page Up and Page Down page through the clauses instead of
// scrolling, whatever modifier keys are held.
class MyTextEdit : public QTextEdit {
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;

Q_SIGNALS:
    void pageUpPressed();
    void pageDownPressed();

protected:
    bool event(QEvent* event) override;
};
