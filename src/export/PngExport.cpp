#include "export/PngExport.h"

#include <QPainter>

#include <cmath>

namespace {

int dotsPerMeter(double dpi)
{
    return int(std::lround(dpi / 0.0254));
}

} // namespace

QImage pngImage(const DiagramFigure& figure, const ExportOptions& options)
{
    const double k = figure.scale(options) * options.dpi / figure.layoutDpi;
    const QSize size(
        int(std::ceil(figure.bounds.width() * k)), int(std::ceil(figure.bounds.height() * k)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(options.transparent ? Qt::transparent : Qt::white);
    // While painting the image claims the layout's dpi, so point-sized fonts
    // are not enlarged twice: once by the dpi and once by the scale.
    image.setDotsPerMeterX(dotsPerMeter(figure.layoutDpi));
    image.setDotsPerMeterY(dotsPerMeter(figure.layoutDpi));
    {
        QPainter painter(&image);
        figure.paint(painter, k);
    }
    image.setDotsPerMeterX(dotsPerMeter(options.dpi));
    image.setDotsPerMeterY(dotsPerMeter(options.dpi));
    return image;
}
