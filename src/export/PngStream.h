#pragma once

#include <QByteArray>

#include <zlib.h>

class QIODevice;

// A PNG file written row by row, so that an image of any height never has to
// be held whole: 8-bit RGB or RGBA, no interlacing, the rows deflated as they
// come and written out in IDAT chunks.
class PngStream {
public:
    PngStream(QIODevice* out, int width, int height, bool alpha, int dotsPerMeter);
    ~PngStream();
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    int bytesPerPixel() const { return alpha ? 4 : 3; }
    // One row of width × bytesPerPixel() bytes, R G B (A) with straight alpha.
    bool writeRow(const unsigned char* row);
    // Ends the image; false when any write failed or rows are missing.
    bool finish();

private:
    bool deflateInto(const unsigned char* data, size_t length, int flush);
    bool writeChunk(const char type[4], const QByteArray& data);

    QIODevice* out;
    int width;
    int height;
    bool alpha;
    int rowsWritten = 0;
    bool ok = true;
    z_stream zs {};
    QByteArray pending; // deflated bytes not yet in a chunk
};
