/*
 * Builds the main window and joins its panes to one LanguageDocument: language tabs on top, then
 * the rules beside the tree diagram, the clause, and the bracketed result. The constructor fixes
 * the order: widgets, tabs, first language, first build, and only then the edit handlers, the
 * workbench and the docks. Passing notes go through statusBarMsg() and boxes through msg(), which
 * startNotes can hold back. The window's place and the splitter positions are kept in `opt` as
 * comma-separated text and written as they change.
 */
#include "app/MainWindow.h"
#include "app/MainWindowGlosses.h"
#include "app/MainWindowMarks.h"

#include "QuorvaneVersion.h"
#include "app/AppIcon.h"
#include "app/AppendClause.h"
#include "app/BracketedTreeCopy.h"
#include "app/Dialogs.h"
#include "app/DockMemory.h"
#include "app/DrawnTree.h"
#include "app/Highlighter.h"
#include "app/ImportTrees.h"
#include "app/LicensedTreesDock.h"
#include "app/MainWindowFolder.h"
#include "app/MainWindowSteps.h"
#include "app/MainWindowWorkbench.h"
#include "app/MyTextEdit.h"
#include "app/OutputPane.h"
#include "app/ParseStopNotice.h"
#include "app/RuleNotices.h"
#include "app/RulesDocuments.h"
#include "app/ShownMessages.h"
#include "app/SuggestRules.h"
#include "app/TabCloseButton.h"
#include "app/TabStripHeight.h"
#include "app/TreeDiagram.h"
#include "app/TreeView.h"
#include "app/WindowAccessibility.h"
#include "app/WindowKeyboard.h"
#include "app/WindowRebuild.h"
#include "app/WindowRoom.h"
#include "grammar/ClauseNotation.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"
#include "storage/Workspace.h"
#include "storage/options.h"
#include "tree/LabelMetrics.h"
#include "tree/TreeBuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The output pane's share in applySplitterSizes(), since the settings store no size for it.
const int outputPaneHeight = 60;

// Reads "a,b,c,..." into whole numbers; false when a part is missing or not a number.
bool readWholeNumbers(const QString& text, int count, QList<int>& numbers)
{
    // Parts beyond `count` are ignored, and blanks around a number are allowed: "300, 200" with
    // count 2 gives 300 and 200.
    const QStringList parts = text.split(',');
    if (parts.size() < count)
        return false;
    // On failure the list may be untouched or partly filled ("12,x" leaves 12 and 0), so callers
    // may use it only after true.
    numbers.clear();
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        numbers.append(parts[i].trimmed().toInt(&ok));
        if (!ok)
            return false;
    }
    return true;
}

QSizePolicy policy(QSizePolicy::Policy h, QSizePolicy::Policy v, int hStretch, int vStretch)
{
    // QSizePolicy's constructor takes no stretch factors, so they are set afterwards; they weigh
    // how a layout shares out spare room.
    QSizePolicy p(h, v);
    p.setHorizontalStretch(hStretch);
    p.setVerticalStretch(vStretch);
    return p;
}

// The clause and output panes share every setting but the placeholder.
void setUpClauseLikePane(QTextEdit* pane)
{
    pane->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding, 30, 30));
    pane->setMinimumSize(10, 10);
    pane->setSizeIncrement(0, 0);
    pane->setFont(QFont("Noori Nastaliq MT", 14));
    // Set on the pane itself, so the pane does not inherit a direction from its parent.
    pane->setLayoutDirection(Qt::LeftToRight);
    pane->setAutoFillBackground(false);
    pane->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
}

} // namespace

