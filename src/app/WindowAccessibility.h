#pragma once

#include <QObject>

class Ui_MainWindow;
class QPushButton;
class QColor;

// Names and descriptions a screen reader reads out for the window's panes
// and controls, where a control's own text says too little: the panes say
// what they hold, each tab's close button which language it closes, the
// clause pane which clause it shows. (The status bar reads out its message,
// and the panes their text, on their own.)
class WindowAccessibility : public QObject {
    Q_OBJECT

public:
    explicit WindowAccessibility(Ui_MainWindow& window);

    // A colour button says what it colours and the colour it holds.
    static void describeColourButton(QPushButton* button, const QColor& colour);
    // The clause pane says which clause it shows: "Clause 2 of 6".
    static void nameClausePane(QWidget* pane, int number, int count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameTabCloseButtons();

    Ui_MainWindow& w;
};
