/*
 * Encodes a picture as PNG while holding only the compressed bytes that do not yet fill a chunk.
 * The constructor writes the signature and header chunks and starts zlib; writeRow feeds rows, top
 * to bottom, into one deflate stream; its output gathers in pending and leaves as IDAT chunks;
 * finish flushes the rest and ends the file. The constructor, writeRow and finish share the ok
 * flag, which never turns true again after a failure, so the result of finish covers the whole
 * picture.
 */
#include "export/PngStream.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace {

// Large chunks keep the per-chunk overhead negligible; readers take any size.
constexpr int chunkBytes = 256 * 1024;
constexpr double fastAboveBytes = 64.0 * 1024 * 1024;

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

} // namespace

PngStream::PngStream(QIODevice* out, int width, int height, bool alpha, int dotsPerMeter)
    : out(out)
    , width(width)
    , height(height)
    , alpha(alpha)
{
    ok = out->write("\x89PNG\r\n\x1a\n", 8) == 8;
    QByteArray header = bigEndian(quint32(width)) + bigEndian(quint32(height));
    header.append(char(8)); // bits per channel
    header.append(char(alpha ? 6 : 2)); // RGBA or RGB
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace
    ok = ok && writeChunk("IHDR", header);
    QByteArray physical = bigEndian(quint32(dotsPerMeter)) + bigEndian(quint32(dotsPerMeter));
    physical.append(char(1)); // the unit is the metre
    ok = ok && writeChunk("pHYs", physical);
    // Deflating takes most of a big picture's time: small pictures are
    // packed hard, big ones (mostly blank) quickly.
    const double rawBytes = double(width) * height * bytesPerPixel();
    // The level depends on the uncompressed size: 5000 × 4000 in RGB is 60,000,000 bytes and stays
    // below 64 MiB (67,108,864), 5000 × 5000 is 75,000,000 and is packed quickly.
    const int level = rawBytes > fastAboveBytes ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
    ok = ok && deflateInit(&zs, level) == Z_OK;
}

PngStream::~PngStream()
{
    deflateEnd(&zs);
}

bool PngStream::writeRow(const unsigned char* row)
{
    static const unsigned char noFilter = 0;
    if (!ok || rowsWritten >= height)
        return ok = false;
    // PNG puts a filter type byte before each row; 0 means the bytes are stored unfiltered.
    ok = deflateInto(&noFilter, 1, Z_NO_FLUSH)
        && deflateInto(row, size_t(width) * size_t(bytesPerPixel()), Z_NO_FLUSH);
    ++rowsWritten;
    return ok;
}

bool PngStream::finish()
{
    ok = ok && rowsWritten == height && deflateInto(nullptr, 0, Z_FINISH);
    if (ok && !pending.isEmpty())
        ok = writeChunk("IDAT", pending);
    pending.clear();
    return ok = ok && writeChunk("IEND", QByteArray());
}

bool PngStream::deflateInto(const unsigned char* data, size_t length, int flush)
{
    // zlib counts in uInt; feed large rows in pieces it can take.
    size_t offset = 0;
    // The body runs once even for no data, which the Z_FINISH call from finish relies on.
    do {
        const size_t piece = std::min<size_t>(length - offset, 1u << 30);
        zs.next_in = const_cast<unsigned char*>(data ? data + offset : nullptr);
        zs.avail_in = uInt(piece);
        offset += piece;
        const int mode = offset < length ? Z_NO_FLUSH : flush;
        int result;
        do {
            unsigned char buffer[64 * 1024];
            zs.next_out = buffer;
            zs.avail_out = sizeof buffer;
            result = deflate(&zs, mode);
            // Z_BUF_ERROR is no failure here: it comes when the last call filled the buffer
            // exactly and nothing was left.
            if (result == Z_STREAM_ERROR)
                return false;
            pending.append(
                reinterpret_cast<const char*>(buffer), int(sizeof buffer - zs.avail_out));
            if (pending.size() >= chunkBytes) {
                if (!writeChunk("IDAT", pending))
                    return false;
                pending.clear();
            }
        } while (zs.avail_out == 0 || (mode == Z_FINISH && result != Z_STREAM_END));
    } while (offset < length);
    return true;
}

bool PngStream::writeChunk(const char type[4], const QByteArray& data)
{
    // The checksum covers the type and the data but not the length.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
    return out->write(bigEndian(quint32(data.size()))) == 4 && out->write(type, 4) == 4
        && out->write(data) == data.size() && out->write(bigEndian(quint32(crc))) == 4;
}
