/*
 * Finds which of an export's target files are on disk already and puts one question to the user
 * about all of them. For a whole language the paths are rebuilt through exportFileName from
 * language, clause number, clause count and format, so the export has to name its files the same
 * way for the question to match what is written.
 */
#include "app/ExportReplace.h"

#include "app/Dialogs.h"
#include "app/ExportDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList existingExportFiles(const ExportChoice& choice, int clauseCount)
{
    if (!choice.all)
        return QFileInfo::exists(choice.path) ? QStringList { choice.path } : QStringList();
    QStringList existing;
    const QDir folder(choice.folder);
    // File names count clauses from 1. A count of 0 gives an empty list, and then nothing is
    // asked.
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
        text = QCoreApplication::translate(
            "ExportReplace", "\"%1\" already exists in %2. Replace it?")
                   .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
    } else {
        text = QCoreApplication::translate("ExportReplace",
            "%n of the %1 files already exist in %2. Replace them?", nullptr, existing.size())
                   .arg(clauseCount)
                   .arg(QDir::toNativeSeparators(choice.folder));
        // Without a translation loaded, %n brings no plural forms, so the text for a single file
        // is set apart.
        if (existing.size() == 1)
            text = QCoreApplication::translate(
                "ExportReplace", "1 of the %1 files already exists in %2. Replace it?")
                       .arg(clauseCount)
                       .arg(QDir::toNativeSeparators(choice.folder));
    }
    return Dialogs::current().confirmReplace(
        parent, QCoreApplication::translate("ExportReplace", "Export Diagram"), text);
}
