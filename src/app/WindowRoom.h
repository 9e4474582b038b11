#pragma once

#include <QObject>
#include <QSize>

class QDockWidget;
class Ui_MainWindow;

// The window's least size is the one at which every pane and every open
// dock has its own least size, so that none lies over another. Opening a
// dock in a window too small for it and the panes makes the window larger
// (the dock at its preferred size, as far as the screen allows); closing it
// again gives the window back the size it had, unless the user has resized
// it meanwhile.
class WindowRoom : public QObject {
    Q_OBJECT

public:
    explicit WindowRoom(Ui_MainWindow& window);

    // The least size for the panes, the bars and the docks open now.
    QSize least() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dockOpened(QDockWidget* dock);
    void dockClosed();
    bool dockSpansWidth(QDockWidget* dock) const;

    Ui_MainWindow& w;
    QSize grownFrom; // the size before a dock made the window larger
    QSize grownTo; // the size it was made
};