// The steps below depend on one another: the panes must exist before a language fills them, and
// the helpers made near the end take the document, the workbench or the finished widgets by
// reference.
Ui_MainWindow::Ui_MainWindow(Workspace& workspace, Parser& parser)
    : QMainWindow(nullptr)
    , workspace(workspace)
    , opt(workspace.settings())
    , parser(parser)
    , languageDocument(std::make_unique<LanguageDocument>(workspace, parser))
    , treeBuilder(std::make_unique<TreeBuilder>())
{
    setWindowIcon(applicationIcon());
    placeWindow();
    setupUi();

    // A copy, so the name stays the same through the steps below even if the setting changes
    // meanwhile.
    const QString remembered = opt.LanguageName;
    int current = -1;
    for (int i = 0; i < int(opt.Languages.size()); ++i) {
        addTab(opt.Languages[i].LanguageName);
        if (opt.Languages[i].LanguageName == remembered)
            current = i;
    }
    // -1 means the remembered name matched no language, and the first tab is taken.
    // changedTabButton() is connected only later, in connectEditHandlers(), so choosing the tab
    // here does not call it; setLanguage() below loads the language.
    tabWidget->setCurrentIndex(current < 0 ? 0 : current);

    setUpToolBar();
    setUpMoreMenus();
    fitOutputPaneToOneLine();

    // Storage problems reach the user, not only the trace.
    connect(&document(), &LanguageDocument::message, this, &Ui_MainWindow::statusBarMsg);
    // Called after the connection above, so that a message sent from here on finds its receiver.
    document().reportMessages();
    // Before the first clause is shown: the pane shows its glosses.
    clauseGlosses = std::make_unique<MainWindowGlosses>(*this, document());
    // Connected before the first setLanguage(), so that a page turn it causes already reaches the
    // window.
    connect(&document(), &LanguageDocument::paged, this, &Ui_MainWindow::pageTo);

    if (opt.Languages.empty())
        showNoLanguageState();
    else
        setLanguage(remembered);
    ruleNotices = new RuleNotices(*textEdit_psrs, *statusbar, document());
    // Set only once the panes have been filled for the first time; the destructor clears it again.
    doingSave = true;
    DoBuild();
    // After the first build, because the tree pane's title is worked out from the document.
    retranslateUi();
    // Last of the pane setup: textChanged also comes when the program sets a text, and filling the
    // panes earlier would otherwise run clausesChanged() and psrsChanged() as if the user had
    // typed.
    connectEditHandlers();
    // Made before the docks and helpers below that take *workbench; the document gets only a plain
    // pointer, and the window keeps ownership.
    workbench = std::make_unique<MainWindowWorkbench>(*this, document());
    document().follow(workbench.get());
    steps = std::make_unique<MainWindowSteps>(*this, document());
    // The window is its Qt parent and deletes it, so no pointer is kept. Its constructor looks for
    // menuParse in the menu bar, so whatever adds that menu has to run earlier.
    new LicensedTreesDock(*this, document(), *workbench);
    new SuggestRules(*this, document(), *workbench->menu);
    folder = std::make_unique<MainWindowFolder>(*this, document(), workspace);
    treeMarks = std::make_unique<MainWindowMarks>(*this, document());
    new ImportTrees(*this, document(), workspace);
    new BracketedTreeCopy(*this);
    new WindowAccessibility(*this);
    new WindowKeyboard(*this);
    new AppendClause(*this, document());
    new DockMemory(*this, opt, *workbench, *steps);
    new WindowRoom(*this);
    // The first language was set before treeMarks existed, so it is told of it here.
    treeMarks->languageLoaded();

    // msg() offers its texts to startNotes before opening a box; what release() returns goes to
    // the status bar as one message, and an empty text leaves the bar alone.
    if (const QString notes = startNotes.release(opt.readProblems); !notes.isEmpty())
        statusBarMsg(notes);
}

Ui_MainWindow::~Ui_MainWindow()
{
    // Qt destroys the widgets after this body; none of their change signals
    // may reach the handlers of a half-destroyed window.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    doingSave = false;
    // The document is held by a unique_ptr and was given no parent, so the loop over the window's
    // children does not cut its connections; its reporting is ended separately.
    document().stopReporting();
}

