#pragma once

#include <QImage>

// The pure greys of a picture: black ones, and the ones between black and
// white that smoothing leaves along a black line.
struct GreyPixels {
    int black = 0;
    int between = 0;

    static GreyPixels of(const QImage& picture)
    {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        GreyPixels count;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) {
                    count.black += qRed(p) == 0;
                    count.between += qRed(p) > 0 && qRed(p) < 255;
                }
            }
        }
        return count;
    }
};
