#include "app/platform/AppIdentity.h"

#ifdef Q_OS_WIN
#include <shobjidl.h>
#include <windows.h>
#else
#include <QGuiApplication>
#endif

void setApplicationIdentity(const QString& id)
{
#ifdef Q_OS_WIN
    // The result only affects taskbar grouping; nothing depends on it.
    SetCurrentProcessExplicitAppUserModelID(reinterpret_cast<PCWSTR>(id.utf16()));
#else
    // Desktop environments match windows to their launcher by this name.
    QGuiApplication::setDesktopFileName(id);
#endif
}
