/*
 * Puts the program's questions to the user behind one replaceable object. Callers go through
 * Dialogs::current(), which gives the installed object or, when there is none, the one that shows
 * real Qt dialogs. The base class also has fallbacks for an implementation that leaves methods
 * out: they mostly answer as a user who cancels would, while two pass the question to a simpler
 * method and progress runs silently.
 */
#include "app/Dialogs.h"

#include "app/ExportDialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace {

class QtDialogs : public Dialogs {
public:
    void about(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox::about(parent, title, text);
    }

    // Only the Ok button gives true; Esc or closing the box counts as Cancel.
    bool warningOkCancel(QWidget* parent, const QString& title, const QString& text) override
    {
        return QMessageBox::warning(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel)
            == QMessageBox::Ok;
    }

    // A cancelled dialog gives an invalid colour, so the caller has to test isValid() before using
    // it.
    QColor getColor(const QColor& initial) override { return QColorDialog::getColor(initial); }

    // No value means cancelled, while an empty string means OK on an empty field; a bare QString
    // could not tell the two apart.
    std::optional<QString> getText(
        QWidget* parent, const QString& title, const QString& label) override
    {
        bool ok = false;
        const QString text
            = QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    std::optional<QString> editText(
        QWidget* parent, const QString& title, const QString& label, const QString& text) override
    {
        bool ok = false;
        const QString edited = QInputDialog::getMultiLineText(parent, title, label, text, &ok);
        if (!ok)
            return std::nullopt;
        return edited;
    }

    // The choice carries the starting values in and the result out; it is written only on
    // acceptance, so cancelling leaves the caller's values as they were.
    bool exportDiagram(QWidget* parent, ExportChoice& choice) override
    {
        ExportDialog dialog(choice, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        choice = dialog.choice();
        return true;
    }

    QString getSaveFileName(
        QWidget* parent, const QString& title, const QString& path, const QString& filter) override
    {
        // The export asks itself, once for all its files.
        return QFileDialog::getSaveFileName(
            parent, title, path, filter, nullptr, QFileDialog::DontConfirmOverwrite);
    }

    QString getOpenFileName(
        QWidget* parent, const QString& title, const QString& path, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, path, filter);
    }

    // Cancelling gives an empty list.
    QStringList getOpenFileNames(
        QWidget* parent, const QString& title, const QString& path, const QString& filter) override
    {
        return QFileDialog::getOpenFileNames(parent, title, path, filter);
    }

    QString getExistingDirectory(QWidget* parent, const QString& title, const QString& dir) override
    {
        return QFileDialog::getExistingDirectory(parent, title, dir);
    }

    bool openLockedFolderReadOnly(const QString& folder, const QString& holder) override
    {
        // The two-argument arg() fills both places in one pass, so a folder whose name contains
        // "%2" is shown as it is.
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Dialogs", "Quorvane"),
            QCoreApplication::translate("Dialogs", "The folder %1 is in use by %2.")
                .arg(folder, holder));
        box.setInformativeText(QCoreApplication::translate("Dialogs",
            "Two windows on one folder would overwrite each other's work. Open it read-only "
            "to look without saving anything, or quit."));
        QPushButton* readOnly = box.addButton(
            QCoreApplication::translate("Dialogs", "Open Read-Only"), QMessageBox::AcceptRole);
        QPushButton* quit = box.addButton(
            QCoreApplication::translate("Dialogs", "Quit"), QMessageBox::RejectRole);
        // Quit answers both Enter and Esc, so the folder is opened only when Open Read-Only is
        // chosen on purpose.
        box.setDefaultButton(quit);
        box.setEscapeButton(quit);
        box.exec();
        return box.clickedButton() == readOnly;
    }

    std::unique_ptr<Progress> progress(QWidget* parent, const QString& label, int maximum) override
    {
        return std::make_unique<QtProgress>(parent, label, maximum);
    }

    bool confirmReplace(QWidget* parent, const QString& title, const QString& text) override
    {
        // Cancel is a standard button here, so Esc finds it by its role; as the default it also
        // takes Enter. Files are replaced only when the other button is clicked.
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Cancel, parent);
        QPushButton* replace = box.addButton(
            QCoreApplication::translate("Dialogs", "Replace"), QMessageBox::AcceptRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        return box.clickedButton() == replace;
    }

private:
    // The box is a member, so it goes away when the caller lets go of the Progress it was given.
    class QtProgress : public Progress {
    public:
        QtProgress(QWidget* parent, const QString& label, int maximum)
            : dialog(label, QCoreApplication::translate("Dialogs", "Cancel"), 0, maximum, parent)
        {
            dialog.setWindowModality(Qt::WindowModal);
            // In milliseconds: work expected to be done within half a second shows no box.
            dialog.setMinimumDuration(500);
        }
        bool step(int done) override
        {
            // A window-modal box handles its events in setValue, the Cancel
            // button's click included.
            dialog.setValue(done);
            return !dialog.wasCanceled();
        }

    private:
        QProgressDialog dialog;
    };
};

// Built at the first call, not at program start.
QtDialogs& qtDialogs()
{
    static QtDialogs dialogs;
    return dialogs;
}

// Not owned: whoever installs an object keeps it alive until another, or null, takes its place.
Dialogs* installed = nullptr;

} // namespace

// Falls back on the one-line question, and the text to start from is dropped on the way.
std::optional<QString> Dialogs::editText(
    QWidget* parent, const QString& title, const QString& label, const QString&)
{
    return getText(parent, title, label);
}

bool Dialogs::exportDiagram(QWidget*, ExportChoice&)
{
    return false;
}

// An empty path is also what Qt's own file dialog gives on cancel, so one test in the caller
// covers both.
QString Dialogs::getSaveFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return QString();
}

QString Dialogs::getOpenFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return QString();
}

// Asks for a single file and wraps it. A cancelled question must become an empty list, not a list
// holding one empty path.
QStringList Dialogs::getOpenFileNames(
    QWidget* parent, const QString& title, const QString& path, const QString& filter)
{
    const QString one = getOpenFileName(parent, title, path, filter);
    return one.isEmpty() ? QStringList() : QStringList { one };
}

QString Dialogs::getExistingDirectory(QWidget*, const QString&, const QString&)
{
    return QString();
}

// Gives an object, not null, whose steps all say to go on, so a caller's loop needs no special
// case and runs to its end.
std::unique_ptr<Progress> Dialogs::progress(QWidget*, const QString&, int)
{
    class Silent : public Progress {
    public:
        bool step(int) override { return true; }
    };
    return std::make_unique<Silent>();
}

// The same answer as choosing Quit.
bool Dialogs::openLockedFolderReadOnly(const QString&, const QString&)
{
    return false;
}

// Without someone to ask, nothing is replaced.
bool Dialogs::confirmReplace(QWidget*, const QString&, const QString&)
{
    return false;
}

// Chosen anew at each call, so an install takes effect from the next call on; a reference kept
// from before still names the earlier object.
Dialogs& Dialogs::current()
{
    return installed ? *installed : static_cast<Dialogs&>(qtDialogs());
}

// Null brings the Qt dialogs back.
void Dialogs::install(Dialogs* dialogs)
{
    installed = dialogs;
}
