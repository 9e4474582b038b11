#pragma once

#include <QTextEdit>

// The clause pane: Page Up and Page Down page through the clauses instead of
// scrolling, whatever modifier keys are held. Brackets are refused: the
// clause notation has no way to write them inside a word or a category.
// Each word stands over its category, and an empty clause shows how to
// write one.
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

Q_SIGNALS:
    void pageUpPressed();
    void pageDownPressed();
    // `refused` was not typed into `item`, or, with an empty item, not pasted.
    void bracketsRefused(const QString& refused, const QString& item);
    // Undo was asked for with nothing left to undo in the pane.
    void undoBeyondHistory();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool aligning = false;
    int undoBaseline = 0;
};
