#pragma once

#include <QFont>
#include <QHash>
#include <QTextEdit>

// The clause pane: Page Up and Page Down page through the clauses instead of
// scrolling, whatever modifier keys are held. Brackets are refused: the
// clause notation has no way to write them inside a word or a category; so
// is a line beyond the clause's words, categories, glosses and translation.
// Each word stands over its category and its gloss, and an empty clause
// shows how to write one.
class MyTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit MyTextEdit(QWidget* parent = nullptr);

    static QString notationHint();
    // True while the pane holds no word and no category.
    bool holdsNoClause() const;
    // Whether undo would take back something the user did here.
    bool hasUndoOfItsOwn() const;
    // Sets the tab stops so that each word stands over its category; runs
    // on every change of the pane, and after a change of direction.
    void alignColumns();

    // The word or category the cursor stands in: the text between the tabs
    // around it on its line.
    QString itemAtCursor() const;
    // Whether the last change of the text began on the glosses or the
    // translation line, so left the words and categories as they were.
    bool lastChangeBelowClauseLines() const { return changeBelowClauseLines; }

Q_SIGNALS:
    void pageUpPressed();
    void pageDownPressed();
    // `refused` was not typed into `item` or pulled up into it from the
    // glosses, or, with a null item, not pasted.
    void bracketsRefused(const QString& refused, const QString& item);
    // A line break that would give the pane more lines than a clause has was
    // not typed (`pasted` null) or not pasted.
    void linesRefused(const QString& pasted);
    // Undo or redo was asked for with nothing left to undo or redo in the pane.
    void undoBeyondHistory();
    void redoBeyondHistory();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Nothing but the line break and direction marks of an empty clause.
    bool holdsNothingTyped() const;
    // How many lines the pane would hold with `text` in place of `at`'s
    // selection.
    int linesWith(const QString& text, const QTextCursor& at) const;
    // Whether putting `inserted` in place of the text from `start` to `end`
    // would bring a bracket up into the words or categories; says so if it
    // would.
    bool pullsBracketIntoClause(int start, int end, const QString& inserted);
    bool aligning = false;
    QHash<QString, qreal> measuredWidths; // of the pane's items, in measuredFont
    QFont measuredFont;
    int undoBaseline = 0;
    bool changeBelowClauseLines = false;
};
