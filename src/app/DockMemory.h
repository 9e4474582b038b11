#pragma once

#include <QObject>

class MainWindowSteps;
class MainWindowWorkbench;
class Ui_MainWindow;
class options;

// The docks open when the window last closed are open again at the next
// start. They are kept with the window's place and splitters in the
// settings file, at the close: opening and closing a dock while working
// writes nothing, as the docks themselves write nothing.
class DockMemory : public QObject {
    Q_OBJECT

public:
    // Opens the docks the settings name.
    DockMemory(Ui_MainWindow& window, options& opt, MainWindowWorkbench& workbench,
        MainWindowSteps& steps);

    // The names of the docks open now, with the names kept from the file
    // that this program has no dock for.
    QStringList openNow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    options& opt;
    MainWindowWorkbench& workbench;
    MainWindowSteps& steps;
};
