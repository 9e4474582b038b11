/*
 * Builds the main window's tool bar from left to right and connects its controls to slots of
 * Ui_MainWindow. Widgets appear in the order they are added, so moving a block of code moves its
 * controls on screen. Starting values come from two places: the node and line colours from opt,
 * the font size from the application font. The controls are kept in members of the window for
 * later use.
 */
#include "app/MainWindow.h"

#include "storage/options.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolBar>

namespace {

// The button is parented to the tool bar, which deletes it, so callers keep the pointer without
// owning it. An empty tip sets none, and a width of 0 leaves the button at its natural size.
QPushButton* addButton(QToolBar* toolBar, const QString& objectName, const QString& text,
    const QString& toolTip = QString(), int fixedWidth = 0)
{
    auto* button = new QPushButton(text, toolBar);
    button->setObjectName(objectName);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    if (fixedWidth > 0)
        button->setFixedWidth(fixedWidth);
    toolBar->addWidget(button);
    return button;
}

} // namespace

// Needs toolBar to exist and opt to hold the colours to show. Run it once per window: a second run
// would add a second set of widgets and leave the members pointing at the newer ones.
void Ui_MainWindow::setUpToolBar()
{
    comboFont = new QFontComboBox(toolBar);
    toolBar->addWidget(comboFont);
    // textActivated is sent when the user picks an entry, not when code changes the current one,
    // so the box can be set from code without calling textFamily.
    connect(comboFont, &QComboBox::textActivated, this, &Ui_MainWindow::textFamily);

    comboSize = new QComboBox(toolBar);
    comboSize->setObjectName("comboSize");
    // Editable, so a size missing from the list can be typed. The validator lets " +12 " through
    // but stops "12.5" and "-3".
    comboSize->setEditable(true);
    // Whole positive numbers only; blanks around them are allowed.
    comboSize->setValidator(
        new QRegularExpressionValidator(QRegularExpression("\\s*\\+?[0-9]*\\s*"), comboSize));
    toolBar->addWidget(comboSize);
    toolBar->addSeparator();

    checkboxRTL = new QCheckBox(tr("RTL"), toolBar);
    checkboxRTL->setObjectName("checkbox_rtl");
    toolBar->addWidget(checkboxRTL);
    toolBar->addSeparator();

    pushButtonTerminalNodesColor
        = addButton(toolBar, "pushButtonTerminalNodesColor", tr("Terminal Nodes"));
    setButtonColor(pushButtonTerminalNodesColor, opt.terminalNodeColor);
    pushButtonOtherNodesColor = addButton(toolBar, "pushButtonOtherNodesColor", tr("Other Nodes"));
    setButtonColor(pushButtonOtherNodesColor, opt.otherNodeColor);
    pushButtonLinesColor = addButton(toolBar, "pushButtonLinesColor", tr("Lines"));
    setButtonColor(pushButtonLinesColor, opt.lineColor);

    // Adding the first entry to an empty box makes it current, so the smallest standard size
    // stands there until the application's size is looked up below.
    for (int size : QFontDatabase::standardSizes())
        comboSize->addItem(QString::number(size));
    connect(comboSize, &QComboBox::textActivated, this, &Ui_MainWindow::textSize);
    // A size outside the standard list, such as 13, gives -1 and leaves the first entry current.
    // The match is on the whole text, so "1" does not find "11".
    const int appSize = comboSize->findText(QString::number(QApplication::font().pointSize()),
        Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (appSize >= 0)
        comboSize->setCurrentIndex(appSize);
    toolBar->addSeparator();

    pushButton_prevClause
        = addButton(toolBar, "pushButton_prevClause", tr("<-"), tr("Previous clause"), 40);
    pushButton_nextClause
        = addButton(toolBar, "pushButton_nextClause", tr("->"), tr("Next clause"), 40);
    pushButton_addClause
        = addButton(toolBar, "pushButton_addClause", tr("+"), tr("Add a new clause"), 40);
    pushButton_remClause
        = addButton(toolBar, "pushButton_remClause", tr("-"), tr("Remove the current clause"), 40);
    pushButton_CopyTreeDiagram = addButton(
        toolBar, "pushButton_copyTreeDiagram", tr("Copy"), tr("Copy the tree diagram"), 50);
    pushButton_CopyTreeDiagramRTF = addButton(toolBar, "pushButton_CopyTreeDiagramRTF", tr("RTF"),
        tr("Copy the tree diagram as RTF object"), 50);

    // The buttons must exist by this point: connecting a null sender only prints a warning and
    // makes no connection.
    connect(pushButtonTerminalNodesColor, &QPushButton::clicked, this,
        &Ui_MainWindow::clickedTerminalNodesColorButton);
    connect(pushButtonOtherNodesColor, &QPushButton::clicked, this,
        &Ui_MainWindow::clickedOtherNodesColorButton);
    connect(
        pushButtonLinesColor, &QPushButton::clicked, this, &Ui_MainWindow::clickedLinesColorButton);
    connect(pushButton_prevClause, &QPushButton::clicked, this, &Ui_MainWindow::clickedPrevClause);
    connect(pushButton_nextClause, &QPushButton::clicked, this, &Ui_MainWindow::clickedNextClause);
    connect(pushButton_addClause, &QPushButton::clicked, this, &Ui_MainWindow::clickedAddClause);
    connect(pushButton_remClause, &QPushButton::clicked, this, &Ui_MainWindow::clickedRemClause);
    connect(
        pushButton_CopyTreeDiagram, &QPushButton::clicked, this, &Ui_MainWindow::copyTreeDiagram);
    connect(pushButton_CopyTreeDiagramRTF, &QPushButton::clicked, this,
        &Ui_MainWindow::copyTreeDiagramRTF);
}
