/*
 * Writes a tree as an OpenDocument text holding one grouped drawing, either as bare content XML or
 * zipped into a package. placeShapes() supplies the shapes once; the writer then turns each into
 * XML, bringing pixels or twips to points and points to centimetres. On the way it notes which
 * optional styles the shapes need, and the automatic styles, which stand earlier in the document,
 * are built from those notes afterwards. Places given in pixels go through style.scale, which the
 * width-limited entry point may lower before the package is built.
 */
#include "export/OdfDrawing.h"

#include "export/NodeMarks.h"
#include "export/PlacedShapes.h"
#include "export/RtfExport.h"
#include "export/StoredZip.h"

#include <algorithm>
#include <climits>

namespace {

// Used both for the package's mimetype entry and for the root entry of the manifest, which have to
// agree.
const char* const textMimeType = "application/vnd.oasis.opendocument.text";

// The outline is drawn in a 21600 by 21600 space of its own that is stretched to the shape's width
// and height, so one constant serves boxes of any size.
const char* const rectangleGeometry
    = R"(<draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:type="rectangle")"
      R"( draw:enhanced-path="M 0 0 L 21600 0 21600 21600 0 21600 Z N"/>)";

// One pixel of the layout is 20 twips in the RTF drawing, i.e. one point.
constexpr double cmPerPoint = 2.54 / 72.0;

// Takes points, so callers holding pixels or twips convert first: 20 points give 20 * 2.54 / 72,
// written 0.706cm. QByteArray::number writes a decimal point in any locale, as XML lengths need.
QByteArray cm(double points)
{
    return QByteArray::number(points * cmPerPoint, 'f', 3) + "cm";
}

// One decimal is enough for sizes that come in half-points: 13 half-points are written 6.5pt.
QByteArray pt(double points)
{
    return QByteArray::number(points, 'f', 1) + "pt";
}

// A character XML 1.0 cannot carry (controls, lone surrogate halves, U+FFFE
// and U+FFFF) is left out rather than making the whole document unreadable.
bool allowedInXml(const QString& text, int i)
{
    // Works on one UTF-16 unit but takes the whole text, since a surrogate can only be judged by
    // its neighbour. Of the controls below 0x20 just the tab passes, so line breaks are dropped as
    // well.
    const ushort unit = text.at(i).unicode();
    if (unit < 0x20)
        return unit == '\t';
    if (unit == 0xfffe || unit == 0xffff)
        return false;
    // A proper pair passes in two calls, the high half looking ahead and the low half looking
    // back. For high, high, low the first unit is dropped and the remaining two are kept as a
    // pair.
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
    // Double quotes are escaped along with the angle brackets and the ampersand, so the result
    // fits element text and double-quoted attributes alike; textProperties() relies on this for
    // the font's name.
    return kept.toHtmlEscaped().toUtf8();
}

QByteArray colour(const QColor& c)
{
    // HexRgb gives #rrggbb, the form the colour attributes take; any transparency is lost.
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

// Good for one document: content() appends to `shapes` and the flags are not reset, so a second
// call on the same writer would write each shape twice.
class OdfWriter {
public:
    // The shapes are placed here, from the caller's style; the member copy serves later for fonts,
    // colours and scale.
    OdfWriter(const NODE* top, const RtfStyle& style)
        : style(style)
        , drawing(placeShapes(top, style))
    {
    }

    QByteArray content()
    {
        // The shapes have to be written before automaticStyles() is called, although they come
        // after the styles in the document: writing them sets the flags and index sizes that
        // decide which mark styles are defined. The other way round, the spans and lines would
        // name styles that do not exist.
        for (const PlacedShape& shape : drawing.shapes)
            shapes += shapeXml(shape);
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
        // The writing mode follows the tree's direction, so a label mixing scripts is ordered as
        // in the rest of the tree. Glosses have a paragraph style of their own.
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
        // Adds nothing for a tree whose shapes set no flag and hold no index.
        s += markStyles();
        s += "</office:automatic-styles>\n";
        return s;
    }

    // One and a half times the point size, as in the RTF drawing.
    double fontPoints(int pointSize) const { return qMax(0.5, pointSize * 1.5 * style.scale); }

    // At scale 1 a pixel is a point. At scale 0.5 a place 100 pixels along becomes 50 points,
    // which cm() writes as 1.764cm.
    double scaled(int pixels) const { return pixels * style.scale; }

    // Places in pixels are scaled to points; those in twips are divided.
    QByteArray shapeXml(const PlacedShape& shape)
    {
        const QRect& b = shape.box;
        switch (shape.kind) {
        case PlacedShape::Label:
            // value(0) yields a default word when the list is empty, where indexing would read out
            // of range.
            return textBox(scaled(b.x()), scaled(b.y()), scaled(b.width()), scaled(b.height()),
                span(shape.terminal ? "terminal" : "other", wordText(shape.words.value(0))));
        case PlacedShape::Index: {
            // The size is kept for markStyles(), where a value above zero also causes the style
            // named here to be written.
            const char* styleName = shape.terminal ? "terminalIndex" : "otherIndex";
            (shape.terminal ? terminalIndexHalfPoints : otherIndexHalfPoints) = shape.halfPoints;
            // An index's box is in twips, 20 to the point: 300 twips are 15 points. It does not go
            // through scaled().
            return textBox(b.x() / 20.0, b.y() / 20.0, b.width() / 20.0, b.height() / 20.0,
                span(styleName, xmlText(shape.text)));
        }
        case PlacedShape::Gloss: {
            QByteArray runs;
            // The small-caps variant makes small capitals out of lower-case letters and leaves
            // capitals at full height, so PL is written as pl. These spans sit inside the gloss
            // span and take their font and colour from it.
            for (const GlossRun& run : glossRuns(shape.text))
                runs += run.smallCaps ? span("glossCaps", xmlText(run.text.toLower()))
                                      : xmlText(run.text);
            return glossShape(b, runs);
        }
        case PlacedShape::Translation:
            return glossShape(b, xmlText(shape.text));
        case PlacedShape::RoofWords: {
            // In reading order: a right-to-left phrase's runs join into one.
            QByteArray words;
            // The separating space stays outside the words' own spans, so a stroke through one
            // word does not run on into the gap.
            for (const PlacedWord& word : shape.words) {
                if (!words.isEmpty())
                    words += ' ';
                words += wordText(word);
            }
            return textBox(scaled(b.x()), scaled(b.y()), scaled(b.width()), scaled(b.height()),
                span("terminal", words));
        }
        case PlacedShape::Line:
            // Keeps what is already set: a solid line after a dashed one must not clear the flag.
            usesDash = usesDash || shape.dashed;
            return line(scaled(shape.from.x()), scaled(shape.from.y()), scaled(shape.to.x()),
                scaled(shape.to.y()), shape.dashed ? "dashedLink" : "link");
        case PlacedShape::Arrow:
            // A line of the window's curve with a filled head at the target.
            usesArrow = true;
            // Both parts are in twips. The head's point is at the middle of its box's top edge, at
            // the target's x, and its base runs along the bottom: a box at (460, 1000), 80 wide
            // and 100 tall, with its target at x 500, gives (500, 1000), (540, 1100), (460, 1100).
            // Adding the width avoids QRect::right(), which is one less.
            return polyShape("draw:polyline", "arrowCurve", shape.points)
                + polyShape("draw:polygon", "arrowHead",
                    { QPoint(shape.to.x(), b.y()), QPoint(b.x() + b.width(), b.y() + b.height()),
                        QPoint(b.x(), b.y() + b.height()) });
        }
        // Each case above returns, so just a kind without a case gets here, and it adds nothing to
        // the drawing.
        return QByteArray();
    }

    static QByteArray span(const char* styleName, const QByteArray& inner)
    {
        // `inner` goes in as it is, so it must already be XML: text through xmlText(), or other
        // spans.
        return R"(<text:span text:style-name=")" + QByteArray(styleName) + R"(">)" + inner
            + "</text:span>";
    }

    // A rectangle without line or fill holding one centred paragraph.
    static QByteArray textBox(double left, double top, double width, double height,
        const QByteArray& spans, const char* paragraph = "label")
    {
        // Lengths are in points and `spans` is finished XML. The paragraph stands before the
        // geometry, the order the ODF schema sets for a custom shape.
        return R"(<draw:custom-shape draw:style-name="box" svg:x=")" + cm(left) + R"(" svg:y=")"
            + cm(top) + R"(" svg:width=")" + cm(width) + R"(" svg:height=")" + cm(height)
            + R"("><text:p text:style-name=")" + paragraph + R"(">)" + spans + "</text:p>"
            + rectangleGeometry + "</draw:custom-shape>\n";
    }

