/*
 * Lets the user choose how and where diagrams are exported, and keeps that choice in a settings
 * file between runs. proposedExportChoice loads the stored choice and puts a fresh file name into
 * it; the dialog fills its controls from it, and choice() reads them back into a new ExportChoice.
 * One path field serves both for a single file and for a folder, with `file` and `folder` holding
 * the value not on show. Format and file suffix follow each other: formatChosen rewrites the path,
 * pathEdited changes the format, and both end in updateEnabled.
 */
#include "app/ExportDialog.h"

#include "app/Dialogs.h"
#include "app/ExportStyleBox.h"
#include "export/LatexExport.h"
#include "export/RtfExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Each call makes a new QSettings on the same per-user INI file. Qt shares the values between such
// objects in one process, so a load sees what an earlier save set.
QSettings exportSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvane"),
        QStringLiteral("Export"));
}

// The order must be that of the items added to formatBox, because format() uses the box's index to
// look up this array.
const ExportFormat formats[] = { ExportFormat::Svg, ExportFormat::Pdf, ExportFormat::Png,
    ExportFormat::Latex, ExportFormat::Rtf, ExportFormat::Eps, ExportFormat::Tiff };
const int formatCount = int(sizeof formats / sizeof formats[0]);

QString withSuffix(const QString& path, ExportFormat format)
{
    if (path.isEmpty())
        return path;
    const QFileInfo info(path);
    // For "figs/tree.svg" the suffix has 3 characters, so 4 are cut with the dot and "figs/tree"
    // is left for the new suffix. A path with no suffix is only extended, and an empty path stays
    // empty so that no bare suffix appears in the field.
    const QString base
        = info.suffix().isEmpty() ? path : path.left(path.size() - info.suffix().size() - 1);
    return base + QLatin1Char('.') + exportSuffix(format);
}

HouseStyle loadHouseStyle(const QSettings& s)
{
    HouseStyle h;
    h.monochrome = s.value(QStringLiteral("monochrome"), false).toBool();
    // A missing or unreadable colour name gives an invalid QColor, which stands for "not set" and
    // is saved as such again.
    h.wordColor = QColor(s.value(QStringLiteral("wordColor")).toString());
    h.labelColor = QColor(s.value(QStringLiteral("labelColor")).toString());
    h.lineColor = QColor(s.value(QStringLiteral("lineColor")).toString());
    h.fontFamily = s.value(QStringLiteral("font")).toString();
    // The file can be edited by hand, so sizes are held within limits: 500 becomes 200, and text
    // that is no number becomes 0.
    h.wordSizePt = qBound(0.0, s.value(QStringLiteral("wordSizePt"), 0.0).toDouble(), 200.0);
    h.labelSizePt = qBound(0.0, s.value(QStringLiteral("labelSizePt"), 0.0).toDouble(), 200.0);
    h.lineWidthPt = qBound(0.0, s.value(QStringLiteral("lineWidthPt"), 0.0).toDouble(), 20.0);
    return h;
}

void saveHouseStyle(QSettings& s, const HouseStyle& h)
{
    // An unset colour is kept as an empty name.
    auto name = [](const QColor& c) { return c.isValid() ? c.name() : QString(); };
    s.setValue(QStringLiteral("monochrome"), h.monochrome);
    s.setValue(QStringLiteral("wordColor"), name(h.wordColor));
    s.setValue(QStringLiteral("labelColor"), name(h.labelColor));
    s.setValue(QStringLiteral("lineColor"), name(h.lineColor));
    s.setValue(QStringLiteral("font"), h.fontFamily);
    s.setValue(QStringLiteral("wordSizePt"), h.wordSizePt);
    s.setValue(QStringLiteral("labelSizePt"), h.labelSizePt);
    s.setValue(QStringLiteral("lineWidthPt"), h.lineWidthPt);
}

} // namespace

