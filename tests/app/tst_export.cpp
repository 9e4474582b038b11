#include "AppFixture.h"
#include "common/GreyPixels.h"

#include "app/ExportDialog.h"
#include "app/ExportStyleBox.h"
#include "app/MyTextEdit.h"
#include "app/TreeDiagram.h"
#include "app/platform/RtfClipboard.h"
#include "common/StoredZipEntries.h"
#include "common/SystemClipboard.h"
#include "export/DiagramFigure.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

namespace {

QString status(const AppFixture& f)
{
    return f.window->statusbar->currentMessage();
}

QStringList svgTexts(const QByteArray& svg)
{
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QLatin1String("text"))
            texts << reader.readElementText();
        else if (!reader.isStartElement())
            reader.readNext();
    }
    return texts;
}

// Every label of the window's current tree, in painting order.
QStringList labels(const NODE* node)
{
    QStringList out;
    if (node->level > 0)
        out << node->str;
    for (const auto& child : node->child)
        out += labels(child.get());
    return out;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A path as the dialog's field shows it: in the system's own form.
QString shown(const char* path)
{
    return QDir::toNativeSeparators(QString::fromLatin1(path));
}

ExportChoice choiceFor(ExportFormat format, const QString& path)
{
    ExportChoice c;
    c.options.format = format;
    c.path = path;
    return c;
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT
    QTemporaryDir config;

private Q_SLOTS:
    void initTestCase()
    {
        // The export dialog's remembered choices go to a folder of the test's
        // own, not to the per-user file every other program run shares.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    }

    // One clipboard item holds both the image and the SVG of the same tree.
    void copyHoldsImageAndSvg()
    {
        AppFixture f;
        f.start();
        // The image is grabbed as the last paint left it.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->treeDiagram->repaint();
        f.window->copyTreeDiagram();
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime);
        QVERIFY(mime->hasImage());
        QVERIFY(!qvariant_cast<QPixmap>(mime->imageData()).isNull());
        QVERIFY(mime->hasFormat("image/svg+xml"));
        QCOMPARE(
            svgTexts(mime->data("image/svg+xml")), labels(f.window->treeDiagram->topNode.get()));
        QCOMPARE(status(f), QStringLiteral("Diagram copied as an image"));
    }

    // The copied image is for print: 300 dpi recorded, the same size in
    // centimetres as the window's own picture of the tree (at the layout's
    // dpi), and smoothed lines. With black lines on white and
    // coloured labels, only smoothed line edges give grey pixels.
    void copiedImageIsPrintQuality()
    {
        AppFixture f;
        f.start();
        f.opt->lineColor = Qt::black;
        f.window->copyTreeDiagram();
        QImage image = QGuiApplication::clipboard()->image();
        QVERIFY(!image.isNull());
        QCOMPARE(image.dotsPerMeterX(), int(std::lround(300 / 0.0254)));
        QCOMPARE(image.dotsPerMeterY(), int(std::lround(300 / 0.0254)));

        const QImage screen = f.window->treeDiagram->grabTreeImage().toImage();
        const double screenDpi = figureLayoutDpi();
        QVERIFY(qAbs(image.width() / 300.0 - screen.width() / screenDpi) <= 1.0 / 300);
        QVERIFY(qAbs(image.height() / 300.0 - screen.height() / screenDpi) <= 1.0 / 300);

        const GreyPixels pixels = GreyPixels::of(image);
        const int greys = pixels.between;
        const int blacks = pixels.black;
        QVERIFY2(blacks > 0, "no line drawn");
        QVERIFY2(greys > blacks / 10,
            qPrintable(QStringLiteral("%1 grey, %2 black").arg(greys).arg(blacks)));
    }

    // The shown clause's glosses reach every copy and export the window
    // makes, and the dialog's switch leaves them out.
    void glossesInCopiesAndExports()
    {
        AppFixture f;
        const QString translation = QString::fromUtf8("\xe2\x80\x98the dog barks\xe2\x80\x99");
        f.writeFile("EnglishGlosses.txt", "the.DEF\tdog\tbark\t" + translation.toUtf8() + "\n");
        f.start();
        QCOMPARE(f.window->treeDiagram->shownGlosses().translation, QString("the dog barks"));

        f.window->copyTreeDiagram();
        const QStringList copied
            = svgTexts(QGuiApplication::clipboard()->mimeData()->data("image/svg+xml"));
        QVERIFY2(copied.contains(translation), qPrintable(copied.join('|')));
        QVERIFY(copied.contains("bark"));

        f.window->copyTreeDiagramRTF();
        QVERIFY(systemclipboard::rtf().contains("the dog barks"));

        QTemporaryDir out;
        for (bool glosses : { true, false }) {
            const QString path = out.filePath(glosses ? "with.svg" : "without.svg");
            ExportChoice c = choiceFor(ExportFormat::Svg, path);
            c.glosses = glosses;
            f.dialogs.exportAnswer = c;
            f.window->exportTreeDiagram();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(svgTexts(file.readAll()).contains(translation), glosses);
        }
    }

    void rtfCopySaysSo()
    {
        AppFixture f;
        f.start();
        f.window->copyTreeDiagramRTF();
        QCOMPARE(status(f), QStringLiteral("Diagram copied as an RTF drawing"));
    }

    // The button's copy keeps the screen's size and its canvas; the fitted
    // copy is a text column wide, with a canvas Writer does not show.
    void rtfCopies_data()
    {
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<QString>("message");
        QTest::newRow("button") << false << "Diagram copied as an RTF drawing";
        QTest::newRow("fitted to 16 cm") << true << "Diagram copied as an RTF drawing 16 cm wide";
    }
    void rtfCopies()
    {
        QFETCH(bool, fitted);
        QFETCH(QString, message);
        AppFixture f;
        f.start();
        f.window->clickedNextClause(); // the ten-word clause
        if (fitted)
            f.window->actionCopyRtfFitted->trigger();
        else
            f.window->pushButton_CopyTreeDiagramRTF->click();

        QCOMPARE(status(f), message);
        const QByteArray rtf = systemclipboard::rtf();
        const QRegularExpressionMatch group
            = QRegularExpression(R"(\\shpgrp\{\\\*\\shpinst\\shpleft0\\shptop0\\shpright(\d+))")
                  .match(QString::fromLatin1(rtf));
        QVERIFY(group.hasMatch());
        const int natural = f.window->treeDiagram->topNode->width * 20;
        const int column = qRound(16 * 1440 / 2.54);
        QCOMPARE(group.captured(1).toInt(), fitted ? column : natural);
        QVERIFY(natural > column); // the clause is wider than the column
        QCOMPARE(rtf.contains("{\\sp{\\sn shapeType}{\\sv 75}}"), !fitted);

        // Beside it the same drawing as a document Writer places at the
        // cursor, a text column wide for both: the button's drawing is wider.
        // Windows gets the RTF alone (app/platform/RtfClipboard.h).
#ifdef Q_OS_WIN
        QCOMPARE(systemclipboard::formats(), systemclipboard::rtfNames());
        return;
#endif
        const QVector<StoredZipEntry> package = storedZipEntries(
            QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(odfPackageFormat)));
        QCOMPARE(package.size(), 3);
        QCOMPARE(package[1].name, QStringLiteral("content.xml"));
        const QByteArray content = package[1].data;
        QVERIFY(content.contains("text:anchor-type=\"as-char\""));
        QVERIFY(content.contains(">garden</text:span>"));
        double most = 0;
        QRegularExpression frame(R"(svg:x="([\d.]+)cm" svg:y="[\d.]+cm" svg:width="([\d.]+)cm")");
        for (auto it = frame.globalMatch(QString::fromUtf8(content)); it.hasNext();) {
            const QRegularExpressionMatch box = it.next();
            most = qMax(most, box.captured(1).toDouble() + box.captured(2).toDouble());
        }
        QVERIFY2(most <= 16.01 && most > 16 * 0.9, qPrintable(QString::number(most)));
    }

    void menuEntry()
    {
        AppFixture f;
        f.start();
        QAction* action = f.window->findChild<QAction*>("actionExportDiagram");
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QVERIFY(f.window->menuFile->actions().contains(action));
    }

    // The current tree goes to the file asked for; the status bar says where.
    void exportOne_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("svg") << int(ExportFormat::Svg) << "tree.svg" << QByteArray("<?xml");
        QTest::newRow("pdf") << int(ExportFormat::Pdf) << "tree.pdf" << QByteArray("%PDF-");
        QTest::newRow("png") << int(ExportFormat::Png) << "tree.png" << QByteArray("\x89PNG");
        QTest::newRow("latex") << int(ExportFormat::Latex) << "tree.tex" << QByteArray("% Needs");
        QTest::newRow("rtf") << int(ExportFormat::Rtf) << "tree.rtf" << QByteArray("{\\rtf1");
        QTest::newRow("eps") << int(ExportFormat::Eps) << "tree.eps" << QByteArray("%!PS-Adobe");
        QTest::newRow("tiff") << int(ExportFormat::Tiff) << "tree.tiff" << QByteArray("II*");
    }
    void exportOne()
    {
        QFETCH(int, format);
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        AppFixture f;
        f.start();
        QTemporaryDir out;
        f.dialogs.exportAnswer = choiceFor(ExportFormat(format), out.filePath(name));
        f.window->exportTreeDiagram();
        QCOMPARE(filesIn(out.path()), QStringList { name });
        QFile file(out.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith(start));
        QCOMPARE(status(f), "Diagram exported to " + QDir::toNativeSeparators(out.filePath(name)));
        QCOMPARE(f.store.writes, (QMap<QString, int>()));
        // Nothing was there to replace, so nothing was asked.
        QCOMPARE(f.dialogs.shown, QStringList());
    }

    void exportFailureIsTold()
    {
        AppFixture f;
        f.start();
        QTemporaryDir out;
        const QString path = out.filePath("missing/tree.svg");
        f.dialogs.exportAnswer = choiceFor(ExportFormat::Svg, path);
        f.window->exportTreeDiagram();
        QVERIFY2(status(f).startsWith("The diagram could not be exported: cannot write " + path),
            qPrintable(status(f)));
    }

    void cancelledDialogWritesNothing()
    {
        AppFixture f;
        f.start();
        f.window->exportTreeDiagram();
        QCOMPARE(f.dialogs.exportOffered.size(), 1);
        QCOMPARE(f.dialogs.exportOffered[0].language, QStringLiteral("English"));
        QCOMPARE(status(f), QString());
    }

    // The options come back next time, and the program's settings file is
    // not where they are kept.
    void choicesRemembered()
    {
        AppFixture f;
        f.start();
        QTemporaryDir out;
        ExportChoice c = choiceFor(ExportFormat::Png, out.filePath("t.png"));
        c.options.dpi = 600;
        c.options.widthCm = 7.5;
        c.options.transparent = true;
        f.dialogs.exportAnswer = c;
        f.window->exportTreeDiagram();
        f.dialogs.exportAnswer.reset();
        f.window->exportTreeDiagram();
        QCOMPARE(f.dialogs.exportOffered.size(), 2);
        const ExportChoice again = f.dialogs.exportOffered[1];
        QCOMPARE(int(again.options.format), int(ExportFormat::Png));
        QCOMPARE(again.options.dpi, 600);
        QCOMPARE(again.options.widthCm, 7.5);
        QVERIFY(again.options.transparent);
        // The folder is kept; the name is the clause's own, not the last one.
        QCOMPARE(again.path, out.filePath("English-1.png"));
        QCOMPARE(f.settingsWrites(), 0);
        QVERIFY(!f.readFile("Quorvane.opt").contains("dpi"));
    }

    // Every clause into the folder, and the window exactly as it was: panes,
    // tree, clause index, and no file of the working directory written.
    void exportAllLeavesTheWindowAlone()
    {
        AppFixture f;
        f.start();
        f.window->clickedNextClause();
        f.resetCounts();
        const QString rules = f.window->textEdit_psrs->toPlainText();
        const QString clause = f.window->textEdit_sentence->toPlainText();
        const QString parsed = f.window->textEdit_parsed->toPlainText();
        const int index = f.window->document().currentIndex();
        const NODE* tree = f.window->treeDiagram->topNode.get();
        const QByteArray ruleFile = f.readFile("EnglishPSRs.txt");
        const QByteArray clauseFile = f.readFile("EnglishClauses.txt");
        const QByteArray settingsFile = f.readFile("Quorvane.opt");

        QTemporaryDir out;
        ExportChoice c;
        c.all = true;
        c.folder = out.filePath("figures");
        c.options.format = ExportFormat::Svg;
        f.dialogs.exportAnswer = c;
        f.window->exportTreeDiagram();

        QCOMPARE(filesIn(c.folder),
            QStringList({ "English-1.svg", "English-2.svg", "English-3.svg", "English-4.svg",
                "English-5.svg", "English-6.svg" }));
        QCOMPARE(status(f), "Exported 6 diagrams to " + QDir::toNativeSeparators(c.folder));
        QCOMPARE(f.dialogs.progressSteps, QList<int>({ 0, 1, 2, 3, 4, 5, 6 }));
        QCOMPARE(f.window->textEdit_psrs->toPlainText(), rules);
        QCOMPARE(f.window->textEdit_sentence->toPlainText(), clause);
        QCOMPARE(f.window->textEdit_parsed->toPlainText(), parsed);
        QCOMPARE(f.window->document().currentIndex(), index);
        QCOMPARE(f.window->treeDiagram->topNode.get(), tree);
        QCOMPARE(f.store.writes, (QMap<QString, int>()));
        QCOMPARE(f.rebuilds(), 0);
        QCOMPARE(f.readFile("EnglishPSRs.txt"), ruleFile);
        QCOMPARE(f.readFile("EnglishClauses.txt"), clauseFile);
        QCOMPARE(f.readFile("Quorvane.opt"), settingsFile);

        // The second clause's file draws what the window shows for it.
        QFile second(QDir(c.folder).filePath("English-2.svg"));
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(svgTexts(second.readAll()), labels(tree));
    }

    void exportAllCancelled()
    {
        AppFixture f;
        f.start();
        QTemporaryDir out;
        ExportChoice c;
        c.all = true;
        c.folder = out.path();
        c.options.format = ExportFormat::Latex;
        f.dialogs.exportAnswer = c;
        f.dialogs.cancelAtStep = 2;
        f.window->exportTreeDiagram();
        QCOMPARE(filesIn(out.path()), QStringList({ "English-1.tex", "English-2.tex" }));
        QCOMPARE(status(f),
            "Export cancelled: 2 diagrams written to " + QDir::toNativeSeparators(out.path()));
    }

    // The dialog proposes a name of the language and the clause shown, in the
    // folder last exported into, whatever name the last export had.
    void proposedNameFollowsClauseAndLanguage()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        QTemporaryDir out;
        f.dialogs.exportAnswer = choiceFor(ExportFormat::Pdf, out.filePath("figure one.pdf"));
        w.exportTreeDiagram();
        f.dialogs.exportAnswer.reset();

        w.clickedNextClause();
        w.clickedNextClause();
        w.exportTreeDiagram();
        QCOMPARE(f.dialogs.exportOffered.last().path, out.filePath("English-3.pdf"));

        w.tabWidget->setCurrentIndex(1);
        QCOMPARE(f.opt->LanguageName, QStringLiteral("Arabic"));
        w.clickedNextClause();
        w.exportTreeDiagram();
        QCOMPARE(f.dialogs.exportOffered.last().path, out.filePath("Arabic-2.pdf"));
        QCOMPARE(f.dialogs.exportOffered.last().language, QStringLiteral("Arabic"));
    }

    // Before anything was exported, the dialog proposes the working folder,
    // beside the grammar, for one file and for every clause.
    void firstExportProposesTheWorkingFolder()
    {
        {
            QSettings remembered(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Export");
            remembered.remove("lastFolder");
            remembered.remove("folder");
        }
        AppFixture f;
        f.start();
        f.window->exportTreeDiagram();
        const ExportChoice offered = f.dialogs.exportOffered.last();
        QCOMPARE(QFileInfo(offered.path).absolutePath(), QDir::currentPath());
        QCOMPARE(offered.folder, QDir::currentPath());
        QCOMPARE(QDir::current().canonicalPath(), QDir(f.dir.path()).canonicalPath());
    }

    // A file that exists is replaced only when the user says so; export all
    // asks once for all of them, and Cancel writes nothing at all.
    void replacingAsksFirst_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("question");
        QTest::newRow("one file") << false << QStringList { "English-1.svg" }
                                  << "\"English-1.svg\" already exists in %1. Replace it?";
        QTest::newRow("all, two exist") << true << QStringList { "English-2.svg", "English-5.svg" }
                                        << "2 of the 6 files already exist in %1. Replace them?";
        QTest::newRow("all, one exists") << true << QStringList { "English-6.svg" }
                                         << "1 of the 6 files already exists in %1. Replace it?";
    }
    void replacingAsksFirst()
    {
        QFETCH(bool, all);
        QFETCH(QStringList, existing);
        QFETCH(QString, question);
        AppFixture f;
        f.start();
        QTemporaryDir out;
        for (const QString& name : existing) {
            QFile old(out.filePath(name));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier figure");
        }
        ExportChoice c = choiceFor(ExportFormat::Svg, out.filePath("English-1.svg"));
        c.all = all;
        c.folder = out.path();
        f.dialogs.exportAnswer = c;
        const QString asked
            = "Export Diagram: " + question.arg(QDir::toNativeSeparators(out.path()));

        f.window->exportTreeDiagram(); // answered Cancel
        QCOMPARE(f.dialogs.shown, QStringList { asked });
        QCOMPARE(filesIn(out.path()), existing);
        for (const QString& name : existing) {
            QFile old(out.filePath(name));
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("earlier figure"));
        }
        QCOMPARE(status(f), QStringLiteral("Export cancelled: nothing was written."));

        f.dialogs.shown.clear();
        f.dialogs.replaceAnswers << true;
        f.window->exportTreeDiagram();
        QCOMPARE(f.dialogs.shown.first(), asked);
        QCOMPARE(f.dialogs.replaceAnswers, QList<bool>());
        QCOMPARE(filesIn(out.path()).size(), all ? 6 : 1);
        for (const QString& name : existing) {
            QFile replaced(out.filePath(name));
            QVERIFY(replaced.open(QIODevice::ReadOnly));
            QVERIFY(replaced.readAll().startsWith("<?xml"));
        }
    }

    // The file's suffix and the format follow each other; options that do
    // not apply to a format are greyed out. Paths are shown and typed in the
    // system's form and chosen in the portable one, which is remembered.
    void dialogFollowsSuffixAndFormat()
    {
        AppFixture f;
        ExportChoice c = choiceFor(ExportFormat::Svg, QStringLiteral("/figures/tree.svg"));
        c.folder = QStringLiteral("/figures");
        c.language = QStringLiteral("English");
        ExportDialog dialog(c);
        QVERIFY(!dialog.dpiSpin->isEnabled());
        QVERIFY(dialog.backgroundBox->isEnabled());

        dialog.formatBox->setCurrentIndex(1);
        QCOMPARE(dialog.pathEdit->text(), shown("/figures/tree.pdf"));
        QVERIFY(!dialog.backgroundBox->isEnabled());

        dialog.pathEdit->clear();
        QTest::keyClicks(dialog.pathEdit, shown("/figures/t.png"));
        QCOMPARE(int(dialog.choice().options.format), int(ExportFormat::Png));
        QVERIFY(dialog.dpiSpin->isEnabled());
        QCOMPARE(dialog.choice().path, QStringLiteral("/figures/t.png"));

        dialog.allCheck->setChecked(true);
        QCOMPARE(dialog.pathEdit->text(), shown("/figures"));
        f.dialogs.fileAnswers << QStringLiteral("/elsewhere");
        dialog.browseButton->click();
        const ExportChoice all = dialog.choice();
        QVERIFY(all.all);
        QCOMPARE(dialog.pathEdit->text(), shown("/elsewhere"));
        QCOMPARE(all.folder, QStringLiteral("/elsewhere"));
        QCOMPARE(all.path, QStringLiteral("/figures/t.png"));

        dialog.allCheck->setChecked(false);
        f.dialogs.fileAnswers << QStringLiteral("/out/picture");
        dialog.browseButton->click();
        QCOMPARE(dialog.choice().path, QStringLiteral("/out/picture.png"));
        QCOMPARE(dialog.choice().folder, QStringLiteral("/elsewhere"));
    }
    // The LaTeX choices: offered for LaTeX alone, the kept style for forest
    // alone (and the style box with it), and remembered.
    void latexChoices()
    {
        AppFixture f;
        f.start();
        QTemporaryDir out;
        ExportDialog dialog(choiceFor(ExportFormat::Svg, out.filePath("t.svg")));
        QVERIFY(!dialog.latexExampleBox->isEnabled());
        QVERIFY(!dialog.latexFitCheck->isEnabled());
        QVERIFY(dialog.styleBox->isEnabled());

        dialog.formatBox->setCurrentIndex(3);
        QVERIFY(dialog.latexExampleBox->isEnabled());
        QVERIFY(dialog.latexFitCheck->isEnabled());
        QVERIFY(dialog.latexStyleCheck->isEnabled());
        QVERIFY(!dialog.styleBox->isEnabled());
        dialog.latexStyleCheck->setChecked(true);
        QVERIFY(dialog.styleBox->isEnabled());
        dialog.latexPackageBox->setCurrentIndex(2);
        QVERIFY(!dialog.latexStyleCheck->isEnabled());
        QVERIFY(!dialog.styleBox->isEnabled());
        QVERIFY(!dialog.choice().options.latexStyle);
        dialog.latexPackageBox->setCurrentIndex(0);
        dialog.latexExampleBox->setCurrentIndex(3);
        dialog.latexFitCheck->setChecked(true);
        const ExportChoice c = dialog.choice();
        QCOMPARE(int(c.options.latexPackage), int(LatexPackage::Forest));
        QVERIFY(c.options.latexStyle);
        QCOMPARE(int(c.options.latexExample), int(LatexExample::Expex));
        QVERIFY(c.options.latexFit);

        ExportChoice tikz = c;
        tikz.options.latexPackage = LatexPackage::TikzQtree;
        tikz.options.latexStyle = false;
        f.dialogs.exportAnswer = tikz;
        f.window->exportTreeDiagram();
        QFile file(c.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("% Needs \\usepackage{tikz-qtree}, "
                                          "\\usepackage{adjustbox} and \\usepackage{expex}"));
        f.dialogs.exportAnswer.reset();
        f.window->exportTreeDiagram();
        const ExportOptions again = f.dialogs.exportOffered.last().options;
        QCOMPARE(int(again.latexPackage), int(LatexPackage::TikzQtree));
        QCOMPARE(int(again.latexExample), int(LatexExample::Expex));
        QVERIFY(again.latexFit);
        QVERIFY(!again.latexStyle);
    }

    // RTF is always fitted: choosing it leaves the natural size and proposes
    // a text column, unless a width was chosen already.
    void dialogFitsRtf()
    {
        ExportChoice c = choiceFor(ExportFormat::Svg, QStringLiteral("/figures/tree.svg"));
        ExportDialog dialog(c);
        QVERIFY(dialog.naturalRadio->isChecked());
        QVERIFY(dialog.styleBox->isEnabled());

        dialog.formatBox->setCurrentIndex(4);
        QCOMPARE(dialog.pathEdit->text(), shown("/figures/tree.rtf"));
        QVERIFY(dialog.fitRadio->isChecked());
        QVERIFY(!dialog.naturalRadio->isEnabled());
        QVERIFY(!dialog.styleBox->isEnabled());
        QCOMPARE(int(dialog.choice().options.format), int(ExportFormat::Rtf));
        QCOMPARE(dialog.choice().options.widthCm, 16.0);

        dialog.widthSpin->setValue(9);
        dialog.formatBox->setCurrentIndex(1);
        dialog.pathEdit->clear();
        QTest::keyClicks(dialog.pathEdit, "/figures/t.rtf");
        QCOMPARE(int(dialog.choice().options.format), int(ExportFormat::Rtf));
        QCOMPARE(dialog.choice().options.widthCm, 9.0);
    }

    // TIFF is for print: choosing it raises the screen's 300 dpi to 1200 and
    // offers greyscale, which no other format takes.
    void dialogTiffOptions()
    {
        ExportChoice c = choiceFor(ExportFormat::Png, QStringLiteral("/figures/tree.png"));
        c.options.dpi = 300;
        ExportDialog dialog(c);
        QVERIFY(!dialog.greyCheck->isEnabled());
        dialog.formatBox->setCurrentIndex(6);
        QCOMPARE(dialog.pathEdit->text(), shown("/figures/tree.tiff"));
        QVERIFY(dialog.dpiSpin->isEnabled());
        QVERIFY(dialog.greyCheck->isEnabled());
        QCOMPARE(dialog.dpiSpin->value(), 1200);
        dialog.greyCheck->setChecked(true);
        QCOMPARE(int(dialog.choice().options.format), int(ExportFormat::Tiff));
        QVERIFY(dialog.choice().options.grey);
        dialog.formatBox->setCurrentIndex(5);
        QCOMPARE(dialog.pathEdit->text(), shown("/figures/tree.eps"));
        QVERIFY(!dialog.dpiSpin->isEnabled());
        QVERIFY(!dialog.choice().options.grey);
    }

    // The window's default green labels vanish in grey print and the dialog
    // says so; black, chosen or by black and white, needs no warning.
    void greyPrintWarning()
    {
        AppFixture f;
        f.start();
        ExportChoice c = choiceFor(ExportFormat::Pdf, QStringLiteral("/figures/tree.pdf"));
        c.windowStyle = f.window->treeDiagram->style();
        QCOMPARE(c.windowStyle.otherNodeColor, QColor(0, 255, 0));
        ExportDialog dialog(c);
        ExportStyleBox* style = dialog.styleBox;
        dialog.show();
        QVERIFY(style->greyPrintWarning->isVisible());
        QVERIFY2(style->greyPrintWarning->text().contains("labels #00ff00 (contrast 1.4:1)"),
            qPrintable(style->greyPrintWarning->text()));
        // The blue words are dark enough.
        QVERIFY(!style->greyPrintWarning->text().contains("words"));

        style->monochromeCheck->setChecked(true);
        QVERIFY(!style->greyPrintWarning->isVisible());
        style->monochromeCheck->setChecked(false);
        QVERIFY(style->greyPrintWarning->isVisible());

        f.dialogs.colors << QColor(Qt::black);
        style->labelColorButton->click();
        QCOMPARE(f.dialogs.initialColors.value(0), QColor(0, 255, 0));
        QVERIFY(!style->greyPrintWarning->isVisible());
        QCOMPARE(dialog.choice().options.house.labelColor, QColor(Qt::black));
        // Colours left as the window's stay unset, so they follow the window.
        QVERIFY(!dialog.choice().options.house.wordColor.isValid());
    }

    // The style chosen in the dialog is what the file is drawn with, and the
    // dialog opens on it next time.
    void houseStyleExportedAndRemembered()
    {
        AppFixture f;
        f.start();
        QTemporaryDir out;
        ExportChoice c = choiceFor(ExportFormat::Svg, out.filePath("t.svg"));
        c.options.house.monochrome = true;
        c.options.house.fontFamily = QStringLiteral("DejaVu Serif");
        c.options.house.wordSizePt = 11;
        c.options.house.labelSizePt = 11;
        c.options.house.lineWidthPt = 0.5;
        f.dialogs.exportAnswer = c;
        f.window->exportTreeDiagram();
        QFile file(out.filePath("t.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("font-family=\"DejaVu Serif\""));
        QVERIFY(!svg.contains("#0000ff") && !svg.contains("#00ff00"));

        f.dialogs.exportAnswer.reset();
        f.window->exportTreeDiagram();
        QCOMPARE(f.dialogs.exportOffered.size(), 2);
        QVERIFY(f.dialogs.exportOffered[1].options.house == c.options.house);
        ExportDialog dialog(f.dialogs.exportOffered[1]);
        QVERIFY(dialog.choice().options.house == c.options.house);
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
