#pragma once

#include "app/StartNotes.h"
#include "document/LanguageDocument.h"

#include <QFont>
#include <QMainWindow>

#include <memory>

class Parser;
class options;
class Highlighter;
class RulesDocuments;
class MyTextEdit;
class TreeDiagram;
class TreeView;
class TreeBuilder;
class NotationHelp;
class FontLabelMetrics;
struct ExportChoice;
struct RtfStyle;
class MainWindowWorkbench;
class MainWindowSteps;
class MainWindowFolder;
class MainWindowMarks;
class MainWindowGlosses;
class Workspace;
class ParseStopNotice;
class WindowRebuild;
class RuleNotices;

class QAction;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QFormLayout;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QVBoxLayout;

// The one main window. Its methods are spread by concern over the files
// src/app/MainWindow*.cpp, MainWindow.cpp keeping construction and the
// services every part uses; the parts with a header of their own
// (MainWindowFolder.h and the like) are objects the window owns.
class Ui_MainWindow : public QMainWindow {
    Q_OBJECT
    friend class MainWindowSteps; // the steps view's glue
    friend class ImportTrees; // File > Import Trees…
    friend class WindowRebuild; // parses the panes and shows the result
    friend class OutputHandOver; // the output pane and the tree of a rebuild
    friend class DrawnTree; // the rules' parse or the expected tree, drawn

public:
    // Works on the folder `workspace` owns.
    Ui_MainWindow(Workspace& workspace, Parser& parser);
    ~Ui_MainWindow() override;

    // Services used throughout the program.
    void statusBarMsg(const QString& text);
    void msg(const QString& title, const QString& text);
    static void debugParse(const QString& text);
    void DoBuild();
    QString toTabbedText(const QString& text);
    static QString fromTabbedText(const QString& text);

    // What a rebuild reads from the window and shows in it.
    int spacer() const { return spacerPixels; }
    QString clausePaneText() const;
    void rehighlightRules();
    void setOutputPaneText(const QString& text);
    void buildTreeFromParsed();

    // Language tabs.
    int getLangIndex() const;
    void addTab(const QString& lang);
    void setLanguage(const QString& lang);
    // One rebuild that writes no file of the language.
    void rebuildLeavingFiles();
    void addLanguage();

    // Clause paging and the rules pane.
    void setLabel();
    void setEnabledButtons();
    void SaveCurrentClauseIndex();
    bool ask(const QString& title, const QString& text);

    // Fonts, direction and colours.
    void setFont();
    void setRTL();
    void setButtonColor(QPushButton* btn, const QColor& color);

    // Start-up, after construction: the stored splitter sizes.
    void applySplitterSizes();

    bool doingSave = false;
    int nbrTabs = 0;
    QFont terminalNodeFont;
    QFont otherNodeFont;
    int spacerPixels = 0;
    Highlighter* highLighter = nullptr; // the rules pane's document's
    RulesDocuments* rulesDocuments = nullptr;

    // Widgets, named as their object names.
    QAction* actionExit = nullptr;
    QAction* actionCut = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionPaste = nullptr;
    QAction* actionAbout_Quorvane = nullptr;
    QAction* actionExportDiagram = nullptr;
    QAction* actionCopyRtfFitted = nullptr;
    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tab = nullptr;
    QFrame* frameMain = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QSplitter* splitterVertical = nullptr;
    QFrame* frame_upper = nullptr;
    QGridLayout* gridLayout = nullptr;
    QSplitter* splitterHorizontal = nullptr;
    QGroupBox* groupBox_psrs = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QTextEdit* textEdit_psrs = nullptr;
    QGroupBox* groupBox_tree_diagram = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    TreeDiagram* treeDiagram = nullptr;
    TreeView* treeView = nullptr; // scrolls and zooms the diagram
    QGroupBox* groupBox_sentence = nullptr;
    QFormLayout* formLayout = nullptr;
    MyTextEdit* textEdit_sentence = nullptr;
    QTextEdit* textEdit_parsed = nullptr;
    QMenuBar* menubar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuEdit = nullptr;
    QMenu* menuHelp = nullptr;
    QStatusBar* statusbar = nullptr;
    QToolBar* toolBar = nullptr;

