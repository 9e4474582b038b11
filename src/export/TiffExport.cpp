#include "export/TiffExport.h"

#include "export/PngExport.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// As the PNG writer does: the raster painter reaches 32,767 pixels from its
// origin at most, so the picture is painted a tile at a time.
constexpr int tileWidth = 4096;
constexpr int stripRows = 256;

void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

int dotsPerMeter(double dpi)
{
    return int(std::lround(dpi / 0.0254));
}

} // namespace

QByteArray packBits(const unsigned char* data, int length)
{
    QByteArray out;
    int i = 0;
    while (i < length) {
        int run = 1;
        while (i + run < length && run < 128 && data[i + run] == data[i])
            ++run;
        if (run >= 2) {
            out.append(char(1 - run));
            out.append(char(data[i]));
            i += run;
            continue;
        }
        // Literal bytes, up to where a run of two or more begins.
        int literal = 1;
        while (i + literal < length && literal < 128
            && !(i + literal + 1 < length && data[i + literal] == data[i + literal + 1]))
            ++literal;
        out.append(char(literal - 1));
        out.append(reinterpret_cast<const char*>(data + i), literal);
        i += literal;
    }
    return out;
}

QByteArray tiffDocument(const DiagramFigure& figure, const ExportOptions& options)
{
    const bool grey = options.grey;
    const QSize size = pngPixelSize(figure, options);
    if (size.isEmpty())
        return QByteArray();
    const double k = figure.scale(options) * options.dpi / figure.layoutDpi;
    const int rowBytes = grey ? size.width() : (size.width() + 7) / 8;
    const int rows = std::min(stripRows, size.height());
    // The raster painter leaves out a label whose font box misses the tile,
    // though its glyphs' ink may reach a little past that box; each tile is
    // painted from a little above and left of what it keeps.
    const int overlap = int(std::ceil(k * 16)) + 2;
    QImage tile(std::min(tileWidth, size.width()) + overlap, rows + overlap,
        QImage::Format_ARGB32_Premultiplied);
    if (tile.isNull())
        return QByteArray();

    std::vector<QByteArray> strips;
    std::vector<unsigned char> band(size_t(rowBytes) * size_t(rows));
    for (int top = 0; top < size.height(); top += rows) {
        const int bandRows = std::min(rows, size.height() - top);
        std::fill(band.begin(), band.end(), 0);
        for (int left = 0; left < size.width(); left += tileWidth) {
            tile.fill(Qt::white);
            // The layout's dpi while painting, so point sizes are not scaled twice.
            tile.setDotsPerMeterX(dotsPerMeter(figure.layoutDpi));
            tile.setDotsPerMeterY(dotsPerMeter(figure.layoutDpi));
            {
                QPainter painter(&tile);
                painter.translate(overlap - left, overlap - top);
                figure.paint(painter, k);
            }
            const int columns = std::min(tileWidth, size.width() - left);
            for (int y = 0; y < bandRows; ++y) {
                const QRgb* in
                    = reinterpret_cast<const QRgb*>(tile.constScanLine(y + overlap)) + overlap;
                unsigned char* out = band.data() + size_t(y) * size_t(rowBytes);
                for (int x = 0; x < columns; ++x) {
                    const int at = left + x;
                    // Line art inks every colour that is far from white in
                    // any channel, so that light colours are not lost.
                    const int darkest = std::min({ qRed(in[x]), qGreen(in[x]), qBlue(in[x]) });
                    if (grey)
                        out[at] = uchar(qGray(in[x]));
                    else if (darkest < 128) // ink is a set bit: white is zero
                        out[at / 8] |= uchar(0x80 >> (at % 8));
                }
            }
        }
        QByteArray strip;
        for (int y = 0; y < bandRows; ++y)
            strip += packBits(band.data() + size_t(y) * size_t(rowBytes), rowBytes);
        strips.push_back(std::move(strip));
    }

    // Header, then the strips, then the directory and the arrays it points to.
    QByteArray tiff("II*\0\0\0\0\0", 8);
    std::vector<quint32> offsets;
    for (const QByteArray& s : strips) {
        offsets.push_back(quint32(tiff.size()));
        tiff += s;
    }
    if (tiff.size() % 2)
        tiff += '\0';
    const quint32 directory = quint32(tiff.size());
    qToLittleEndian(directory, tiff.data() + 4);

    struct Entry {
        quint16 tag;
        quint16 type; // 3 SHORT, 4 LONG, 5 RATIONAL
        quint32 count;
        quint32 value; // or the offset of the values
    };
    const quint16 entryCount = 12;
    const quint32 extra = directory + 2 + entryCount * 12 + 4;
    const quint32 n = quint32(strips.size());
    const quint32 offsetsAt = extra;
    const quint32 countsAt = offsetsAt + (n > 1 ? 4 * n : 0);
    const quint32 xResAt = countsAt + (n > 1 ? 4 * n : 0);
    const quint32 yResAt = xResAt + 8;
    const Entry entries[entryCount] = {
        { 256, 4, 1, quint32(size.width()) }, { 257, 4, 1, quint32(size.height()) },
        { 258, 3, 1, grey ? 8u : 1u }, { 259, 3, 1, 32773 }, // PackBits
        { 262, 3, 1, grey ? 1u : 0u }, // black is zero for grey, white is zero for line art
        { 273, 4, n, n > 1 ? offsetsAt : offsets[0] }, { 277, 3, 1, 1 },
        { 278, 4, 1, quint32(rows) }, { 279, 4, n, n > 1 ? countsAt : quint32(strips[0].size()) },
        { 282, 5, 1, xResAt }, { 283, 5, 1, yResAt }, { 296, 3, 1, 2 }, // inches
    };
    put16(tiff, entryCount);
    for (const Entry& e : entries) {
        put16(tiff, e.tag);
        put16(tiff, e.type);
        put32(tiff, e.count);
        if (e.type == 3 && e.count == 1) {
            put16(tiff, quint16(e.value));
            put16(tiff, 0);
        } else {
            put32(tiff, e.value);
        }
    }
    put32(tiff, 0); // no further image
    if (n > 1) {
        for (quint32 o : offsets)
            put32(tiff, o);
        for (const QByteArray& s : strips)
            put32(tiff, quint32(s.size()));
    }
    for (int i = 0; i < 2; ++i) {
        put32(tiff, quint32(options.dpi));
        put32(tiff, 1);
    }
    return tiff;
}
