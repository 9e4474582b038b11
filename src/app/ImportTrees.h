#pragma once

#include <QObject>

class QAction;
class LanguageDocument;
class Ui_MainWindow;
class Workspace;

// File > Import Trees…: a file of bracketed trees becomes a new language, a
// clause per tree with the tree as its expected parse, and the window turns
// to it.
class ImportTrees : public QObject {
    Q_OBJECT

public:
    ImportTrees(Ui_MainWindow& window, LanguageDocument& document, Workspace& workspace);

    void importFile();

private:
    Ui_MainWindow& w;
    LanguageDocument& doc;
    Workspace& workspace;
    QAction* action = nullptr;
};
