/*
 * Lets the user set a house style for exported diagrams and reads it back from the widgets. The
 * constructor fills them from an earlier style, putting the window's colour where none was chosen;
 * house() goes the other way and turns a colour equal to the window's back into an unset one. The
 * chosen colours live on the buttons themselves, and a newly picked colour or a toggle of black
 * and white runs update(), which refreshes the warning.
 */
#include "app/ExportStyleBox.h"

#include "app/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Key of the dynamic property that holds a button's colour. This is the value read back; swatch
// and text are only for show.
const char* colorProperty = "chosenColor";

QColor colorOf(const QPushButton* button)
{
    return button->property(colorProperty).value<QColor>();
}

QDoubleSpinBox* pointsSpin(
    QWidget* parent, double value, double most, double step, const QString& unset)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setRange(0, most);
    spin->setDecimals(2);
    spin->setSingleStep(step);
    spin->setSuffix(ExportStyleBox::tr(" pt"));
    // 0 keeps the window's.
    spin->setSpecialValueText(unset);
    // The range has to be set before the value, since a spin box clamps to the range it has: under
    // Qt's default top of 99.99, a size of 150 would come out as 99.99.
    spin->setValue(value);
    return spin;
}

} // namespace

ExportStyleBox::ExportStyleBox(
    const HouseStyle& initial, const DiagramStyle& windowStyle, QWidget* parent)
    : QGroupBox(tr("Style"), parent)
    , window(windowStyle)
{
    monochromeCheck = new QCheckBox(tr("Black and white (words, labels and lines black)"), this);
    monochromeCheck->setChecked(initial.monochrome);
    // The window member must be filled by now: it gives the colour shown for an unset choice, and
    // house() compares against the same copy.
    wordColorButton = colorButton(initial.wordColor, window.terminalNodeColor);
    labelColorButton = colorButton(initial.labelColor, window.otherNodeColor);
    lineColorButton = colorButton(initial.lineColor, window.lineColor);
    auto* colors = new QHBoxLayout;
    colors->addWidget(new QLabel(tr("Words"), this));
    colors->addWidget(wordColorButton);
    colors->addWidget(new QLabel(tr("Labels"), this));
    colors->addWidget(labelColorButton);
    colors->addWidget(new QLabel(tr("Lines"), this));
    colors->addWidget(lineColorButton);
    colors->addStretch();

    fontBox = new QComboBox(this);
    fontBox->addItem(tr("As in the window"));
    fontBox->addItems(QFontDatabase().families());
    // The match ignores case. A font that is not installed gives -1, which qMax turns into 0, so
    // the box falls back to the window's font and house() returns an empty family.
    const int at = initial.fontFamily.isEmpty()
        ? 0
        : fontBox->findText(initial.fontFamily, Qt::MatchFixedString);
    fontBox->setCurrentIndex(qMax(0, at));

    const QString asWindow = tr("As in the window");
    wordSizeSpin = pointsSpin(this, initial.wordSizePt, 200, 0.5, asWindow);
    labelSizeSpin = pointsSpin(this, initial.labelSizePt, 200, 0.5, asWindow);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(new QLabel(tr("Words"), this));
    sizes->addWidget(wordSizeSpin);
    sizes->addWidget(new QLabel(tr("Labels"), this));
    sizes->addWidget(labelSizeSpin);
    sizes->addStretch();
    lineWidthSpin
        = pointsSpin(this, initial.lineWidthPt, 20, 0.25, tr("One pixel, as in the window"));

    greyPrintWarning = new QLabel(this);
    greyPrintWarning->setObjectName(QStringLiteral("greyPrintWarning"));
    greyPrintWarning->setWordWrap(true);
    greyPrintWarning->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));

    auto* form = new QFormLayout(this);
    form->addRow(QString(), monochromeCheck);
    form->addRow(tr("Colours:"), colors);
    form->addRow(tr("Font:"), fontBox);
    form->addRow(tr("Sizes:"), sizes);
    form->addRow(tr("Line width:"), lineWidthSpin);
    form->addRow(greyPrintWarning);

    connect(monochromeCheck, &QCheckBox::toggled, this, &ExportStyleBox::update);
    // setChecked ran before the connection was made, so the first state of the buttons and the
    // warning is set by this call.
    update();
}

QPushButton* ExportStyleBox::colorButton(const QColor& chosen, const QColor& windowColor)
{
    auto* button = new QPushButton(this);
    showColor(button, chosen.isValid() ? chosen : windowColor);
    connect(button, &QPushButton::clicked, this, [this, button] { chooseColor(button); });
    return button;
}

void ExportStyleBox::chooseColor(QPushButton* button)
{
    const QColor chosen = Dialogs::current().getColor(colorOf(button));
    // An invalid result leaves the button and the warning as they were.
    if (!chosen.isValid())
        return;
    showColor(button, chosen);
    update();
}

void ExportStyleBox::showColor(QPushButton* button, const QColor& color)
{
    button->setProperty(colorProperty, color);
    QPixmap swatch(16, 16);
    swatch.fill(color);
    button->setIcon(QIcon(swatch));
    button->setText(color.name());
}

HouseStyle ExportStyleBox::house() const
{
    HouseStyle h;
    h.monochrome = monochromeCheck->isChecked();
    // A colour is a wish only where it differs from the window's, so a
    // later change of the window's colours still reaches exports.
    auto wish = [](const QPushButton* button, const QColor& windowColor) {
        const QColor c = colorOf(button);
        // With black lines in the window, a button showing black yields an invalid QColor, meaning
        // unset, even if the user picked that black in the dialog.
        return c == windowColor ? QColor() : c;
    };
    h.wordColor = wish(wordColorButton, window.terminalNodeColor);
    h.labelColor = wish(labelColorButton, window.otherNodeColor);
    h.lineColor = wish(lineColorButton, window.lineColor);
    h.fontFamily = fontBox->currentIndex() > 0 ? fontBox->currentText() : QString();
    h.wordSizePt = wordSizeSpin->value();
    h.labelSizePt = labelSizeSpin->value();
    h.lineWidthPt = lineWidthSpin->value();
    return h;
}

// Within this class the name hides QWidget::update(), so a call here sets the buttons' state and
// the warning instead of asking for a repaint. Disabled buttons keep their colours, so unticking
// black and white brings them back.
void ExportStyleBox::update()
{
    const bool colored = !monochromeCheck->isChecked();
    for (QPushButton* b : { wordColorButton, labelColorButton, lineColorButton })
        b->setEnabled(colored);
    // Stays empty in black and white, where the chosen colours are not judged, and an empty list
    // hides the warning.
    QStringList light;
    if (colored) {
        const std::pair<QString, const QPushButton*> parts[] = { { tr("words"), wordColorButton },
            { tr("labels"), labelColorButton }, { tr("lines"), lineColorButton } };
        for (const auto& [name, button] : parts) {
            const double ratio = contrastAgainstWhite(colorOf(button));
            if (ratio < greyPrintContrast)
                light << tr("%1 %2 (contrast %3:1)")
                             .arg(name, colorOf(button).name())
                             .arg(ratio, 0, 'f', 1);
        }
    }
    greyPrintWarning->setText(light.isEmpty()
            ? QString()
            : tr("Too light for grey print, against white under 3:1: %1. Choose a darker colour or "
                 "black and white.")
                  .arg(light.join(QStringLiteral(", "))));
    greyPrintWarning->setVisible(!light.isEmpty());
}
