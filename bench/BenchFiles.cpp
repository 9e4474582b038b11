/*
 * Reads shipped example files from the source tree and writes files into a temporary folder,
 * ending the run through qFatal when either fails.
 */
#include "BenchFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace benchfiles {

QByteArray exampleFile(const QString& name)
{
    QFile file(QDir(QStringLiteral(QUORVANE_SOURCE_DIR "/examples")).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

void writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    // Taking fewer bytes than given counts as failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

} // namespace benchfiles
