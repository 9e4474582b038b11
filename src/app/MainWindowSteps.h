#pragma once

#include <QObject>

#include <memory>

class LanguageDocument;
class QAction;
class QMenu;
class StepRecorder;
class StepsView;
class Ui_MainWindow;

// The steps view in the main window: its dock and menu entry, the recorder
// it lends the parser while it is open, and the drawing of a step's
// constituents in the tree pane. It writes no file.
class MainWindowSteps : public QObject {
    Q_OBJECT

public:
    MainWindowSteps(Ui_MainWindow& window, LanguageDocument& document);
    ~MainWindowSteps() override;

    // After every parse shown whole: the steps of the parse just made.
    void follow();
    void setShown(bool shown);
    bool shown() const;

    StepsView* dock = nullptr;
    QMenu* menu = nullptr;
    QAction* actionSteps = nullptr;

private:
    void showStep(int index);
    void selectRuleLine(int line);

    Ui_MainWindow& w;
    LanguageDocument& doc;
    std::unique_ptr<StepRecorder> recorder;
    bool sized = false; // given its first width
};
