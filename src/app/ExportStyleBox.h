#pragma once

#include "export/HouseStyle.h"
#include "tree/DiagramPainter.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The export dialog's house style: black and white, the three colours, the
// font and sizes, the line width. Unset choices show the window's.
class ExportStyleBox : public QGroupBox {
    Q_OBJECT
public:
    ExportStyleBox(
        const HouseStyle& initial, const DiagramStyle& window, QWidget* parent = nullptr);

    HouseStyle house() const;

    QCheckBox* monochromeCheck = nullptr;
    QPushButton* wordColorButton = nullptr;
    QPushButton* labelColorButton = nullptr;
    QPushButton* lineColorButton = nullptr;
    QComboBox* fontBox = nullptr; // first item: the window's fonts
    QDoubleSpinBox* wordSizeSpin = nullptr; // 0: the window's
    QDoubleSpinBox* labelSizeSpin = nullptr;
    QDoubleSpinBox* lineWidthSpin = nullptr;
    QLabel* greyPrintWarning = nullptr; // shown while a colour is too light for grey print

private:
    QPushButton* colorButton(const QColor& chosen, const QColor& window);
    void chooseColor(QPushButton* button);
    void showColor(QPushButton* button, const QColor& color);
    void update();

    DiagramStyle window;
};
