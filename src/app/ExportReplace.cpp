#include "app/ExportReplace.h"

#include "app/Dialogs.h"
#include "app/ExportDialog.h"

#include <QDir>
#include <QFileInfo>

QStringList existingExportFiles(const ExportChoice& choice, int clauseCount)
{
    if (!choice.all)
        return QFileInfo::exists(choice.path) ? QStringList { choice.path } : QStringList();
    QStringList existing;
    const QDir folder(choice.folder);
    for (int number = 1; number <= clauseCount; ++number) {
        const QString path = folder.filePath(
            exportFileName(choice.language, number, clauseCount, choice.options.format));
        if (QFileInfo::exists(path))
            existing << path;
    }
    return existing;
}

bool mayReplaceExportFiles(QWidget* parent, const ExportChoice& choice, int clauseCount)
{
    const QStringList existing = existingExportFiles(choice, clauseCount);
    if (existing.isEmpty())
        return true;
    QString text;
    if (!choice.all) {
        const QFileInfo file(choice.path);
        text = QStringLiteral("\"%1\" already exists in %2. Replace it?")
                   .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
    } else {
        text = QStringLiteral("%1 of the %2 files already exist in %3. Replace them?")
                   .arg(existing.size())
                   .arg(clauseCount)
                   .arg(QDir::toNativeSeparators(choice.folder));
        if (existing.size() == 1)
            text = QStringLiteral("1 of the %1 files already exists in %2. Replace it?")
                       .arg(clauseCount)
                       .arg(QDir::toNativeSeparators(choice.folder));
    }
    return Dialogs::current().confirmReplace(parent, QStringLiteral("Export Diagram"), text);
}
