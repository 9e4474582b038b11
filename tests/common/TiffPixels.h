/*
 * Reads a little-endian TIFF held in memory in one static call, which gathers the first
 * directory's entries by tag, joins the decoded strips into one buffer and expands that buffer
 * into grey bytes. The flag ok is set as the very last step, so a result returned early has ok
 * false even where some of its fields are already filled.
 */
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QVector>
#include <QtEndian>

// A little-endian baseline TIFF of one grey or black-and-white image, read
// back independently of the writer: the directory's fields, and the pixels
// (PackBits or uncompressed strips) as an 8-bit grey image, ink dark.
struct TiffPixels {
    bool ok = false;
    int bits = 0;
    int compression = 0;
    int photometric = -1;
    double dpiX = 0;
    double dpiY = 0;
    QImage grey; // Format_Grayscale8

    static TiffPixels of(const QByteArray& file)
    {
        TiffPixels t;
        // The explicit length keeps the zero byte in the signature. Eight bytes are needed because
        // the directory's offset sits at byte 4.
        if (!file.startsWith(QByteArray("II*\0", 4)) || file.size() < 8)
            return t;
        const uchar* d = reinterpret_cast<const uchar*>(file.constData());
        const qint64 size = file.size();
        // A read beyond the end gives 0 instead of touching memory outside the file, so a
        // truncated directory ends as missing or zero fields.
        auto u16
            = [&](qint64 at) { return at + 2 <= size ? qFromLittleEndian<quint16>(d + at) : 0; };
        auto u32
            = [&](qint64 at) { return at + 4 <= size ? qFromLittleEndian<quint32>(d + at) : 0u; };
        const quint32 ifd = u32(4);
        const int entries = u16(ifd);
        QMap<int, QVector<quint32>> fields;
        for (int i = 0; i < entries; ++i) {
            const qint64 e = ifd + 2 + 12 * qint64(i);
            const int tag = u16(e);
            const int type = u16(e + 2);
            const quint32 count = u32(e + 4);
            const int unit = type == 3 ? 2 : type == 5 ? 8 : 4;
            // Values that fit in four bytes lie in the entry itself: one 16-bit value does (2
            // bytes), three do not (6 bytes) and are found through an offset.
            const qint64 at = qint64(count) * unit <= 4 ? e + 8 : qint64(u32(e + 8));
            QVector<quint32> values;
            for (quint32 k = 0; k < count * (type == 5 ? 2 : 1); ++k)
                values.append(type == 3 ? u16(at + 2 * k) : u32(at + 4 * k));
            fields.insert(tag, values);
        }
        auto one = [&](int tag, quint32 fallback) {
            return fields.value(tag).isEmpty() ? fallback : fields.value(tag).first();
        };
        // A missing field or a zero denominator gives 0, so nothing is divided by zero.
        auto rational = [&](int tag) {
            const QVector<quint32> v = fields.value(tag);
            return v.size() == 2 && v[1] ? double(v[0]) / v[1] : 0.0;
        };
        const int width = int(one(256, 0));
        const int height = int(one(257, 0));
        t.bits = int(one(258, 1));
        t.compression = int(one(259, 1));
        t.photometric = int(one(262, 0));
        t.dpiX = rational(282);
        t.dpiY = rational(283);
        const int rowsPerStrip = int(one(278, quint32(height)));
        const QVector<quint32> offsets = fields.value(273);
        const QVector<quint32> counts = fields.value(279);
        if (width <= 0 || height <= 0 || offsets.size() != counts.size() || rowsPerStrip <= 0)
            return t;
        // Black-and-white rows are padded to whole bytes: a width of 10 takes (10 + 7) / 8 = 2
        // bytes.
        const int rowBytes = t.bits == 8 ? width : (width + 7) / 8;
        QByteArray raw;
        for (int s = 0; s < offsets.size(); ++s) {
            // The sum is taken in 64 bits, as two large 32-bit numbers could wrap and pass the
            // check.
            if (qint64(offsets[s]) + counts[s] > size)
                return t;
            const uchar* p = d + offsets[s];
            const uchar* end = p + counts[s];
            if (t.compression == 1) {
                raw.append(reinterpret_cast<const char*>(p), int(counts[s]));
                continue;
            }
            while (p < end) {
                // A PackBits run starts with a signed byte: 2 copies the next three bytes, -3
                // repeats the next byte four times, and -128 is skipped.
                const int n = qint8(*p++);
                if (n >= 0) {
                    if (end - p < n + 1)
                        return t;
                    raw.append(reinterpret_cast<const char*>(p), n + 1);
                    p += n + 1;
                } else if (n != -128) {
                    if (p >= end)
                        return t;
                    raw.append(QByteArray(1 - n, char(*p++)));
                }
            }
        }
        if (raw.size() != qint64(rowBytes) * height)
            return t;
        t.grey = QImage(width, height, QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y) {
            const uchar* row
                = reinterpret_cast<const uchar*>(raw.constData()) + qint64(y) * rowBytes;
            uchar* out = t.grey.scanLine(y);
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
                int v = t.bits == 8 ? row[x] : ((row[x / 8] >> (7 - x % 8)) & 1) ? 255 : 0;
                if (t.photometric == 0) // white is zero
                    v = 255 - v;
                out[x] = uchar(v);
            }
        }
        t.ok = true;
        return t;
    }
};