void Ui_MainWindow::placeWindow()
{
    QList<int> r;
    // Missing or unreadable numbers, or a width or height of 0 or less, give the default
    // rectangle. A negative x or y is accepted, since a screen left of or above the primary one
    // has such coordinates.
    if (!readWholeNumbers(opt.windowRect, 4, r) || r[2] <= 0 || r[3] <= 0)
        r = { 16, 16, 1280, 600 };
    QRect frame(r[0], r[1], r[2], r[3]);

    // A window saved on a screen that is no longer attached would open out of
    // reach; bring it back onto the primary screen.
    bool visible = false;
    // The slightest overlap with one screen's usable area counts as visible. With a single screen
    // 1920 wide, a window stored at x = 2000 is out of reach and is moved.
    for (const QScreen* screen : QGuiApplication::screens())
        visible = visible || screen->availableGeometry().intersects(frame);
    if (!visible && QGuiApplication::primaryScreen()) {
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        // Only the corner moves; the stored size is kept, even if it is larger than the screen.
        frame.moveTopLeft(avail.topLeft() + QPoint(16, 16));
    }
    // move() places the outer frame while resize() sets the inside. moveEvent() stores pos() and
    // resizeEvent() stores width() and height(), the same pair, so stored numbers can be put back
    // without converting them.
    move(frame.topLeft());
    resize(frame.size());
}

