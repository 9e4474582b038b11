/*
 * Tests whether a folder can be worked in, and opens a workspace read-only to find one language by
 * name in its settings.
 */
#include "cli/CommandFolder.h"

#include "storage/Workspace.h"
#include "storage/options.h"

#include <QFileInfo>

bool folderUsable(const QString& dir)
{
    if (dir.isEmpty())
        return true;
    const QFileInfo info(dir);
#ifdef Q_OS_WIN
    return info.isDir();
#else
    // A folder that cannot be searched gives no file in it.
    return info.isDir() && info.isExecutable();
#endif
}

FolderLanguage openLanguage(
    Workspace& folder, const QString& asked, KnownLanguages known, CommandReport& report)
{
    folder.open(Workspace::Access::ReadOnly);
    const options& opt = folder.settings();
    // The record found points into the settings of `folder`, so it must not be used after they are
    // gone.
    FolderLanguage found;
    found.name = asked.isEmpty() ? opt.LanguageName : asked;
    QStringList names;
    for (const Language& record : opt.Languages) {
        // The first record of a name wins; a second one is still listed under AsStored, but not
        // under EachOnce.
        if (!found.record && record.LanguageName == found.name)
            found.record = &record;
        if (known == KnownLanguages::AsStored || !names.contains(record.LanguageName))
            names << record.LanguageName;
    }
    if (!found.record) {
        report.errors << QStringLiteral("unknown language \"") + found.name
                + QStringLiteral("\" (known: ") + names.join(QStringLiteral(", "))
                + QLatin1Char(')');
        report.exitStatus = 1;
    }
    return found;
}
