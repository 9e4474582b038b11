#include "app/FolderAccess.h"

#include "app/Dialogs.h"
#include "grammar/Trace.h"

#include <QDir>

std::optional<Workspace::Access> folderAccessForWindow(Workspace& workspace)
{
    QString holder;
    switch (workspace.lock(&holder)) {
    case Workspace::Lock::Held:
        return Workspace::Access::ReadWrite;
    case Workspace::Lock::HeldElsewhere:
        if (Dialogs::current().openLockedFolderReadOnly(
                QDir::toNativeSeparators(QDir::currentPath()), holder))
            return Workspace::Access::ReadOnly;
        return std::nullopt;
    case Workspace::Lock::Failed:
        break;
    }
    // A folder where no lock can be made cannot keep a second window out;
    // it is worked in as before.
    trace::writeLine("No lock on the working folder: " + holder);
    return Workspace::Access::ReadWrite;
}