// Makes the widgets and their fixed connections. Widgets get a parent as they are made or when a
// container takes them, so Qt deletes them with the window. Most of the texts come later, from
// retranslateUi(), and the handlers for edits from connectEditHandlers().
void Ui_MainWindow::setupUi()
{
    actionExit = new QAction(this);
    actionExit->setObjectName("actionExit");
    actionCut = new QAction(this);
    actionCut->setObjectName("actionCut");
    actionCopy = new QAction(this);
    actionCopy->setObjectName("actionCopy");
    actionPaste = new QAction(this);
    actionPaste->setObjectName("actionPaste");
    actionAbout_Quorvane = new QAction(this);
    actionAbout_Quorvane->setObjectName("actionAboutQuorvane");

    centralwidget = new QWidget(this);
    centralwidget->setObjectName("centralwidget");
    centralwidget->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding, 30, 30));
    verticalLayout_2 = new QVBoxLayout(centralwidget);
    verticalLayout_2->setObjectName("verticalLayout_2");

    tabWidget = new QTabWidget(centralwidget);
    tabWidget->setObjectName("tabWidget");
    TabStripHeight::follow(*tabWidget);
    TabCloseButton::closableTabs(*tabWidget);
    tab = new QWidget();
    tab->setObjectName("tab_create_new");
    // The tab widget becomes the page's owner here. It is the only tab so far, hence index 0 for
    // the close button below, and its "+" comes from retranslateUi().
    tabWidget->addTab(tab, QString());
    // The "+" tab shows a close button like every tab; closing it does nothing.
    TabCloseButton::give(*tabWidget->tabBar(), 0);
    verticalLayout_2->addWidget(tabWidget);

    frameMain = new QFrame(centralwidget);
    frameMain->setObjectName("frameMain");
    frameMain->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding, 30, 30));
    verticalLayout = new QVBoxLayout(frameMain);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    // Holds the upper frame, the clause group and the output pane in the order they are made with
    // it as parent. applySplitterSizes() lists its sizes in that order, so making them in another
    // order would swap the heights.
    splitterVertical = new QSplitter(Qt::Vertical, frameMain);
    splitterVertical->setObjectName("splitterVertical");
    splitterVertical->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding, 30, 30));

    frame_upper = new QFrame(splitterVertical);
    frame_upper->setObjectName("frame_upper");
    frame_upper->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding, 30, 30));
    frame_upper->setMinimumSize(300, 298);
    // 16777215 is Qt's own largest widget size, so this sets no limit.
    frame_upper->setMaximumSize(16777215, 16777215);
    gridLayout = new QGridLayout(frame_upper);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    // The rules are made first and the tree second; the two stored horizontal sizes follow that
    // order.
    splitterHorizontal = new QSplitter(Qt::Horizontal, frame_upper);
    splitterHorizontal->setObjectName("splitterHorizontal");
    splitterHorizontal->setSizePolicy(
        policy(QSizePolicy::Expanding, QSizePolicy::Expanding, 30, 30));
    splitterHorizontal->setMinimumSize(5, 5);
    splitterHorizontal->setAutoFillBackground(false);
    splitterHorizontal->setChildrenCollapsible(true);

    groupBox_psrs = new QGroupBox(splitterHorizontal);
    groupBox_psrs->setObjectName("groupBox_psrs");
    // Ignored sideways: the pane takes the width the splitter gives it, whatever its contents
    // would ask for.
    groupBox_psrs->setSizePolicy(policy(QSizePolicy::Ignored, QSizePolicy::Expanding, 30, 30));
    groupBox_psrs->setMinimumSize(100, 100);
    gridLayout_2 = new QGridLayout(groupBox_psrs);
    gridLayout_2->setObjectName("gridLayout_2");
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(9, 9, 9, 9);
    textEdit_psrs = new QTextEdit(groupBox_psrs);
    textEdit_psrs->setObjectName("textEdit_psrs");
    textEdit_psrs->setSizePolicy(policy(QSizePolicy::Ignored, QSizePolicy::Expanding, 10, 30));
    gridLayout_2->addWidget(textEdit_psrs, 0, 0);
    highLighter = new Highlighter(textEdit_psrs->document(), document());
    rulesDocuments = new RulesDocuments(*textEdit_psrs, document(), this);

    groupBox_tree_diagram = new QGroupBox(splitterHorizontal);
    groupBox_tree_diagram->setObjectName("groupBox_tree_diagram");
    groupBox_tree_diagram->setSizePolicy(
        policy(QSizePolicy::Preferred, QSizePolicy::Expanding, 30, 30));
    groupBox_tree_diagram->setMinimumSize(100, 100);
    horizontalLayout = new QHBoxLayout(groupBox_tree_diagram);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSizeConstraint(QLayout::SetNoConstraint);
    {
        // Only the top margin is changed, to 3; the other three are read first and put back as the
        // style gave them.
        int left, top, right, bottom;
        horizontalLayout->getContentsMargins(&left, &top, &right, &bottom);
        horizontalLayout->setContentsMargins(left, 3, right, bottom);
    }
    treeDiagram = new TreeDiagram(groupBox_tree_diagram);
    treeDiagram->setObjectName("treeDiagram");
    treeDiagram->setStyleSheet("QWidget { background-color: white }");
    // The style sheet's polish turns automatic filling off: on again, for white.
    treeDiagram->ensurePolished();
    treeDiagram->setAutoFillBackground(true);
    // A function rather than a stored value: fonts, colours and direction are read each time it is
    // called, so a changed setting counts from the next call on.
    treeDiagram->style = [this] {
        DiagramStyle s;
        s.terminalNodeFont = terminalNodeFont;
        s.otherNodeFont = otherNodeFont;
        s.terminalNodeColor = opt.terminalNodeColor;
        s.otherNodeColor = opt.otherNodeColor;
        s.lineColor = opt.lineColor;
        s.rtl = opt.rtl;
        return s;
    };
    // Goes through msg() and not straight to a box, so a problem met during the first build can
    // still be held back by startNotes.
    treeDiagram->msg = [this](const QString& title, const QString& text) { msg(title, text); };
    treeView = new TreeView(treeDiagram, groupBox_tree_diagram);
    // A zoom of 1.25 is shown as "Zoom 125 %".
    connect(treeView, &TreeView::zoomChanged, this,
        [this](double zoom) { statusBarMsg(tr("Zoom %1 %").arg(qRound(zoom * 100))); });
    horizontalLayout->addWidget(treeView);
    gridLayout->addWidget(splitterHorizontal, 0, 0);

    groupBox_sentence = new QGroupBox(splitterVertical);
    groupBox_sentence->setObjectName("groupBox_sentence");
    groupBox_sentence->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Preferred, 30, 0));
    groupBox_sentence->setMinimumSize(50, 161);
    formLayout = new QFormLayout(groupBox_sentence);
    formLayout->setObjectName("formLayout");
    textEdit_sentence = new MyTextEdit(groupBox_sentence);
    textEdit_sentence->setObjectName("textEdit_sentence");
    setUpClauseLikePane(textEdit_sentence);
    formLayout->setWidget(0, QFormLayout::SpanningRole, textEdit_sentence);
    connect(textEdit_sentence, &MyTextEdit::pageUpPressed, this, &Ui_MainWindow::clickedPrevClause);
    connect(
        textEdit_sentence, &MyTextEdit::pageDownPressed, this, &Ui_MainWindow::clickedNextClause);
    connect(textEdit_sentence, &MyTextEdit::bracketsRefused, this, &Ui_MainWindow::refuseBrackets);

    textEdit_parsed = new OutputPane(splitterVertical);
    textEdit_parsed->setObjectName("textEdit_parsed");
    setUpClauseLikePane(textEdit_parsed);
    // Nothing reads what would be typed here; the result stays selectable.
    textEdit_parsed->setReadOnly(true);
    // Has to follow setReadOnly(), which sets these flags itself; selecting by keyboard is asked
    // for here along with the mouse.
    textEdit_parsed->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    verticalLayout->addWidget(splitterVertical);
    verticalLayout_2->addWidget(frameMain);
    setCentralWidget(centralwidget);

    menubar = new QMenuBar(this);
    menubar->setObjectName("menubar");
    menubar->setGeometry(QRect(0, 0, 958, 26));
    menuFile = new QMenu(menubar);
    menuFile->setObjectName("menuFile");
    menuEdit = new QMenu(menubar);
    menuEdit->setObjectName("menuEdit");
    menuHelp = new QMenu(menubar);
    menuHelp->setObjectName("menuHelp");
    setMenuBar(menubar);
    statusbar = new QStatusBar(this);
    statusbar->setObjectName("statusbar");
    setStatusBar(statusbar);
    toolBar = new QToolBar(this);
    toolBar->setObjectName("toolBar");
    toolBar->setSizePolicy(policy(QSizePolicy::Preferred, QSizePolicy::Fixed, 0, 30));
    toolBar->setMinimumSize(30, 30);
    addToolBar(Qt::TopToolBarArea, toolBar);

    menubar->addAction(menuFile->menuAction());
    menubar->addAction(menuEdit->menuAction());
    menubar->addAction(menuHelp->menuAction());
    // Called before Exit is added, so whatever it puts into the File menu stands above Exit.
    setUpExportMenu();
    menuFile->addAction(actionExit);
    menuEdit->addAction(actionCut);
    menuEdit->addAction(actionCopy);
    menuEdit->addAction(actionPaste);
    QAction* about = menuHelp->addAction(tr("About Quorvane"));
    connect(about, &QAction::triggered, this, &Ui_MainWindow::actionAboutQuorvane);

    // The menu entries the window has always shown get their obvious behaviour.
    connect(actionExit, &QAction::triggered, this, &QWidget::close);
    // Cut, Copy and Paste act on the text pane that has the focus. With the focus elsewhere, or
    // nowhere, the cast gives null and nothing happens.
    connect(actionCut, &QAction::triggered, this, [] {
        if (auto* edit = qobject_cast<QTextEdit*>(QApplication::focusWidget()))
            edit->cut();
    });
    connect(actionCopy, &QAction::triggered, this, [] {
        if (auto* edit = qobject_cast<QTextEdit*>(QApplication::focusWidget()))
            edit->copy();
    });
    connect(actionPaste, &QAction::triggered, this, [] {
        if (auto* edit = qobject_cast<QTextEdit*>(QApplication::focusWidget()))
            edit->paste();
    });

    // "+" chosen while current (no language left) changes no tab: the click offers one.
    connect(tabWidget->tabBar(), &QTabBar::tabBarClicked, this, &Ui_MainWindow::tabBarClicked);
}

