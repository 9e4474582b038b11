// The SVG writer over random trees, labels, positions and colours: whatever
// it is given, the document is well-formed XML with an SVG 1.1 root.

#include "FuzzSupport.h"
#include "TreeStream.h"
#include "export/SvgExport.h"

#include <QGuiApplication>
#include <QXmlStreamReader>

// The platform is set before the application is built, since Qt picks it then, so no display is
// needed. The application is static because fonts need it for every input that follows.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    fuzz::Stream in(data, size);
    // Bit 0 turns the writing right to left, bit 1 makes the ground transparent and bit 2 asks for
    // a width of 1 to 30 cm. A byte of 5 gives right to left with a width, not transparent.
    const uint8_t flags = in.byte();
    DiagramStyle style;
    style.rtl = flags & 1;
    // Adding 1 after the remainder keeps the size in 1 to 40, since QFont refuses 0: a byte of 40
    // gives 1.
    style.terminalNodeFont = QFont(QStringLiteral("Liberation Serif"), 1 + in.byte() % 40);
    style.otherNodeFont = QFont(QStringLiteral("Liberation Serif"), 10);
    style.terminalNodeColor = QColor(in.byte(), in.byte(), in.byte());
    style.otherNodeColor = QColor(in.byte(), in.byte(), in.byte());
    style.lineColor = QColor(in.byte(), in.byte(), in.byte());
    ExportOptions options;
    options.transparent = flags & 2;
    options.widthCm = (flags & 4) ? 1 + in.byte() % 30 : 0;

    NODE top(0, nullptr, QString());
    top.width = in.number();
    fuzz::grow(&top, in, 0);
    const DiagramFigure figure = makeDiagramFigure(&top, style);
    if (figure.isEmpty())
        return 0;
    const QByteArray doc = svgDocument(figure, options);

    QXmlStreamReader xml(doc);
    bool root = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (root && xml.isStartElement()) {
            root = false;
            if (xml.name() != QLatin1String("svg")
                || xml.attributes().value(QLatin1String("version")) != QLatin1String("1.1"))
                fuzz::fail("the root is not an SVG 1.1 element", doc);
        }
    }
    // Malformed XML also makes atEnd() true, so the loop stops there and the error is found here.
    if (xml.hasError())
        fuzz::fail(xml.errorString().toUtf8().constData(), doc);
    return 0;
}
