// Build tool: draws the scalable icon at the hicolor theme's pixel sizes, so
// the PNGs always match the SVG they come from.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Returns 2 for wrong arguments, 1 for a picture that cannot be read or written and 0 once the PNG
// is saved, so a build can stop on failure.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTPUT.png SIZE\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a readable SVG\n", qPrintable(args.at(1)));
        return 1;
    }
    // The flag tells text that is no number, such as "48px", from a real value; a plain 0 parses
    // but is refused by the range test.
    bool ok = false;
    const int size = args.at(3).toInt(&ok);
    if (!ok || size < 1) {
        std::fprintf(stderr, "%s: not a size\n", qPrintable(args.at(3)));
        return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show wherever the drawing leaves the square
    // uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    const QString output = args.at(2);
    // A folder that could not be made shows up as a failed save below.
    QDir().mkpath(QFileInfo(output).absolutePath());
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(output));
        return 1;
    }
    return 0;
}
