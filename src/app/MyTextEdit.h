#pragma once

#include <QTextEdit>

// The clause pane: Page Up and Page Down page through the clauses instead of
// scrolling, whatever modifier keys are held. Brackets are refused: the
// clause notation has no way to write them inside a word or a category.
class MyTextEdit : public QTextEdit {
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;

    // The word or category the cursor stands in: the text between the tabs
    // around it on its line.
    QString itemAtCursor() const;

Q_SIGNALS:
    void pageUpPressed();
    void pageDownPressed();
    // `refused` was not typed into `item`, or, with an empty item, not pasted.
    void bracketsRefused(const QString& refused, const QString& item);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
