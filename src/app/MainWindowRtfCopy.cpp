/*
 * Gathers the window's fonts, colours, marks and glosses into one RtfStyle and makes the tree into
 * two drawings from it, RTF and ODF, which go to the clipboard together. The menu action set up
 * here starts the copy, and the status bar tells how it ended.
 */
#include "app/MainWindow.h"
#include "app/MainWindowMarks.h"

#include "app/TreeDiagram.h"
#include "app/platform/RtfClipboard.h"
#include "export/GlossSpacedTree.h"
#include "export/OdfDrawing.h"
#include "export/RtfExport.h"
#include "export/WordGlosses.h"
#include "storage/options.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>

// The RTF copy fitted to a page's text column, beside the button's own copy
// at the screen's size: on the Edit menu and on the button's context menu.
void Ui_MainWindow::setUpRtfCopyMenu()
{
    actionCopyRtfFitted = new QAction(tr("Copy RTF fitted to %1 cm").arg(defaultRtfWidthCm), this);
    actionCopyRtfFitted->setObjectName("actionCopyRtfFitted");
    connect(
        actionCopyRtfFitted, &QAction::triggered, this, &Ui_MainWindow::copyTreeDiagramRTFFitted);
    menuEdit->addSeparator();
    menuEdit->addAction(actionCopyRtfFitted);

    pushButton_CopyTreeDiagramRTF->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pushButton_CopyTreeDiagramRTF, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) {
            // The menu can live on the stack because exec() blocks until it closes. The fitted
            // action belongs to the window and outlives it.
            QMenu menu(pushButton_CopyTreeDiagramRTF);
            menu.addAction(tr("Copy RTF"), this, &Ui_MainWindow::copyTreeDiagramRTF);
            menu.addAction(actionCopyRtfFitted);
            menu.exec(pushButton_CopyTreeDiagramRTF->mapToGlobal(at));
        });
}

RtfStyle Ui_MainWindow::windowRtfStyle() const
{
    RtfStyle style;
    style.rtl = opt.rtl;
    style.otherFontFamily = otherNodeFont.family();
    style.otherPointSize = otherNodeFont.pointSize();
    style.languageFontFamily = opt.FontName;
    style.terminalPointSize = terminalNodeFont.pointSize();
    style.terminalNodeColor = opt.terminalNodeColor;
    style.otherNodeColor = opt.otherNodeColor;
    style.lineColor = opt.lineColor;
    // Font heights are measured in pixels, while the font sizes above are in points.
    style.H = QFontMetrics(otherNodeFont).height();
    if (treeMarks)
        style.marks = treeMarks->current();
    style.glosses = treeDiagram->shownGlosses();
    // Captured by value, so the function stays usable wherever the style is copied and keeps the
    // font of this moment.
    const QFont glossFont = otherNodeFont;
    style.glossWidth
        = [glossFont](const QString& text) { return glossPixelWidth(text, glossFont); };
    style.wordFontHeight = QFontMetrics(terminalNodeFont).height();
    return style;
}

void Ui_MainWindow::copyTreeDiagramRTFFitted()
{
    const RtfStyle style = windowRtfStyle();
    const TreeForGlosses tree(treeDiagram->topNode.get(), style.glosses,
        treeDiagram->style ? treeDiagram->style() : DiagramStyle());
    // This pointer comes from `tree`, which has to stay in scope until both drawings are made.
    const NODE* topNode = tree.get();
    const QByteArray document = fittedRtfDocument(topNode, style, defaultRtfWidthCm);
    // The RTF call takes the width itself, but the ODF call takes only a style, so the scale for
    // that same width is set in a copy.
    RtfStyle fitted = style;
    fitted.scale = rtfFitScale(topNode, defaultRtfWidthCm);
    QString error;
    if (!putRtfOnClipboard(document, odfDrawingPackage(topNode, fitted), &error))
        statusBarMsg(tr("The tree could not be copied as RTF: %1").arg(error));
    else
        statusBarMsg(tr("Diagram copied as an RTF drawing %1 cm wide").arg(defaultRtfWidthCm));
}
