#include "app/MainWindow.h"

#include "app/TreeDiagram.h"
#include "app/platform/RtfClipboard.h"
#include "export/RtfDrawing.h"
#include "storage/options.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>

void Ui_MainWindow::copyTreeDiagram()
{
    QGuiApplication::clipboard()->setPixmap(treeDiagram->grabTreeImage());
}

void Ui_MainWindow::copyTreeDiagramRTF()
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
    style.H = QFontMetrics(otherNodeFont).height();

    RtfDrawing drawing;
    const QByteArray document = drawing.build(treeDiagram->topNode.get(), style);
    QString error;
    if (!putRtfOnClipboard(document, &error))
        statusBarMsg("The tree could not be copied as RTF: " + error);
}
