#include "export/OdfDrawing.h"

#include "export/RtfExport.h"
#include "export/StoredZip.h"
#include "grammar/NODE.h"

namespace {

const char* const textMimeType = "application/vnd.oasis.opendocument.text";

const char* const rectangleGeometry
    = R"(<draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:type="rectangle")"
      R"( draw:enhanced-path="M 0 0 L 21600 0 21600 21600 0 21600 Z N"/>)";

// One pixel of the layout is 20 twips in the RTF drawing, i.e. one point.
constexpr double cmPerPoint = 2.54 / 72.0;

QByteArray cm(double points)
{
    return QByteArray::number(points * cmPerPoint, 'f', 3) + "cm";
}

QByteArray pt(double points)
{
    return QByteArray::number(points, 'f', 1) + "pt";
}

// A character XML 1.0 cannot carry (controls, lone surrogate halves, U+FFFE
// and U+FFFF) is left out rather than making the whole document unreadable.
bool allowedInXml(const QString& text, int i)
{
    const ushort unit = text.at(i).unicode();
    if (unit < 0x20)
        return unit == '\t';
    if (unit == 0xfffe || unit == 0xffff)
        return false;
    if (QChar::isHighSurrogate(unit))
        return i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode());
    if (QChar::isLowSurrogate(unit))
        return i > 0 && QChar::isHighSurrogate(text.at(i - 1).unicode());
    return true;
}

QByteArray xmlText(const QString& text)
{
    QString kept;
    for (int i = 0; i < text.size(); ++i) {
        if (allowedInXml(text, i))
            kept += text.at(i);
    }
    return kept.toHtmlEscaped().toUtf8();
}

QByteArray colour(const QColor& c)
{
    return c.name(QColor::HexRgb).toLatin1();
}

// The same font for every script, so that a label in any script keeps it.
QByteArray textProperties(const QString& family, double size, const QColor& c)
{
    const QByteArray name = xmlText(family);
    const QByteArray points = pt(size);
    return R"(<style:text-properties fo:color=")" + colour(c) + R"(" fo:font-family=")" + name
        + R"(" style:font-family-asian=")" + name + R"(" style:font-family-complex=")" + name
        + R"(" fo:font-size=")" + points + R"(" style:font-size-asian=")" + points
        + R"(" style:font-size-complex=")" + points + R"("/>)";
}

class OdfWriter {
public:
    OdfWriter(const NODE* top, const RtfStyle& style)
        : style(style)
        , top(top)
        , rowHeight(style.H * 2)
    {
    }

    QByteArray content()
    {
        if (top)
            addNode(top);
        QByteArray doc;
        doc += R"(<?xml version="1.0" encoding="UTF-8"?>)"
               "\n"
               R"(<office:document-content)"
               R"( xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
               R"( xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0")"
               R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0")"
               R"( xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0")"
               R"( xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0")"
               R"( xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0")"
               R"( office:version="1.2">)"
               "\n";
        doc += automaticStyles();
        doc += R"(<office:body><office:text><text:p>)"
               "\n";
        // Anchored as a character, the drawing sits in the line at the cursor
        // and moves with the text.
        doc += R"(<draw:g draw:style-name="tree" text:anchor-type="as-char" draw:z-index="0">)"
               "\n";
        doc += shapes;
        doc += "</draw:g></text:p></office:text></office:body></office:document-content>\n";
        return doc;
    }

