#pragma once

#include "export/ExportOptions.h"
#include "tree/DiagramPainter.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class ExportStyleBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// What the user asked the export dialog for.
struct ExportChoice {
    ExportOptions options;
    bool all = false; // every clause of the language into `folder`
    bool glosses = true; // the glosses and translation under the tree
    QString path; // the file, for one diagram
    QString folder; // the folder, for all
    QString language; // shown, and used to name files
    DiagramStyle windowStyle; // what unset style choices show; not remembered
};

// The choice as last made, remembered between runs with QSettings (apart
// from the settings file, which holds the languages).
ExportChoice loadExportChoice();
void saveExportChoice(const ExportChoice& choice);
// What the dialog opens on for one clause: the last choice, with the file
// named after the language and the clause (counted from 1), in the folder
// last exported into. A name left from another clause would lead to an
// earlier figure being written over.
ExportChoice proposedExportChoice(const QString& language, int clauseNumber, int clauseCount);

// File > Export Diagram: format, file or folder, width, resolution,
// background, the LaTeX form and the house style. The file's suffix and the format follow
// each other.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(const ExportChoice& initial, QWidget* parent = nullptr);

    ExportChoice choice() const;

    QComboBox* formatBox = nullptr;
    QCheckBox* allCheck = nullptr;
    QCheckBox* glossesCheck = nullptr;
    QLineEdit* pathEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QRadioButton* naturalRadio = nullptr;
    QRadioButton* fitRadio = nullptr;
    QDoubleSpinBox* widthSpin = nullptr;
    QSpinBox* dpiSpin = nullptr;
    QCheckBox* greyCheck = nullptr;
    QComboBox* backgroundBox = nullptr;
    QComboBox* latexPackageBox = nullptr;
    QCheckBox* latexDocumentCheck = nullptr;
    QCheckBox* latexStyleCheck = nullptr;
    QComboBox* latexExampleBox = nullptr;
    QCheckBox* latexFitCheck = nullptr;
    ExportStyleBox* styleBox = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    void formatChosen();
    void fitRtfToColumn();
    void pathEdited(const QString& text);
    void allToggled();
    void browse();
    void updateEnabled();
    ExportFormat format() const;

    QString file; // kept while the path field shows the folder
    QString folder;
    QString language;
    DiagramStyle windowStyle;
};
