#pragma once

#include <QObject>

class QAction;
class LanguageDocument;
class Ui_MainWindow;
class Workspace;

// File > Import Trees…: files of bracketed trees become a new language, or
// are added to one there (the user is asked first), a clause per tree with
// the tree as its expected parse, and the window turns to the first of them.
class ImportTrees : public QObject {
    Q_OBJECT

public:
    ImportTrees(Ui_MainWindow& window, LanguageDocument& document, Workspace& workspace);

    void importFile();

private:
    // The window shows `name` again from its files, the clause at `first`
    // (from 0).
    void reload(const QString& name, int first);

    Ui_MainWindow& w;
    LanguageDocument& doc;
    Workspace& workspace;
    QAction* action = nullptr;
};