void Ui_MainWindow::retranslateUi()
{
    // Replaces the whole title, so it must run before showFolderReadOnly(), whose "(read only)"
    // would otherwise be lost.
    setWindowTitle(QStringLiteral("Quorvane " QUORVANE_RELEASE_DATE));
    actionExit->setText(tr("Exit"));
    actionCut->setText(tr("Cut"));
    actionCopy->setText(tr("Copy"));
    actionPaste->setText(tr("Paste"));
    actionAbout_Quorvane->setText(tr("About Quorvane"));
    // Looked up rather than taken as 0, because the language tabs have been added by now.
    tabWidget->setTabText(tabWidget->indexOf(tab), tr("+"));
    groupBox_psrs->setTitle(tr("PSRs"));
    groupBox_tree_diagram->setTitle(DrawnTree::title(document()));
    textEdit_sentence->setPlaceholderText(tr("Test"));
    menuFile->setTitle(tr("File"));
    menuEdit->setTitle(tr("Edit"));
    menuHelp->setTitle(tr("Help"));
    toolBar->setWindowTitle(tr("toolBar"));
}

void Ui_MainWindow::connectEditHandlers()
{
    connect(tabWidget, &QTabWidget::currentChanged, this, &Ui_MainWindow::changedTabButton);
    connect(tabWidget, &QTabWidget::tabCloseRequested, this, &Ui_MainWindow::tabCloseRequested);
    connect(textEdit_sentence, &QTextEdit::textChanged, this, &Ui_MainWindow::clausesChanged);
    connect(
        splitterVertical, &QSplitter::splitterMoved, this, &Ui_MainWindow::splitterVerticalChanged);
    connect(splitterHorizontal, &QSplitter::splitterMoved, this,
        &Ui_MainWindow::splitterHorizontalChanged);
    connect(textEdit_psrs, &QTextEdit::textChanged, this, &Ui_MainWindow::psrsChanged);
    // checkboxRTL is not made in setupUi(), so it must have been made by another setup step before
    // this runs.
    connect(checkboxRTL, &QCheckBox::stateChanged, this, &Ui_MainWindow::clickedRTL);
}

