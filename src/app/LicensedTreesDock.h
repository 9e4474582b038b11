#pragma once

#include <QDockWidget>
#include <QStringList>

#include <memory>

class LanguageDocument;
class MainWindowWorkbench;
class Parser;
class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class Ui_MainWindow;
struct ClauseForest;

// "Trees the Rules Allow": every tree the rules allow over the shown
// clause's words, read as a context-free grammar, with the place of the
// rules' own parse among them. Choosing one draws it in the tree pane, as a
// step's tree is drawn; Mark as Expected makes it the clause's expected
// parse. It counts only while it is shown, with a parser of its own: the
// window's parse, panes, trace and files are not touched.
class LicensedTreesDock : public QDockWidget {
    Q_OBJECT

public:
    LicensedTreesDock(
        Ui_MainWindow& window, LanguageDocument& document, MainWindowWorkbench& workbench);
    ~LicensedTreesDock() override;

    // At most this many trees are listed.
    static constexpr int listed = 200;
    // Longer clauses are not counted here: the chart grows with the cube of
    // the words, and the window must stay quick.
    static constexpr int mostWords = 120;

    QAction* const action;
    QLabel* const summary;
    // How the clause's expected parse stands to the trees, when it has one
    // the rules' parse does not give.
    QLabel* const explanation;
    QListWidget* const list;
    QPushButton* const markExpected;

private:
    void setShown(bool shown);
    // The shown clause counted again, once the events in hand are done.
    void followSoon();
    void follow();
    void choose();
    void markChosen();
    // Leaves a chosen tree: the pane draws the clause's own tree again.
    void drawFinalTree();

    Ui_MainWindow& w;
    LanguageDocument& doc;
    MainWindowWorkbench& workbench;
    std::unique_ptr<Parser> parser;
    std::unique_ptr<ClauseForest> forest;
    QStringList parses; // per row, in the program's notation
    bool pending = false;
    bool drawing = false; // a listed tree is in the tree pane
    bool sized = false;
};
