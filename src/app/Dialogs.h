#pragma once

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

class QWidget;
struct ExportChoice;

// A progress box that can be cancelled; closes when destroyed.
class Progress {
public:
    virtual ~Progress() = default;
    // Shows `done` of the maximum; false once the user has cancelled.
    virtual bool step(int done) = 0;
};

// Every modal box the program opens goes through here, so tests can answer
// them without a nested event loop waiting for a click.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // An about-style message box.
    virtual void about(QWidget* parent, const QString& title, const QString& text) = 0;
    // A warning box with Ok and Cancel; true only for Ok.
    virtual bool warningOkCancel(QWidget* parent, const QString& title, const QString& text) = 0;
    // The colour dialog opened on `initial`, the colour in use; an invalid
    // colour means cancelled.
    virtual QColor getColor(const QColor& initial) = 0;
    // A one-line text input; empty optional means cancelled.
    virtual std::optional<QString> getText(
        QWidget* parent, const QString& title, const QString& label)
        = 0;

    // A text input opened on `text`, which may run over several lines; empty
    // optional means cancelled. Unless overridden it is answered as getText,
    // so the answers a test scripted for that serve here too.
    virtual std::optional<QString> editText(
        QWidget* parent, const QString& title, const QString& label, const QString& text);

    // The ones below answer "cancelled" (and a progress box that is never
    // cancelled) unless overridden, so a test that did not script them
    // cannot wait on a window.

    // The export dialog, opened on `choice`; true with `choice` updated when
    // the user asks for the export.
    virtual bool exportDiagram(QWidget* parent, ExportChoice& choice);
    // A file to write; empty when cancelled.
    virtual QString getSaveFileName(
        QWidget* parent, const QString& title, const QString& path, const QString& filter);
    // An existing file to read; empty when cancelled.
    virtual QString getOpenFileName(
        QWidget* parent, const QString& title, const QString& path, const QString& filter);
    // Existing files to read, one or more; empty when cancelled. Unless
    // overridden it is answered as getOpenFileName, one file.
    virtual QStringList getOpenFileNames(
        QWidget* parent, const QString& title, const QString& path, const QString& filter);
    // An existing folder; empty when cancelled.
    virtual QString getExistingDirectory(QWidget* parent, const QString& title, const QString& dir);
    // A progress box over `maximum` steps.
    virtual std::unique_ptr<Progress> progress(QWidget* parent, const QString& label, int maximum);
    // The working folder is in use by another running window (`holder`
    // says which): true to open it read-only, false to quit.
    virtual bool openLockedFolderReadOnly(const QString& folder, const QString& holder);
    // Asks before files are written over; true only for Replace.
    virtual bool confirmReplace(QWidget* parent, const QString& title, const QString& text);

    // The dialogs in force; Qt's real ones unless a test installed others.
    static Dialogs& current();
    // Installs `dialogs` (not owned) or, with nullptr, Qt's real ones again.
    static void install(Dialogs* dialogs);
};
