#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

struct ZipEntry {
    QString name; // path inside the archive, '/' separated
    QByteArray data;
};

// A zip archive holding the entries uncompressed, in the order given: enough
// for a small document package whose first entry must be stored as it is.
QByteArray storedZip(const QVector<ZipEntry>& entries);
