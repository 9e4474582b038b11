#include "app/MainWindow.h"
#include "app/WindowAccessibility.h"

#include "app/Dialogs.h"
#include "app/MyTextEdit.h"
#include "app/TreeDiagram.h"
#include "grammar/Parser.h"
#include "storage/options.h"
#include "tree/LabelMetrics.h"
#include "tree/NodeFonts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace {

// Puts the cursor after the first character, selecting nothing; an empty pane
// keeps it at the start. A character beyond the basic plane is two UTF-16
// units, and a cursor between them would split it at the next keystroke.
void placeCursorAfterFirstCharacter(QTextEdit* pane)
{
    QTextCursor cursor = pane->textCursor();
    cursor.clearSelection();
    const QTextDocument* document = pane->document();
    if (document->characterCount() > 1) {
        const bool pair = document->characterAt(0).isHighSurrogate()
            && document->characterAt(1).isLowSurrogate();
        cursor.setPosition(pair ? 2 : 1);
    }
    pane->setTextCursor(cursor);
}

} // namespace

void Ui_MainWindow::setFont()
{
    terminalNodeFont = terminalNodeFontFor(opt.FontName, opt.FontSize);
    otherNodeFont = otherNodeFontFor();
    nodeMetrics = std::make_unique<FontLabelMetrics>(terminalNodeFont, otherNodeFont);
    spacerPixels = nodeMetrics->otherNodeFontMetrics.averageCharWidth() * 2;
    parser.spacer = spacerPixels;

    textEdit_sentence->selectAll();
    textEdit_sentence->setAcceptRichText(false);
    textEdit_sentence->setFont(terminalNodeFont);
    textEdit_sentence->setCurrentFont(terminalNodeFont);

    opt.writeOptions();
}

void Ui_MainWindow::setRTL()
{
    // Each change of alignment is a step of the language's undo history:
    // none where every line is aligned already.
    const Qt::Alignment rulesAlignment = opt.rtl ? Qt::AlignRight : Qt::AlignLeft;
    bool aligned = true;
    for (QTextBlock b = textEdit_psrs->document()->begin(); b.isValid() && aligned; b = b.next())
        aligned = b.blockFormat().alignment() == rulesAlignment;
    if (!aligned) {
        textEdit_psrs->selectAll();
        textEdit_psrs->setAlignment(rulesAlignment);
    }
    placeCursorAfterFirstCharacter(textEdit_psrs);
    placeCursorAfterFirstCharacter(textEdit_sentence);

    QTextOption option = textEdit_sentence->document()->defaultTextOption();
    option.setTextDirection(opt.rtl ? Qt::RightToLeft : Qt::LeftToRight);
    textEdit_sentence->document()->setDefaultTextOption(option);
    textEdit_sentence->alignColumns();
    debugParse(QString("Clause dir=") + (opt.rtl ? "1" : "0"));
    // Unwrapped, the editor lays a pane whose lines all start at the left out
    // at no width, and keeps that width once its lines turn right to left:
    // they stayed at the left. Wrapping for a moment lays it out at its width.
    textEdit_sentence->setLineWrapMode(QTextEdit::WidgetWidth);
    textEdit_sentence->setLineWrapMode(QTextEdit::NoWrap);
}

void Ui_MainWindow::textFamily(const QString& family)
{
    opt.setFontFamily(family);
    QFont font = textEdit_sentence->font();
    font.setFamily(family);
    textEdit_sentence->setFont(font);
    setFont();
    DoBuild();
}

void Ui_MainWindow::textSize(const QString& pointSize)
{
    bool ok = false;
    const int size = pointSize.trimmed().toInt(&ok);
    if (!ok || size <= 0)
        return;
    opt.setFontSize(size);
    textEdit_sentence->setFontPointSize(size);
    QFont font = textEdit_sentence->font();
    font.setPointSize(size);
    textEdit_sentence->setFont(font);
    setFont();
    DoBuild();
}

void Ui_MainWindow::clickedRTL()
{
    opt.setRTL(checkboxRTL->isChecked());
    setRTL();
    DoBuild();
}

void Ui_MainWindow::pickColor(QPushButton* btn, QColor& setting)
{
    const QColor chosen = Dialogs::current().getColor(setting);
    if (!chosen.isValid())
        return;
    setting = chosen;
    setButtonColor(btn, chosen);
    opt.writeOptions();
    treeDiagram->update();
}

void Ui_MainWindow::clickedTerminalNodesColorButton()
{
    pickColor(pushButtonTerminalNodesColor, opt.terminalNodeColor);
}

void Ui_MainWindow::clickedOtherNodesColorButton()
{
    pickColor(pushButtonOtherNodesColor, opt.otherNodeColor);
}

void Ui_MainWindow::clickedLinesColorButton()
{
    pickColor(pushButtonLinesColor, opt.lineColor);
}

void Ui_MainWindow::setButtonColor(QPushButton* btn, const QColor& color)
{
    const int r = color.red(), g = color.green(), b = color.blue();
    btn->setStyleSheet(QString("QWidget { color: rgb(%1,%2,%3); background-color: rgb(%4,%5,%6) }")
                           .arg(255 - r)
                           .arg(255 - g)
                           .arg(255 - b)
                           .arg(r)
                           .arg(g)
                           .arg(b));
    WindowAccessibility::describeColourButton(btn, color);
}