ExportChoice loadExportChoice()
{
    QSettings s = exportSettings();
    ExportChoice c;
    // Enumerations are stored by name, not by number, so reordering them does not change the
    // meaning of an old file. An unknown or missing name falls back to the default given here.
    c.options.format = exportFormatNamed(s.value(QStringLiteral("format")).toString())
                           .value_or(ExportFormat::Svg);
    // Width and resolution are taken as they stand in the file; the ranges of the dialog's spin
    // boxes limit them later. A width of 0 means natural size.
    c.options.widthCm = s.value(QStringLiteral("widthCm"), 0.0).toDouble();
    c.options.dpi = s.value(QStringLiteral("dpi"), 300).toInt();
    c.options.transparent = s.value(QStringLiteral("transparent"), false).toBool();
    c.options.grey = s.value(QStringLiteral("grey"), false).toBool();
    c.glosses = s.value(QStringLiteral("glosses"), true).toBool();
    c.options.latexPackage = latexPackageNamed(s.value(QStringLiteral("latexPackage")).toString())
                                 .value_or(LatexPackage::Forest);
    c.options.latexStandalone = s.value(QStringLiteral("latexDocument"), false).toBool();
    c.options.latexStyle = s.value(QStringLiteral("latexStyle"), false).toBool();
    c.options.latexExample = latexExampleNamed(s.value(QStringLiteral("latexExample")).toString())
                                 .value_or(LatexExample::None);
    c.options.latexFit = s.value(QStringLiteral("latexFit"), false).toBool();
    c.path = s.value(QStringLiteral("path")).toString();
    c.folder = s.value(QStringLiteral("folder")).toString();
    c.options.house = loadHouseStyle(s);
    return c;
}

void saveExportChoice(const ExportChoice& c)
{
    QSettings s = exportSettings();
    s.setValue(QStringLiteral("format"), exportFormatName(c.options.format));
    s.setValue(QStringLiteral("widthCm"), c.options.widthCm);
    s.setValue(QStringLiteral("dpi"), c.options.dpi);
    s.setValue(QStringLiteral("transparent"), c.options.transparent);
    s.setValue(QStringLiteral("grey"), c.options.grey);
    s.setValue(QStringLiteral("glosses"), c.glosses);
    s.setValue(QStringLiteral("latexPackage"), latexPackageName(c.options.latexPackage));
    s.setValue(QStringLiteral("latexDocument"), c.options.latexStandalone);
    s.setValue(QStringLiteral("latexStyle"), c.options.latexStyle);
    s.setValue(QStringLiteral("latexExample"), latexExampleName(c.options.latexExample));
    s.setValue(QStringLiteral("latexFit"), c.options.latexFit);
    s.setValue(QStringLiteral("path"), c.path);
    s.setValue(QStringLiteral("folder"), c.folder);
    // lastFolder is where the latest export went, whichever kind it was: the folder itself for all
    // clauses, or the directory of the single file, so "/work/figs/a.svg" gives "/work/figs". It
    // is not part of ExportChoice and is read only by proposedExportChoice.
    s.setValue(QStringLiteral("lastFolder"), c.all ? c.folder : QFileInfo(c.path).absolutePath());
    saveHouseStyle(s, c.options.house);
}

ExportChoice proposedExportChoice(const QString& language, int clauseNumber, int clauseCount)
{
    ExportChoice c = loadExportChoice();
    c.language = language;
    QString folder = exportSettings().value(QStringLiteral("lastFolder")).toString();
    // The figures belong with the grammar they were drawn from.
    if (folder.isEmpty())
        folder = QDir::currentPath();
    // The stored path is replaced: its name belonged to an earlier clause, and only the folder of
    // the last export is carried over.
    c.path = QDir(folder).filePath(
        exportFileName(language, clauseNumber, clauseCount, c.options.format));
    // A folder once saved for exporting all clauses is kept; the last export's folder stands in
    // only when there is none.
    if (c.folder.isEmpty())
        c.folder = folder;
    return c;
}