private:
    QByteArray automaticStyles() const
    {
        const int terminalSize = style.terminalPointSize;
        const int otherSize = style.otherPointSize;
        QByteArray s = "<office:automatic-styles>\n";
        s += R"(<style:style style:name="tree" style:family="graphic"><style:graphic-properties)"
             R"( style:vertical-pos="top" style:vertical-rel="baseline"/></style:style>)"
             "\n";
        // Rectangles without line or fill whose text neither wraps nor grows
        // the box: a label a little wider in the reader's font spreads evenly
        // about its place. A text frame would wrap it onto a second line.
        s += R"(<style:style style:name="box" style:family="graphic"><style:graphic-properties)"
             R"( draw:stroke="none" draw:fill="none" draw:auto-grow-height="false")"
             R"( draw:auto-grow-width="false" fo:wrap-option="no-wrap" fo:padding="0cm")"
             R"( draw:textarea-horizontal-align="center" draw:textarea-vertical-align="middle"/>)"
             R"(</style:style>)"
             "\n";
        // 0.8 pt, the RTF drawing's line width.
        s += R"(<style:style style:name="link" style:family="graphic"><style:graphic-properties)"
             R"( draw:stroke="solid" svg:stroke-width="0.028cm" svg:stroke-color=")"
            + colour(style.lineColor) + R"(" draw:fill="none"/></style:style>)" + "\n";
        s += R"(<style:style style:name="label" style:family="paragraph">)"
             R"(<style:paragraph-properties fo:text-align="center" style:writing-mode=")"
            + QByteArray(style.rtl ? "rl-tb" : "lr-tb") + R"("/></style:style>)" + "\n";
        s += R"(<style:style style:name="other" style:family="text">)"
            + textProperties(style.otherFontFamily, fontPoints(otherSize), style.otherNodeColor)
            + "</style:style>\n";
        s += R"(<style:style style:name="terminal" style:family="text">)"
            + textProperties(
                style.languageFontFamily, fontPoints(terminalSize), style.terminalNodeColor)
            + "</style:style>\n";
        s += "</office:automatic-styles>\n";
        return s;
    }

    // One and a half times the point size, as in the RTF drawing.
    double fontPoints(int pointSize) const { return qMax(0.5, pointSize * 1.5 * style.scale); }

    double scaled(int pixels) const { return pixels * style.scale; }

    // The RTF drawing's layout: a row per level, a box of the label's width
    // centred on the node, a line from a box's bottom to the child's top.
    int addNode(const NODE* node)
    {
        const int H = style.H;
        const int L = node->level;
        const int c = node->x + node->width / 2;
        const int h = node->textWidth / 2;
        const int Wt = top->width;
        const int y = rowHeight * (L - 1);

        if (L > 0) {
            const int left = style.rtl ? Wt - c - h : c - h;
            const bool terminal = node->child.empty();
            shapes += R"(<draw:custom-shape draw:style-name="box" svg:x=")" + cm(scaled(left))
                + R"(" svg:y=")" + cm(scaled(y)) + R"(" svg:width=")" + cm(scaled(node->textWidth))
                + R"(" svg:height=")" + cm(scaled(H))
                + R"("><text:p text:style-name="label"><text:span text:style-name=")"
                + (terminal ? "terminal" : "other") + R"(">)" + xmlText(node->str)
                + "</text:span></text:p>" + rectangleGeometry + "</draw:custom-shape>\n";
        }
        for (const auto& child : node->child) {
            if (!child)
                continue;
            const int cc = addNode(child.get());
            if (L > 0) {
                const int from = style.rtl ? Wt - c : c;
                const int to = style.rtl ? Wt - cc : cc;
                shapes += R"(<draw:line draw:style-name="link" svg:x1=")" + cm(scaled(from))
                    + R"(" svg:y1=")" + cm(scaled(y + H)) + R"(" svg:x2=")" + cm(scaled(to))
                    + R"(" svg:y2=")" + cm(scaled(rowHeight * L)) + R"("/>)" + "\n";
            }
        }
        return c;
    }

    RtfStyle style;
    const NODE* top;
    int rowHeight;
    QByteArray shapes;
};

QByteArray manifest()
{
    return QByteArray(
               R"(<?xml version="1.0" encoding="UTF-8"?>)"
               "\n"
               R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">)"
               "\n"
               R"(<manifest:file-entry manifest:full-path="/" manifest:version="1.2" manifest:media-type=")")
        + textMimeType
        + R"("/>)"
          "\n"
          R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
          "\n"
          "</manifest:manifest>\n";
}

} // namespace

QByteArray odfDrawingContent(const NODE* topNode, const RtfStyle& style)
{
    OdfWriter writer(topNode, style);
    return writer.content();
}

QByteArray odfDrawingPackage(const NODE* topNode, const RtfStyle& style)
{
    return storedZip({
        { QStringLiteral("mimetype"), QByteArray(textMimeType) },
        { QStringLiteral("content.xml"), odfDrawingContent(topNode, style) },
        { QStringLiteral("META-INF/manifest.xml"), manifest() },
    });
}

QByteArray odfDrawingPackageWithin(const NODE* topNode, RtfStyle style, double widthCm)
{
    // rtfFitScale is the factor from the natural size, as style.scale is.
    style.scale = qMin(style.scale, rtfFitScale(topNode, widthCm));
    return odfDrawingPackage(topNode, style);
}
