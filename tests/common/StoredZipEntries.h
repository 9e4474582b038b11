#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <zlib.h>

// Reads a zip of stored (uncompressed) entries by walking its local headers,
// checking each entry's method and checksum. Returns no entries when the
// archive is not such a zip.
struct StoredZipEntry {
    QString name;
    QByteArray data;
};

inline QVector<StoredZipEntry> storedZipEntries(const QByteArray& zip)
{
    auto u16
        = [&zip](int at) { return quint32(quint8(zip[at])) | quint32(quint8(zip[at + 1])) << 8; };
    auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };

    QVector<StoredZipEntry> entries;
    int at = 0;
    while (at + 30 <= zip.size() && u32(at) == 0x04034b50) {
        const quint32 method = u16(at + 8);
        const quint32 crc = u32(at + 14);
        const int size = int(u32(at + 18));
        const int nameLength = int(u16(at + 26));
        const int extraLength = int(u16(at + 28));
        const int dataAt = at + 30 + nameLength + extraLength;
        if (method != 0 || int(u32(at + 22)) != size || dataAt + size > zip.size())
            return {};
        StoredZipEntry entry;
        entry.name = QString::fromUtf8(zip.mid(at + 30, nameLength));
        entry.data = zip.mid(dataAt, size);
        const uLong actual = crc32(crc32(0L, Z_NULL, 0),
            reinterpret_cast<const Bytef*>(entry.data.constData()), uInt(entry.data.size()));
        if (quint32(actual) != crc)
            return {};
        entries.append(entry);
        at = dataAt + size;
    }
    return entries;
}