// No pane may be squeezed under another, and the output pane always shows
// its one line whole, whatever sizes the settings file stores.
void Ui_MainWindow::fitOutputPaneToOneLine()
{
    // Applies the style first, so that the font and frame width measured below are the final ones.
    textEdit_parsed->ensurePolished();
    // Measured as the pane lays its text out, margins included.
    QTextDocument probe;
    probe.setDefaultFont(textEdit_parsed->font());
    probe.setDocumentMargin(textEdit_parsed->document()->documentMargin());
    // Only the height of this line is used, so a short sample will do.
    probe.setPlainText("(S)");
    // One line that scrolls sideways when it is longer than the pane.
    textEdit_parsed->setLineWrapMode(QTextEdit::NoWrap);
    // Text height rounded up, the frame above and below, and room for the sideways scroll bar,
    // which would otherwise cover the line when it appears. A text 31.2 high with a frame of 1 and
    // a bar of 14 gives 32 + 2 + 14 = 48.
    const int oneLine = int(std::ceil(probe.size().height())) + 2 * textEdit_parsed->frameWidth()
        + textEdit_parsed->horizontalScrollBar()->sizeHint().height();
    textEdit_parsed->setMinimumHeight(oneLine);
    // A pane that may not collapse stops at its minimum height when the handle is dragged, instead
    // of vanishing.
    for (int i = 0; i < splitterVertical->count(); ++i)
        splitterVertical->setCollapsible(i, false);
}

void Ui_MainWindow::applySplitterSizes()
{
    QList<int> sizes;
    if (readWholeNumbers(opt.SplitterPosnVertical, 2, sizes)) {
        // Two stored sizes for three panes: left alone, Qt would give the
        // output pane nothing, and the bracketed result would not be seen.
        sizes.append(outputPaneHeight);
        // "300,200" becomes 300, 200 and 60. They need not add up to the splitter's height:
        // QSplitter shares out the difference by their relative weight. Text that cannot be read
        // leaves the present sizes alone.
        splitterVertical->setSizes(sizes);
    }
    if (readWholeNumbers(opt.SplitterPosnHorizontal, 2, sizes))
        splitterHorizontal->setSizes(sizes);
}

// ---- services ------------------------------------------------------------

void Ui_MainWindow::statusBarMsg(const QString& text)
{
    const QString shown = messageForDisplay(text);
    statusbar->clearMessage();
    // Shown for four seconds.
    statusbar->showMessage(shown, 4000);
    // Cleared on every call, so a caller that wants it set has to do so after statusBarMsg()
    // returns.
    ruleErrorShown.clear(); // unless the rules' reading gave it
}

void Ui_MainWindow::msg(const QString& title, const QString& text)
{
    // When startNotes keeps the text no box opens now; the constructor shows what was kept on the
    // status bar at its end.
    if (startNotes.keep(text))
        return;
    // The log is complete up to the box while the user looks at it.
    trace::Batch::flush();
    Dialogs::current().about(this, messageForDisplay(title), messageForDisplay(text));
}

void Ui_MainWindow::debugParse(const QString& text)
{
    trace::writeLine(text);
}