    static QByteArray line(double x1, double y1, double x2, double y2, const char* styleName)
    {
        return R"(<draw:line draw:style-name=")" + QByteArray(styleName) + R"(" svg:x1=")" + cm(x1)
            + R"(" svg:y1=")" + cm(y1) + R"(" svg:x2=")" + cm(x2) + R"(" svg:y2=")" + cm(y2)
            + R"("/>)" + "\n";
    }

    // The word, in italics or struck through as the marks ask.
    QByteArray wordText(const PlacedWord& word)
    {
        // A plain word is returned without a span and leaves usesFace alone, so unmarked trees get
        // no face styles.
        const QByteArray text = xmlText(word.text);
        if (!word.italic && !word.struck)
            return text;
        usesFace = true;
        // These styles hold just the slant and the stroke; font, size and colour come from the
        // label's or phrase's span around them. A word with both marks has a combined style, so
        // one span is enough.
        return span(word.italic && word.struck ? "italicStruck"
                : word.italic                  ? "italic"
                                               : "struck",
            text);
    }

    QByteArray glossShape(const QRect& box, const QByteArray& runs)
    {
        // Shared by glosses and translations, whose boxes are in pixels. Setting the flag here
        // covers the paragraph style and both text styles they may use.
        usesGloss = true;
        return textBox(scaled(box.x()), scaled(box.y()), scaled(box.width()), scaled(box.height()),
            span("gloss", runs), "glossLine");
    }

    // A polyline or polygon through points given in twips.
    static QByteArray polyShape(
        const char* element, const char* styleName, const QVector<QPoint>& points)
    {
        // Needs at least one point: the extremes start at the far ends of int, and the first point
        // brings all four into range.
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        for (const QPoint& p : points) {
            minX = std::min(minX, p.x());
            minY = std::min(minY, p.y());
            maxX = std::max(maxX, p.x());
            maxY = std::max(maxY, p.y());
        }
        // A curve straight up and down has no width; one twip keeps the view box from being empty,
        // which would leave nothing to scale by.
        const int width = std::max(1, maxX - minX);
        const int height = std::max(1, maxY - minY);
        QByteArray list;
        for (const QPoint& p : points) {
            if (!list.isEmpty())
                list += ' ';
            // Points count from the box's corner, and a view box unit is one twip, so nothing is
            // stretched. (200, 400) and (300, 440) become 0,0 100,40 in a view box of 100 by 40,
            // placed at 10 points (0.353cm) from the left and 5 points wide.
            list += QByteArray::number(p.x() - minX) + ',' + QByteArray::number(p.y() - minY);
        }
        return '<' + QByteArray(element) + R"( draw:style-name=")" + styleName + R"(" svg:x=")"
            + cm(minX / 20.0) + R"(" svg:y=")" + cm(minY / 20.0) + R"(" svg:width=")"
            + cm(width / 20.0) + R"(" svg:height=")" + cm(height / 20.0) + R"(" svg:viewBox="0 0 )"
            + QByteArray::number(width) + ' ' + QByteArray::number(height) + R"(" draw:points=")"
            + list + R"("/>)" + "\n";
    }

    // Only the styles the marks use, so that a tree without marks is
    // written as before.
    QByteArray markStyles() const
    {
        // Reads what shapeXml() and its helpers recorded, so its result is complete only once the
        // last shape has been written.
        QByteArray s;
        if (usesFace) {
            // ODF keeps a separate slant for Asian and complex scripts; with fo:font-style alone,
            // words in those scripts would stay upright.
            const QByteArray italic = R"( fo:font-style="italic" style:font-style-asian="italic")"
                                      R"( style:font-style-complex="italic")";
            const QByteArray struck = R"( style:text-line-through-style="solid")"
                                      R"( style:text-line-through-type="single")";
            s += R"(<style:style style:name="italic" style:family="text"><style:text-properties)"
                + italic + "/></style:style>\n";
            s += R"(<style:style style:name="struck" style:family="text"><style:text-properties)"
                + struck + "/></style:style>\n";
            s += R"(<style:style style:name="italicStruck" style:family="text">)"
                 R"(<style:text-properties)"
                + italic + struck + "/></style:style>\n";
        }
        // Half-points become points, 13 giving 6.5pt. The size is taken as the shape carried it,
        // with no scaling here.
        if (terminalIndexHalfPoints > 0)
            s += R"(<style:style style:name="terminalIndex" style:family="text">)"
                + textProperties(style.languageFontFamily, terminalIndexHalfPoints / 2.0,
                    style.terminalNodeColor)
                + "</style:style>\n";
        if (otherIndexHalfPoints > 0)
            s += R"(<style:style style:name="otherIndex" style:family="text">)"
                + textProperties(
                    style.otherFontFamily, otherIndexHalfPoints / 2.0, style.otherNodeColor)
                + "</style:style>\n";
        // The dash shrinks with the drawing: at scale 1 it is 0.141cm long with a gap of 0.106cm,
        // at scale 0.5 half of each.
        if (usesDash) {
            // The RTF drawing's dashes: four pixels drawn, three left out.
            s += R"(<draw:stroke-dash draw:name="markDash" draw:style="rect" draw:dots1="1")"
                 R"( draw:dots1-length=")"
                + cm(scaled(markDashPixels)) + R"(" draw:distance=")" + cm(scaled(markGapPixels))
                + R"("/>)" + "\n";
            // Width and colour repeat those of the link style, so a dashed line differs from a
            // solid one in its pattern alone.
            s += R"(<style:style style:name="dashedLink" style:family="graphic">)"
                 R"(<style:graphic-properties draw:stroke="dash" draw:stroke-dash="markDash")"
                 R"( svg:stroke-width="0.028cm" svg:stroke-color=")"
                + colour(style.lineColor) + R"(" draw:fill="none"/></style:style>)" + "\n";
        }
        if (usesGloss) {
            // A gloss is in the language of the paper, left to right in any tree.
            s += R"(<style:style style:name="glossLine" style:family="paragraph">)"
                 R"(<style:paragraph-properties fo:text-align="center")"
                 R"( style:writing-mode="lr-tb"/></style:style>)"
                 "\n";
            // The same font, size and colour as the labels above the words.
            s += R"(<style:style style:name="gloss" style:family="text">)"
                + textProperties(
                    style.otherFontFamily, fontPoints(style.otherPointSize), style.otherNodeColor)
                + "</style:style>\n";
            // Names no font or size: it is used within a gloss span and changes just the capitals.
            s += R"(<style:style style:name="glossCaps" style:family="text">)"
                 R"(<style:text-properties fo:font-variant="small-caps"/></style:style>)"
                 "\n";
        }
        if (usesArrow) {
            s += R"(<style:style style:name="arrowCurve" style:family="graphic">)"
                 R"(<style:graphic-properties draw:stroke="solid" svg:stroke-width="0.028cm")"
                 R"( svg:stroke-color=")"
                + colour(style.lineColor) + R"(" draw:fill="none"/></style:style>)" + "\n";
            // Filled but without a stroke, which would make the triangle larger than its box by
            // half the line's width on each side.
            s += R"(<style:style style:name="arrowHead" style:family="graphic">)"
                 R"(<style:graphic-properties draw:stroke="none" draw:fill="solid")"
                 R"( draw:fill-color=")"
                + colour(style.lineColor) + R"("/></style:style>)" + "\n";
        }
        return s;
    }

    // A copy, so the writer does not depend on the caller's object staying alive.
    RtfStyle style;
    const PlacedDrawing drawing;
    QByteArray shapes;
    // These flags start false and are only ever set while shapes are written; markStyles() reads
    // them.
    bool usesFace = false;
    bool usesDash = false;
    bool usesArrow = false;
    bool usesGloss = false;
    // Zero means that no index of this kind has been written, and its style is then left out.
    int terminalIndexHalfPoints = 0;
    int otherIndexHalfPoints = 0;
};

