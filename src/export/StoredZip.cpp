/*
 * Builds a zip archive in memory with its entries uncompressed. Each entry's header, name and data
 * go to the archive at once, while a matching record collects in a second buffer. That directory
 * is appended after the last entry, followed by the end record that says where it starts.
 */
#include "export/StoredZip.h"

#include <zlib.h>

namespace {

// 1980-01-01 00:00, the earliest date the format holds: the archive's bytes
// depend on its entries alone.
constexpr quint16 dosDate = (0 << 9) | (1 << 5) | 1;
constexpr quint16 dosTime = 0;
constexpr quint16 versionNeeded = 10; // stored entries only
constexpr quint16 utf8Names = 0x0800;

void put16(QByteArray& out, quint16 value)
{
    // Low byte first, as zip wants it whatever the host's byte order: 0x0800 goes out as 00 08.
    out += char(value & 0xff);
    out += char(value >> 8);
}

void put32(QByteArray& out, quint32 value)
{
    // Low half first as well, so 0x04034b50 comes out as 50 4b 03 04, the "PK" signature.
    put16(out, quint16(value & 0xffff));
    put16(out, quint16(value >> 16));
}

quint32 crcOf(const QByteArray& data)
{
    // A null buffer makes zlib return the checksum's starting value.
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
    return quint32(crc);
}

// The fields the local header and the central directory share.
void putCommonFields(QByteArray& out, quint32 crc, quint32 size, int nameLength)
{
    // The format fixes the order and width of these fields; a reader finds them by position.
    put16(out, versionNeeded);
    put16(out, utf8Names);
    put16(out, 0); // stored
    put16(out, dosTime);
    put16(out, dosDate);
    put32(out, crc);
    put32(out, size); // compressed
    put32(out, size);
    put16(out, quint16(nameLength));
    put16(out, 0); // no extra field
}

} // namespace

QByteArray storedZip(const QVector<ZipEntry>& entries)
{
    QByteArray archive;
    QByteArray directory;
    for (const ZipEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        const quint32 crc = crcOf(entry.data);
        const quint32 size = quint32(entry.data.size());
        // Taken before the local header is written, because the directory record must point at
        // that header; the first entry gets 0.
        const quint32 offset = quint32(archive.size());

        put32(archive, 0x04034b50);
        putCommonFields(archive, crc, size, name.size());
        archive += name;
        archive += entry.data;

        put32(directory, 0x02014b50);
        put16(directory, 20); // made by: FAT attributes
        putCommonFields(directory, crc, size, name.size());
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += name;
    }
    // Must be read before the directory is appended, while the archive's size is still the
    // directory's start.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    // Entries on this disk, then entries in all: the same number, as the archive is one file.
    put16(archive, quint16(entries.size()));
    put16(archive, quint16(entries.size()));
    put32(archive, quint32(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0); // comment
    return archive;
}
