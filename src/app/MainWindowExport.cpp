/*
 * Takes the drawn tree out of the window, to the clipboard as an image or an RTF drawing, or to
 * files for the shown clause or for all clauses. The single-tree paths read the tree, style, marks
 * and glosses from the diagram pane as it stands, so they give what was last built there. The
 * export of all clauses instead gathers rules, clauses, marks and glosses into one LanguageExport
 * and hands that over. Outcomes are reported in the status bar, except when the export dialog is
 * cancelled, which ends silently.
 */
#include "app/MainWindow.h"
#include "app/MainWindowGlosses.h"
#include "app/MainWindowMarks.h"

#include "app/Dialogs.h"
#include "app/DrawnTree.h"
#include "app/ExportDialog.h"
#include "app/ExportReplace.h"
#include "app/TreeDiagram.h"
#include "app/platform/RtfClipboard.h"
#include "export/CopyImage.h"
#include "export/DiagramExport.h"
#include "export/ExportAll.h"
#include "export/GlossSpacedTree.h"
#include "export/OdfDrawing.h"
#include "export/RtfDrawing.h"
#include "export/RtfExport.h"
#include "storage/options.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>

void Ui_MainWindow::copyTreeDiagram()
{
    // The style is a callback that may be unset; a default DiagramStyle then stands in, here and
    // in the other exports.
    const DiagramStyle style = treeDiagram->style ? treeDiagram->style() : DiagramStyle();
    auto* data = new QMimeData;
    const QVector<Mark> marks = treeMarks ? treeMarks->current() : QVector<Mark>();
    const ClauseGlosses glosses = treeDiagram->shownGlosses();
    data->setImageData(copyImage(treeDiagram->topNode.get(), style, marks, glosses));
    // The same tree as a vector picture, for programs that take SVG pastes.
    ExportOptions svgOptions;
    svgOptions.marks = marks;
    svgOptions.glosses = glosses;
    const QByteArray svg = exportBytes(treeDiagram->topNode.get(), style, svgOptions, nullptr);
    // An empty result means there is no SVG to offer, and the clipboard then carries the image
    // alone.
    if (!svg.isEmpty())
        data->setData(QStringLiteral("image/svg+xml"), svg);
    // The clipboard takes ownership of the data, so it is not deleted here and must not be touched
    // afterwards.
    QGuiApplication::clipboard()->setMimeData(data);
    statusBarMsg(tr("Diagram copied as an image"));
}

void Ui_MainWindow::copyTreeDiagramRTF()
{
    const RtfStyle style = windowRtfStyle();
    // Both the RTF document and the drawing package are built from this one tree, so the two
    // formats on the clipboard agree.
    const TreeForGlosses tree(treeDiagram->topNode.get(), style.glosses,
        treeDiagram->style ? treeDiagram->style() : DiagramStyle());
    RtfDrawing drawing;
    const QByteArray document = drawing.build(tree.get(), style);
    const QByteArray package = odfDrawingPackageWithin(tree.get(), style, defaultRtfWidthCm);
    QString error;
    if (!putRtfOnClipboard(document, package, &error))
        statusBarMsg(tr("The tree could not be copied as RTF: %1").arg(error));
    else
        statusBarMsg(tr("Diagram copied as an RTF drawing"));
}

void Ui_MainWindow::setUpExportMenu()
{
    actionExportDiagram = new QAction(tr("Export Diagram…"), this);
    actionExportDiagram->setObjectName("actionExportDiagram");
    actionExportDiagram->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    menuFile->addAction(actionExportDiagram);
    menuFile->addSeparator();
    connect(actionExportDiagram, &QAction::triggered, this, &Ui_MainWindow::exportTreeDiagram);
}

void Ui_MainWindow::exportTreeDiagram()
{
    // Clause indexes count from 0 and the proposal from 1: index 2 of 5 clauses is proposed as
    // clause 3 of 5.
    ExportChoice choice = proposedExportChoice(
        opt.LanguageName, document().currentIndex() + 1, document().clauseCount());
    choice.windowStyle = treeDiagram->style ? treeDiagram->style() : DiagramStyle();
    if (!Dialogs::current().exportDiagram(this, choice))
        return;
    choice.language = opt.LanguageName;
    // Asked before the choice is saved, so that a refusal leaves both the files and the remembered
    // choice as they were.
    if (!mayReplaceExportFiles(this, choice, document().clauseCount())) {
        statusBarMsg(tr("Export cancelled: nothing was written."));
        return;
    }
    saveExportChoice(choice);
    if (choice.all) {
        exportAllClauses(choice);
        return;
    }
    const DiagramStyle style = treeDiagram->style ? treeDiagram->style() : DiagramStyle();
    // Filled in only once the branch for all clauses has returned: these marks and glosses belong
    // to the shown clause, while exportAllClauses collects them for every clause.
    if (treeMarks)
        choice.options.marks = treeMarks->current();
    if (choice.glosses)
        choice.options.glosses = treeDiagram->shownGlosses();
    QString error;
    if (exportDiagram(treeDiagram->topNode.get(), style, choice.options, choice.path, &error))
        statusBarMsg(tr("Diagram exported to %1").arg(QDir::toNativeSeparators(choice.path)));
    else
        statusBarMsg(tr("The diagram could not be exported: %1").arg(error));
}

void Ui_MainWindow::exportAllClauses(const ExportChoice& choice)
{
    // Succeeds as well when the folder already exists, and makes missing parent folders too.
    if (!QDir().mkpath(choice.folder)) {
        statusBarMsg(tr("The diagrams could not be exported: cannot make the folder %1")
                         .arg(QDir::toNativeSeparators(choice.folder)));
        return;
    }
    // Each clause drawn as the tree pane would draw it, from the stored clauses
    // and the pane's rules; the window's panes, tree and files stay as they are.
    LanguageExport language;
    language.language = opt.LanguageName;
    language.ruleLines = document().ruleLines();
    language.clauses = document().clauses();
    DrawnTree::chooseTrees(document(), language);
    language.style = treeDiagram->style ? treeDiagram->style() : DiagramStyle();
    // The clauses must be in place by now, since their number sets how many lines of marks, and
    // below of glosses, are asked for.
    if (treeMarks)
        language.marks = treeMarks->allLines(language.clauses.size());
    if (choice.glosses && clauseGlosses)
        language.glosses = clauseGlosses->allGlossLines(language.clauses.size());

    const std::unique_ptr<Progress> progress = Dialogs::current().progress(
        this, tr("Exporting the diagrams of %1…").arg(opt.LanguageName), language.clauses.size());
    // The leading :: picks the free function over this method of the same name. After progress,
    // the callback hands the answer of step() back to the exporter.
    const ExportAllReport report = ::exportAllClauses(language, choice.options, choice.folder,
        [&](int done, int) { return progress->step(done); });

    const QString where = QDir::toNativeSeparators(choice.folder);
    // tr() replaces %n with the count and arg() then fills %1 with the folder: three files give
    // "Exported 3 diagrams to" and the path.
    QString text = report.cancelled
        ? tr("Export cancelled: %n diagrams written to %1", nullptr, int(report.files.size()))
              .arg(where)
        : tr("Exported %n diagrams to %1", nullptr, int(report.files.size())).arg(where);
    // Added after a cancelled run too, so problems met before the stop are still told.
    if (!report.problems.isEmpty())
        text += tr("; not exported: %1").arg(report.problems.join("; "));
    statusBarMsg(text);
}
