#pragma once

#include <QTextDocument>
#include <QTextEdit>
#include <QVector>

// The output pane. A bracketed parse is read left to right, but the bidi
// algorithm lets the brackets between right-to-left words take their
// direction: "(-(word))(-(word))" showed as "((word". The pane shows every
// label holding right-to-left text isolated in its own direction; its text,
// which the tree and everything else read, is left exactly as it was set.
class OutputPane : public QTextEdit {
    Q_OBJECT

public:
    explicit OutputPane(QWidget* parent = nullptr);

    // The text with each label that holds right-to-left text between
    // FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE.
    static QString isolatedLabels(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // With `positions`, the place in the result of every position of `text`.
    static QString isolate(const QString& text, QVector<int>* positions);
    void updateShown();

    QTextDocument shown; // what is painted when it differs from the text
    QVector<int> shownPosition; // per position of the text, its place in `shown`
    bool differs = false;
    bool stale = true;
};