ExportDialog::ExportDialog(const ExportChoice& initial, QWidget* parent)
    : QDialog(parent)
    , file(initial.path)
    , folder(initial.folder)
    , language(initial.language)
    , windowStyle(initial.windowStyle)
{
    setObjectName(QStringLiteral("exportDialog"));
    setWindowTitle(tr("Export Diagram"));

    formatBox = new QComboBox(this);
    // These items must stay in the order of `formats`, and a new format needs an entry in both
    // places.
    formatBox->addItem(tr("SVG (vector, for editing and the web)"));
    formatBox->addItem(tr("PDF (vector, fonts embedded)"));
    formatBox->addItem(tr("PNG (image)"));
    formatBox->addItem(tr("LaTeX (forest, qtree or tikz-qtree code)"));
    formatBox->addItem(tr("RTF (shapes to edit in a word processor)"));
    formatBox->addItem(tr("EPS (vector, text as outlines, for LaTeX and print)"));
    formatBox->addItem(tr("TIFF (image for print: line art or greyscale)"));
    for (int i = 0; i < formatCount; ++i)
        if (formats[i] == initial.options.format)
            formatBox->setCurrentIndex(i);

    allCheck
        = new QCheckBox(tr("Every clause of %1, one file each, into a folder").arg(language), this);
    allCheck->setChecked(initial.all);
    pathEdit = new QLineEdit(this);
    pathEdit->setMinimumWidth(320);
    browseButton = new QPushButton(tr("Browse…"), this);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(pathEdit);
    pathRow->addWidget(browseButton);

    naturalRadio = new QRadioButton(tr("Natural size"), this);
    fitRadio = new QRadioButton(tr("Fit to width"), this);
    widthSpin = new QDoubleSpinBox(this);
    widthSpin->setRange(1, 100);
    widthSpin->setDecimals(1);
    widthSpin->setSingleStep(0.5);
    widthSpin->setSuffix(tr(" cm"));
    // The spin box cannot show 0, its range starting at 1, so natural size is held by the radio
    // button and 12 cm is merely the width offered if the user turns to fitting.
    widthSpin->setValue(initial.options.widthCm > 0 ? initial.options.widthCm : 12);
    (initial.options.widthCm > 0 ? fitRadio : naturalRadio)->setChecked(true);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(naturalRadio);
    widthRow->addWidget(fitRadio);
    widthRow->addWidget(widthSpin);
    widthRow->addStretch();

    dpiSpin = new QSpinBox(this);
    dpiSpin->setRange(10, 2400);
    dpiSpin->setSuffix(tr(" dpi"));
    dpiSpin->setValue(initial.options.dpi);
    greyCheck = new QCheckBox(tr("Greyscale with smooth edges, not black and white"), this);
    greyCheck->setObjectName(QStringLiteral("greyCheck"));
    greyCheck->setChecked(initial.options.grey);
    backgroundBox = new QComboBox(this);
    backgroundBox->addItems({ tr("White"), tr("Transparent") });
    backgroundBox->setCurrentIndex(initial.options.transparent ? 1 : 0);
    latexPackageBox = new QComboBox(this);
    latexPackageBox->addItems(
        { QStringLiteral("forest"), QStringLiteral("qtree"), QStringLiteral("tikz-qtree") });
    // The enumeration's value is used directly as the index, so the items above must follow the
    // order of LatexPackage. The numbered example box depends on LatexExample in the same way.
    latexPackageBox->setCurrentIndex(int(initial.options.latexPackage));
    latexDocumentCheck
        = new QCheckBox(tr("Whole document (pdflatex or xelatex), not a snippet"), this);
    latexDocumentCheck->setChecked(initial.options.latexStandalone);
    latexStyleCheck
        = new QCheckBox(tr("Keep the style's colours, sizes and line width (forest)"), this);
    latexStyleCheck->setChecked(initial.options.latexStyle);
    latexExampleBox = new QComboBox(this);
    latexExampleBox->addItems(
        { tr("None"), QStringLiteral("gb4e"), QStringLiteral("linguex"), QStringLiteral("expex") });
    latexExampleBox->setCurrentIndex(int(initial.options.latexExample));
    latexFitCheck = new QCheckBox(tr("Shrink to the line width when wider"), this);
    latexFitCheck->setChecked(initial.options.latexFit);
    styleBox = new ExportStyleBox(initial.options.house, windowStyle, this);

    buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->addButton(tr("Export"), QDialogButtonBox::AcceptRole);

    auto* form = new QFormLayout;
    form->addRow(tr("Format:"), formatBox);
    form->addRow(QString(), allCheck);
    form->addRow(tr("Save to:"), pathRow);
    form->addRow(tr("Width:"), widthRow);
    form->addRow(tr("Resolution (PNG, TIFF):"), dpiSpin);
    form->addRow(QString(), greyCheck);
    form->addRow(tr("Background:"), backgroundBox);
    glossesCheck = new QCheckBox(tr("Glosses and translation under the tree"), this);
    glossesCheck->setObjectName(QStringLiteral("glossesCheck"));
    glossesCheck->setChecked(initial.glosses);
    form->addRow(QString(), glossesCheck);
    form->addRow(tr("LaTeX package:"), latexPackageBox);
    form->addRow(QString(), latexDocumentCheck);
    form->addRow(QString(), latexStyleCheck);
    form->addRow(tr("Numbered example:"), latexExampleBox);
    form->addRow(QString(), latexFitCheck);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(styleBox);
    layout->addWidget(buttons);

    pathEdit->setText(QDir::toNativeSeparators(initial.all ? folder : file));
    // The signals are connected after the controls have their first values, so filling them in
    // does not run the handlers on a half-built dialog.
    connect(formatBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ExportDialog::formatChosen);
    // textEdited comes only from typing, while textChanged also comes from setText. So a path set
    // by the program refreshes the enabled state but does not choose a format.
    connect(pathEdit, &QLineEdit::textEdited, this, &ExportDialog::pathEdited);
    connect(pathEdit, &QLineEdit::textChanged, this, &ExportDialog::updateEnabled);
    connect(allCheck, &QCheckBox::toggled, this, &ExportDialog::allToggled);
    connect(fitRadio, &QRadioButton::toggled, this, &ExportDialog::updateEnabled);
    connect(latexPackageBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ExportDialog::updateEnabled);
    connect(latexStyleCheck, &QCheckBox::toggled, this, &ExportDialog::updateEnabled);
    connect(browseButton, &QPushButton::clicked, this, &ExportDialog::browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Run once by hand, since no signal came from the initial values: it gives the path the
    // format's suffix, fits RTF to a width and sets which controls are enabled.
    formatChosen();
}

ExportFormat ExportDialog::format() const
{
    // A box with no current item reports -1, which is bounded to the first format.
    return formats[qBound(0, formatBox->currentIndex(), formatCount - 1)];
}

ExportChoice ExportDialog::choice() const
{
    ExportChoice c;
    c.language = language;
    c.windowStyle = windowStyle;
    c.options.format = format();
    c.options.widthCm = fitRadio->isChecked() ? widthSpin->value() : 0;
    c.options.dpi = dpiSpin->value();
    // Greyscale, transparency and the forest style can stay ticked while their controls are
    // disabled. They are passed on only where they apply, so a transparent background chosen for
    // PNG comes out as false for PDF.
    c.options.grey = greyCheck->isChecked() && format() == ExportFormat::Tiff;
    c.options.transparent = backgroundBox->currentIndex() == 1
        && (format() == ExportFormat::Png || format() == ExportFormat::Svg);
    c.options.latexPackage = LatexPackage(qBound(0, latexPackageBox->currentIndex(), 2));
    c.options.latexStandalone = latexDocumentCheck->isChecked();
    c.options.latexStyle
        = latexStyleCheck->isChecked() && c.options.latexPackage == LatexPackage::Forest;
    c.options.latexExample = LatexExample(qBound(0, latexExampleBox->currentIndex(), 3));
    c.options.latexFit = latexFitCheck->isChecked();
    c.options.house = styleBox->house();
    c.all = allCheck->isChecked();
    c.glosses = glossesCheck->isChecked();
    // The field shows the path as the system writes it; the choice, which
    // is remembered, holds it in Qt's portable form.
    c.path = c.all ? file : QDir::fromNativeSeparators(pathEdit->text());
    // Exactly one of path and folder comes from the field; the other is the value set aside by
    // allToggled or given to the constructor.
    c.folder = c.all ? QDir::fromNativeSeparators(pathEdit->text()) : folder;
    return c;
}

void ExportDialog::formatChosen()
{
    // When all clauses are exported the field holds a folder, which must not get a suffix.
    // allToggled applies the suffix when the field turns back to a file.
    if (!allCheck->isChecked() && !pathEdit->text().isEmpty())
        pathEdit->setText(withSuffix(pathEdit->text(), format()));
    // Line art for print wants more dots than a picture for the screen.
    if (format() == ExportFormat::Tiff && dpiSpin->value() == 300)
        dpiSpin->setValue(1200);
    fitRtfToColumn();
    updateEnabled();
}

// A word processor's drawing has no natural size on paper: RTF is always
// fitted, to a text column unless a width was chosen.
void ExportDialog::fitRtfToColumn()
{
    // If fitting is already on, the width in the spin box counts as chosen and is left alone.
    if (format() != ExportFormat::Rtf || fitRadio->isChecked())
        return;
    fitRadio->setChecked(true);
    widthSpin->setValue(defaultRtfWidthCm);
}

void ExportDialog::pathEdited(const QString& text)
{
    if (allCheck->isChecked())
        return;
    // A suffix that names no format, as while one is still being typed, leaves the format
    // unchanged.
    const auto byName = exportFormatOfPath(text);
    if (byName && *byName != format()) {
        // Without the blocker, changing the box would run formatChosen, which rewrites the field
        // under the user's cursor. The RTF width and the enabled state, which that method would
        // have seen to, are therefore handled by hand below.
        const QSignalBlocker quiet(formatBox);
        for (int i = 0; i < formatCount; ++i)
            if (formats[i] == *byName)
                formatBox->setCurrentIndex(i);
        fitRtfToColumn();
        updateEnabled();
    }
}

void ExportDialog::allToggled()
{
    // The field shows the file or the folder; each is kept for the other way.
    if (allCheck->isChecked()) {
        // The button has already switched but the field still shows the old kind of path, so it
        // must be put aside before it is overwritten.
        file = QDir::fromNativeSeparators(pathEdit->text());
        pathEdit->setText(QDir::toNativeSeparators(folder));
    } else {
        folder = QDir::fromNativeSeparators(pathEdit->text());
        // The format may have changed while the folder was on show, so a file kept as "tree.svg"
        // gets the suffix of the format chosen now.
        pathEdit->setText(QDir::toNativeSeparators(withSuffix(file, format())));
    }
    updateEnabled();
}

void ExportDialog::browse()
{
    QString chosen;
    if (allCheck->isChecked()) {
        chosen = Dialogs::current().getExistingDirectory(
            this, tr("Export every clause into"), pathEdit->text());
    } else {
        const QString filter
            = tr("%1 files (*.%2)")
                  .arg(exportFormatName(format()).toUpper(), exportSuffix(format()));
        chosen = Dialogs::current().getSaveFileName(
            this, tr("Export diagram as"), pathEdit->text(), filter);
        // A name typed without a suffix gets the one of the current format; a suffix the user gave
        // is kept and may change the format through pathEdited.
        if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
            chosen = withSuffix(chosen, format());
    }
    // A cancelled dialog leaves both the path and the format as they were.
    if (chosen.isEmpty())
        return;
    pathEdit->setText(QDir::toNativeSeparators(chosen));
    // setText does not emit textEdited, so the format is matched to the chosen file by a direct
    // call. For a folder the call returns at once.
    pathEdited(chosen);
}

// The single place where controls are switched on and off, worked out anew from the current
// format, width and LaTeX choices. It changes no values, so settings for one format survive a
// visit to another.
void ExportDialog::updateEnabled()
{
    const ExportFormat f = format();
    widthSpin->setEnabled(fitRadio->isChecked() && f != ExportFormat::Latex);
    // RTF is always fitted, so its natural size cannot be picked; the LaTeX code takes no width
    // from here, so both radio buttons are off.
    naturalRadio->setEnabled(f != ExportFormat::Latex && f != ExportFormat::Rtf);
    fitRadio->setEnabled(f != ExportFormat::Latex);
    dpiSpin->setEnabled(f == ExportFormat::Png || f == ExportFormat::Tiff);
    greyCheck->setEnabled(f == ExportFormat::Tiff);
    backgroundBox->setEnabled(f == ExportFormat::Png || f == ExportFormat::Svg);
    latexPackageBox->setEnabled(f == ExportFormat::Latex);
    latexDocumentCheck->setEnabled(f == ExportFormat::Latex);
    // Index 0 is forest, the one package that can keep the style's colours and sizes.
    const bool forest = f == ExportFormat::Latex && latexPackageBox->currentIndex() == 0;
    latexStyleCheck->setEnabled(forest);
    latexExampleBox->setEnabled(f == ExportFormat::Latex);
    latexFitCheck->setEnabled(f == ExportFormat::Latex);
    // The LaTeX packages set the tree in the document's own style, unless
    // forest is asked to keep this one; RTF boxes are measured with the
    // window's fonts.
    styleBox->setEnabled(f != ExportFormat::Rtf
        && (f != ExportFormat::Latex || (forest && latexStyleCheck->isChecked())));
    // The Export button was not kept in a member, so it is found by its role. A path of spaces
    // counts as empty.
    for (QAbstractButton* b : buttons->buttons())
        if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
            b->setEnabled(!pathEdit->text().trimmed().isEmpty());
}
