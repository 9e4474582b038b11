#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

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
    virtual std::optional<QString> getText(QWidget* parent, const QString& title,
                                           const QString& label) = 0;

    // The dialogs in force; Qt's real ones unless a test installed others.
    static Dialogs& current();
    // Installs `dialogs` (not owned) or, with nullptr, Qt's real ones again.
    static void install(Dialogs* dialogs);
};
