#pragma once

#include <QObject>

class Ui_MainWindow;
class QAction;
class QMenu;
class QWidget;

// The window without a mouse: a menu entry (most with a shortcut) for each
// toolbar button, the Tab order through the panes and then the toolbar, and
// Ctrl+Tab out of the panes where Tab types a tab.
class WindowKeyboard : public QObject {
    Q_OBJECT

public:
    explicit WindowKeyboard(Ui_MainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addClauseMenu();
    void addFormatMenu();
    void addCopyEntries();
    void setTabOrder();
    void giveRedoItsKeys();
    QAction* addEntry(QMenu* menu, const QString& text, const QString& name);

    Ui_MainWindow& w;
    QAction* rightToLeft = nullptr;
};