void Ui_MainWindow::DoBuild()
{
    // Made at the first build and used again for every later one.
    if (!rebuilds)
        rebuilds = std::make_unique<WindowRebuild>(*this);
    rebuilds->DoBuild();
}

QString Ui_MainWindow::toTabbedText(const QString& text)
{
    // The leading :: picks the free function, not this method. Problems it finds come back through
    // msg().
    return ::toTabbedText(
        text, opt.rtl, [this](const QString& title, const QString& body) { msg(title, body); });
}

QString Ui_MainWindow::fromTabbedText(const QString& text)
{
    // Without the leading :: this would call itself without end.
    return ::fromTabbedText(text);
}

QString Ui_MainWindow::clausePaneText() const
{
    return textEdit_sentence->toPlainText();
}

void Ui_MainWindow::rehighlightRules()
{
    highLighter->rehighlightLines();
}

void Ui_MainWindow::setOutputPaneText(const QString& text)
{
    textEdit_parsed->setText(text);
}

void Ui_MainWindow::buildTreeFromParsed()
{
    // Also the way back from a listed tree: LicensedTreesDock::drawFinalTree() calls this to put
    // the clause's own tree in the pane again.
    treeDiagram->setTree(DrawnTree::build(*this));
}

// ---- geometry --------------------------------------------------------------

void Ui_MainWindow::moveEvent(QMoveEvent*)
{
    keepWindowRect(0, pos().x(), pos().y());
}

void Ui_MainWindow::resizeEvent(QResizeEvent*)
{
    // Without a window manager the window system may make the window smaller
    // than its minimum, and the panes would lie over one another: the
    // minimum is asked for again, once for each size given, so a manager
    // that insists is not fought.
    const QSize least = size().expandedTo(minimumSize());
    // With a minimum of 700 x 500, a window given 600 x 550 has 700 x 550 as `least`. Once the
    // size is large enough the remembered one is forgotten, so a later shrink to it asks again.
    if (least == size()) {
        sizeBelowMinimum = QSize();
    } else if (size() != sizeBelowMinimum) {
        // Remembered before asking: if the same size comes straight back, the test above stops a
        // second request. The request waits for the event loop, so no resize starts inside this
        // handler, and it works from the size the window has by then.
        sizeBelowMinimum = size();
        QTimer::singleShot(0, this, [this] { resize(size().expandedTo(minimumSize())); });
    }
    keepWindowRect(2, width(), height());
}

// Replaces two neighbouring parts of the stored "x,y,w,h", leaving the other
// two as they are stored.
void Ui_MainWindow::keepWindowRect(int firstPart, int a, int b)
{
    // firstPart is 0 for x and y, 2 for width and height. "16,16,1280,600" with 2, 1000 and 700
    // becomes "16,16,1000,700".
    QStringList parts = opt.windowRect.split(',');
    // With fewer than four parts the indexes below could run past the end, so the text is logged
    // and left as it is.
    if (parts.size() < 4) {
        debugParse("Exception: the stored window rectangle \"" + opt.windowRect
            + "\" has fewer than four parts");
        return;
    }
    parts[firstPart] = QString::number(a);
    parts[firstPart + 1] = QString::number(b);
    opt.windowRect = parts.join(',');
    // Written at every move and resize event, so the last place is kept even if the program does
    // not end normally.
    if (!opt.writeOptions())
        debugParse("Exception: the settings file could not be written");
}

void Ui_MainWindow::splitterVerticalChanged(int pos, int)
{
    opt.SplitterPosnVertical
        = QString::number(pos) + "," + QString::number(splitterVertical->height() - pos);
    opt.writeOptions();
}

void Ui_MainWindow::splitterHorizontalChanged(int pos, int)
{
    // The left pane's width and the rest, the form applySplitterSizes() reads: a splitter 1000
    // wide with its handle at 400 is stored as "400,600".
    opt.SplitterPosnHorizontal
        = QString::number(pos) + "," + QString::number(splitterHorizontal->width() - pos);
    opt.writeOptions();
}

void Ui_MainWindow::actionAboutQuorvane()
{
    // Opened directly and not through msg(), so startNotes has no chance to keep it back.
    Dialogs::current().about(this, tr("About"),
        tr("Quorvane is a tool to build grammar trees from a sentence and a set of PSRs."));
}