    QFontComboBox* comboFont = nullptr;
    QComboBox* comboSize = nullptr;
    QCheckBox* checkboxRTL = nullptr;
    QPushButton* pushButtonTerminalNodesColor = nullptr;
    QPushButton* pushButtonOtherNodesColor = nullptr;
    QPushButton* pushButtonLinesColor = nullptr;
    QPushButton* pushButton_prevClause = nullptr;
    QPushButton* pushButton_nextClause = nullptr;
    QPushButton* pushButton_addClause = nullptr;
    QPushButton* pushButton_remClause = nullptr;
    QPushButton* pushButton_CopyTreeDiagram = nullptr;
    QPushButton* pushButton_CopyTreeDiagramRTF = nullptr;

    // The current language's rules, clauses and shown clause, which the
    // panes show.
    LanguageDocument& document() const { return *languageDocument; }
    MainWindowMarks* marks() const { return treeMarks.get(); }
    MainWindowGlosses* glosses() const { return clauseGlosses.get(); }

public Q_SLOTS:
    void actionAboutQuorvane();
    void splitterVerticalChanged(int pos, int index);
    void splitterHorizontalChanged(int pos, int index);
    void changedTabButton();
    void tabCloseRequested(int langInx);
    void psrsChanged();
    void clausesChanged();
    void clickedNextClause();
    void clickedPrevClause();
    void clickedAddClause();
    void clickedRemClause();
    void textFamily(const QString& family);
    void textSize(const QString& pointSize);
    void clickedRTL();
    void clickedTerminalNodesColorButton();
    void clickedOtherNodesColorButton();
    void clickedLinesColorButton();
    void copyTreeDiagram();
    void copyTreeDiagramRTF();
    void copyTreeDiagramRTFFitted();
    void restoreRemovedClause();
    void removeRestoredClauseAgain();
    void undoInFocusedPane();
    void redoInFocusedPane();
    void showNotationHelp();
    void exportTreeDiagram();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void setupUi();
    void setUpToolBar();
    void setUpMoreMenus();
    void setUpExportMenu();
    void setUpRtfCopyMenu();
    RtfStyle windowRtfStyle() const;
    void exportAllClauses(const ExportChoice& choice);
    void retranslateUi();
    void connectEditHandlers();
    void placeWindow();
    void fitOutputPaneToOneLine();
    void keepWindowRect(int firstPart, int a, int b);
    void pageTo(int index);
    void refuseBrackets(const QString& refused, const QString& item);
    void refuseLines(const QString& pasted);
    void removeClause(int index, bool redoing);
    QString tabbedTextOfClause(int index);
    void fillClausePane(const QString& text);
    bool storesClausePane(const QString& text);
    void hintAtSpacesWithoutTabs();
    void pickColor(QPushButton* btn, QColor& setting);
    void tabBarClicked(int index);
    void showNoLanguageState();
    void loadFoundLanguage(const QString& name);

    Workspace& workspace;
    options& opt;
    Parser& parser;
    std::unique_ptr<LanguageDocument> languageDocument;
    std::unique_ptr<TreeBuilder> treeBuilder;
    NotationHelp* notationHelp = nullptr;
    QString spacesHint; // shown while a clause line has spaces but no tab
    QString ruleErrorShown; // the status bar's message, when the rules' reading gave it
    RuleNotices* ruleNotices = nullptr; // the rules' warnings and status bar message
    QSize sizeBelowMinimum; // the last size the window system gave under the minimum
    // The shown clause came from its file with a piece the notation cannot
    // show; it is stored back only once the user changes the pane's text
    // (null while the pane is being filled).
    bool shownClauseCut = false;
    QString cutClausePaneText;
    std::unique_ptr<FontLabelMetrics> nodeMetrics;
    std::unique_ptr<ParseStopNotice> parseStops; // the parser's boxes, once per state
    std::unique_ptr<WindowRebuild> rebuilds;
    StartNotes startNotes; // the boxes asked for before the window stands
    // Last: they go first, before the window they follow.
    std::unique_ptr<MainWindowWorkbench> workbench;
    std::unique_ptr<MainWindowSteps> steps;
    std::unique_ptr<MainWindowFolder> folder;
    std::unique_ptr<MainWindowMarks> treeMarks;
    std::unique_ptr<MainWindowGlosses> clauseGlosses;
};