QByteArray manifest()
{
    // Lists the package itself and content.xml. No styles file is named, since the styles used are
    // all defined within content.xml. A further file put into the package needs an entry here too.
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
    // A fresh writer for each call, as one can produce its document just once.
    OdfWriter writer(topNode, style);
    return writer.content();
}

QByteArray odfDrawingPackage(const NODE* topNode, const RtfStyle& style)
{
    // ODF asks for the mimetype entry first and uncompressed, so that a program can tell the
    // file's type from its opening bytes. It must stay at the head of this list.
    return storedZip({
        { QStringLiteral("mimetype"), QByteArray(textMimeType) },
        { QStringLiteral("content.xml"), odfDrawingContent(topNode, style) },
        { QStringLiteral("META-INF/manifest.xml"), manifest() },
    });
}

// Takes the style by value, so the caller's scale is left as it was. The smaller factor wins,
// which means a drawing is shrunk to the width but never enlarged to fill it: scale 1 with a fit
// of 0.6 gives 0.6, while scale 0.5 with the same fit stays 0.5.
QByteArray odfDrawingPackageWithin(const NODE* topNode, RtfStyle style, double widthCm)
{
    // rtfFitScale is the factor from the natural size, as style.scale is.
    style.scale = qMin(style.scale, rtfFitScale(topNode, widthCm));
    return odfDrawingPackage(topNode, style);
}
