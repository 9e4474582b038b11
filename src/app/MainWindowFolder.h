#pragma once

#include <QObject>
#include <QString>

class LanguageDocument;
class Ui_MainWindow;
class Workspace;

// The window's side of its working folder: the current language's files
// watched for changes made by other programs, the panes reloaded from what
// they wrote (the window's own edits are all saved by then), a file removed
// outside written back from the panes, and a read-only window that offers no
// edit.
class MainWindowFolder : public QObject {
    Q_OBJECT

public:
    MainWindowFolder(Ui_MainWindow& window, LanguageDocument& document, Workspace& workspace);
    ~MainWindowFolder() override;

    // At the end of every language switch: watch the new language's files.
    void languageLoaded();

private:
    void changedOutside(const QString& name);
    void removedOutside(const QString& name);

    Ui_MainWindow& w;
    LanguageDocument& doc;
    Workspace& workspace;
};
