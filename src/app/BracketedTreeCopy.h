#pragma once

#include <QObject>

class Ui_MainWindow;

// Edit > Copy as Bracketed Tree: the shown parse as Penn-style text, for
// papers, NLTK and treebank tools.
class BracketedTreeCopy : public QObject {
    Q_OBJECT

public:
    explicit BracketedTreeCopy(Ui_MainWindow& window);

    void copy();

private:
    Ui_MainWindow& w;
};
