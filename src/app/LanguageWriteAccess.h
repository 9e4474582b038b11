#pragma once

class QString;
class Ui_MainWindow;

// What the user may type in: nothing in a folder opened read-only. Else a
// pane whose file may not be written (a link to a file outside the working
// folder, a file its owner made read-only) shows the file but takes no
// typing, for as long as its language is shown, and the status bar says why.

// Once, as the window opens a folder for reading only.
void showFolderReadOnly(Ui_MainWindow& window);
// After every switch to `language`.
void showLanguageWriteAccess(Ui_MainWindow& window, const QString& language, bool folderReadOnly);
