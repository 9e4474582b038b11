#pragma once

#include <QDialog>

class QTextBrowser;

// A short page on how rules and clauses are written, each with an example
// the user can select and copy. Not modal: it can stay open beside the panes.
class NotationHelp : public QDialog {
    Q_OBJECT
public:
    explicit NotationHelp(QWidget* parent = nullptr);

    static QString pageHtml();

private:
    QTextBrowser* page = nullptr;
};
