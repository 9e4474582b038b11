#include "export/PngExport.h"

#include "export/PngStream.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The raster painter cuts everything beyond 32,767 device pixels from the
// origin, so big pictures are painted in tiles well inside that limit.
constexpr int tileWidth = 4096;
// Rows per band are chosen so that a band stays near this many bytes.
constexpr qint64 bandBudgetBytes = 32 * 1024 * 1024;
constexpr int mostBandRows = 512;

int dotsPerMeter(double dpi)
{
    return int(std::lround(dpi / 0.0254));
}

double pixelsPerLayoutPixel(const DiagramFigure& figure, const ExportOptions& options)
{
    return figure.scale(options) * options.dpi / figure.layoutDpi;
}

// Paints the part of the picture whose top left corner is `origin` into `tile`.
void paintTile(
    const DiagramFigure& figure, double k, const QColor& background, QPoint origin, QImage& tile)
{
    tile.fill(background);
    // While painting the image claims the layout's dpi, so point-sized fonts
    // are not enlarged twice: once by the dpi and once by the scale.
    tile.setDotsPerMeterX(dotsPerMeter(figure.layoutDpi));
    tile.setDotsPerMeterY(dotsPerMeter(figure.layoutDpi));
    QPainter painter(&tile);
    painter.translate(-origin);
    figure.paint(painter, k);
}

QColor backgroundOf(const ExportOptions& options)
{
    return options.transparent ? QColor(Qt::transparent) : QColor(Qt::white);
}

} // namespace

QSize pngPixelSize(const DiagramFigure& figure, const ExportOptions& options)
{
    const double k = pixelsPerLayoutPixel(figure, options);
    return QSize(
        int(std::ceil(figure.bounds.width() * k)), int(std::ceil(figure.bounds.height() * k)));
}

QImage pngImage(const DiagramFigure& figure, const ExportOptions& options)
{
    const double k = pixelsPerLayoutPixel(figure, options);
    QImage image(pngPixelSize(figure, options), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const QColor background = backgroundOf(options);
    if (image.width() <= tileWidth && image.height() <= tileWidth) {
        paintTile(figure, k, background, QPoint(), image);
    } else {
        QImage tile(tileWidth, tileWidth, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); y += tileWidth) {
            for (int x = 0; x < image.width(); x += tileWidth) {
                paintTile(figure, k, background, QPoint(x, y), tile);
                QPainter copy(&image);
                copy.setCompositionMode(QPainter::CompositionMode_Source);
                copy.drawImage(x, y, tile);
            }
        }
    }
    image.setDotsPerMeterX(dotsPerMeter(options.dpi));
    image.setDotsPerMeterY(dotsPerMeter(options.dpi));
    return image;
}

bool writePng(const DiagramFigure& figure, const ExportOptions& options, QIODevice* out)
{
    const double k = pixelsPerLayoutPixel(figure, options);
    const QSize size = pngPixelSize(figure, options);
    if (size.isEmpty())
        return false;
    PngStream png(out, size.width(), size.height(), options.transparent, dotsPerMeter(options.dpi));
    const QImage::Format rowFormat
        = options.transparent ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    const size_t rowBytes = size_t(size.width()) * size_t(png.bytesPerPixel());
    const int bandRows = int(std::clamp<qint64>(
        bandBudgetBytes / qint64(rowBytes), 1, std::min(mostBandRows, size.height())));
    std::vector<unsigned char> band(rowBytes * size_t(bandRows));
    QImage tile(std::min(tileWidth, size.width()), bandRows, QImage::Format_ARGB32_Premultiplied);
    if (tile.isNull())
        return false;
    const QColor background = backgroundOf(options);

    for (int top = 0; top < size.height(); top += bandRows) {
        const int rows = std::min(bandRows, size.height() - top);
        for (int left = 0; left < size.width(); left += tileWidth) {
            paintTile(figure, k, background, QPoint(left, top), tile);
            const int columns = std::min(tileWidth, size.width() - left);
            // Straight (not premultiplied) alpha in PNG's byte order.
            const QImage converted = tile.convertToFormat(rowFormat);
            for (int y = 0; y < rows; ++y)
                std::memcpy(
                    band.data() + size_t(y) * rowBytes + size_t(left) * size_t(png.bytesPerPixel()),
                    converted.constScanLine(y), size_t(columns) * size_t(png.bytesPerPixel()));
        }
        for (int y = 0; y < rows; ++y) {
            if (!png.writeRow(band.data() + size_t(y) * rowBytes))
                return false;
        }
    }
    return png.finish();
}
