#include "export/OdfDrawing.h"

#include "export/NodeMarks.h"
#include "export/RtfExport.h"
#include "export/StoredZip.h"
#include "export/WordGlosses.h"
#include "grammar/NODE.h"

#include <algorithm>
#include <climits>
#include <optional>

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
        , marks(top, style.marks)
        , glosses(top, style.glosses)
    {
    }

    QByteArray content()
    {
        if (top)
            addNode(top);
        const int drawnBottom = std::max(
            canvasBottom + lines().word, glossRowsTop > 0 ? glossRowsTop + lines().gloss : 0);
        canvasBottom = std::max(canvasBottom, glossRowsTop);
        addArrows();
        addTranslation(drawnBottom);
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
        s += markStyles();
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
            shapes += textBox(scaled(left), scaled(y), scaled(node->textWidth), scaled(H),
                R"(<text:span text:style-name=")" + QByteArray(terminal ? "terminal" : "other")
                    + R"(">)" + wordText(node) + "</text:span>");
            addIndex(node, left, y);
            labelFeet.insert(node, QPoint(left + node->textWidth / 2, y + H));
            if (terminal)
                addGloss(node, glosses.of(node), style.rtl ? Wt - c : c, y);
            // The RTF drawing's canvas rule, which places the arrows below.
            if (rowHeight * L > canvasBottom)
                canvasBottom = y;
        }
        if (marks.roofed(node)) {
            addRoof(node, c, y);
            return c;
        }
        for (const auto& child : node->child) {
            if (!child)
                continue;
            const int cc = addNode(child.get());
            if (L > 0) {
                const int from = style.rtl ? Wt - c : c;
                const int to = style.rtl ? Wt - cc : cc;
                const bool dashed = marks.dashed(child.get());
                usesDash = usesDash || dashed;
                shapes += line(scaled(from), scaled(y + H), scaled(to), scaled(rowHeight * L),
                    dashed ? "dashedLink" : "link");
            }
        }
        return c;
    }

    // A rectangle without line or fill holding one centred paragraph.
    static QByteArray textBox(double left, double top, double width, double height,
        const QByteArray& spans, const char* paragraph = "label")
    {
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

    // The label, in italics or struck through as the marks ask for the word.
    QByteArray wordText(const NODE* node)
    {
        const bool italic = marks.italic(node);
        const bool struck = marks.struck(node);
        const QByteArray text = xmlText(node->str);
        if (!italic && !struck)
            return text;
        const char* face = italic && struck ? "italicStruck" : italic ? "italic" : "struck";
        usesFace = true;
        return R"(<text:span text:style-name=")" + QByteArray(face) + R"(">)" + text
            + "</text:span>";
    }

    // The RTF drawing's index box: smaller, lowered, after the label (before
    // it right to left).
    void addIndex(const NODE* node, int labelLeft, int labelTop)
    {
        const QString index = marks.index(node);
        if (index.isEmpty())
            return;
        const bool terminal = node->child.empty();
        const IndexBox box = indexBox(twips(labelLeft), twips(labelLeft + node->textWidth),
            twips(labelTop), halfPoints(terminal ? style.terminalPointSize : style.otherPointSize),
            index.size(), style.rtl);
        const char* styleName = terminal ? "terminalIndex" : "otherIndex";
        (terminal ? terminalIndexHalfPoints : otherIndexHalfPoints) = box.halfPoints;
        const QRect& at = box.twips;
        shapes += textBox(at.x() / 20.0, at.y() / 20.0, at.width() / 20.0, at.height() / 20.0,
            R"(<text:span text:style-name=")" + QByteArray(styleName) + R"(">)" + xmlText(index)
                + "</text:span>");
    }

    // Three lines, and the words under the node together in one box below.
    void addRoof(const NODE* node, int centre, int labelTop)
    {
        const std::optional<RoofCorners> corners
            = roofCorners(node, centre, labelTop, style.H, rowHeight, top->width, style.rtl);
        if (!corners)
            return;
        const double apexX = scaled(corners->apex.x());
        const double apexY = scaled(corners->apex.y());
        const double left = scaled(corners->left);
        const double right = scaled(corners->right);
        const double base = scaled(corners->base);
        shapes += line(apexX, apexY, left, base, "link");
        shapes += line(apexX, apexY, right, base, "link");
        shapes += line(left, base, right, base, "link");
        // In reading order: a right-to-left phrase's runs join into one.
        QByteArray words;
        for (const NODE* word : wordsUnder(node)) {
            if (!words.isEmpty())
                words += ' ';
            words += wordText(word);
        }
        shapes += textBox(left, base, right - left, scaled(style.H),
            R"(<text:span text:style-name="terminal">)" + words + "</text:span>");
        if (corners->base + rowHeight > canvasBottom)
            canvasBottom = corners->base;
        addGloss(nullptr, glosses.under(node), (corners->left + corners->right) / 2, corners->base);
    }

    // The RTF drawing's gloss box: centred under the word's box, which
    // starts at `wordTop` (pixels, `centre` mirrored already).
    void addGloss(const NODE* word, const QString& gloss, int centre, int wordTop)
    {
        if (gloss.isEmpty())
            return;
        const QRect box = glossBox(
            centre, wordTop, glossWidthOf(gloss), top->width, lines().word, lines().gloss);
        glossRowsTop = std::max(glossRowsTop, box.y());
        if (word && labelFeet.contains(word))
            labelFeet[word].setY(box.y() + box.height());
        QByteArray runs;
        for (const GlossRun& run : glossRuns(gloss))
            runs += run.smallCaps ? R"(<text:span text:style-name="glossCaps">)"
                    + xmlText(run.text.toLower()) + "</text:span>"
                                  : xmlText(run.text);
        shapes += glossShape(box, runs);
    }

    // The quoted translation under all that is drawn, whose boxes end at
    // `drawnBottom` (pixels), and under the arrows.
    void addTranslation(int drawnBottom)
    {
        if (glosses.translation().isEmpty())
            return;
        const QString quoted = quotedTranslation(glosses.translation());
        shapes
            += glossShape(translationBox(top ? top->width : 0, std::max(drawnBottom, canvasBottom),
                              glossWidthOf(quoted), style.H, lines().gloss),
                xmlText(quoted));
    }

    DrawnLines lines() const
    {
        return drawnLines(
            style.terminalPointSize, style.otherPointSize, style.H, style.wordFontHeight);
    }

    QByteArray glossShape(const QRect& box, const QByteArray& runs)
    {
        usesGloss = true;
        return textBox(scaled(box.x()), scaled(box.y()), scaled(box.width()), scaled(box.height()),
            R"(<text:span text:style-name="gloss">)" + runs + "</text:span>", "glossLine");
    }

    int glossWidthOf(const QString& text) const
    {
        return drawnSize(style.glossWidth ? style.glossWidth(text) : text.size() * style.H / 2);
    }

    // Each arrow a line of the window's curve with a filled head at the
    // target, in twips as the RTF drawing places them.
    void addArrows()
    {
        const QVector<ArrowCourse> courses
            = arrowCourses(marks, labelFeet, canvasBottom, style.H, style.terminalPointSize);
        for (const ArrowCourse& course : courses) {
            const QPoint head(twips(course.head.x()), twips(course.head.y()));
            const QVector<QPoint> curve = arrowCurve(
                QPoint(twips(course.tail.x()), twips(course.tail.y())), head, twips(course.dip));
            shapes += polyShape("draw:polyline", "arrowCurve", curve);
            const QRect box = arrowHeadBox(head, twips(std::max(4, style.H / 3)));
            shapes += polyShape("draw:polygon", "arrowHead",
                { QPoint(head.x(), box.y()), QPoint(box.x() + box.width(), box.y() + box.height()),
                    QPoint(box.x(), box.y() + box.height()) });
            usesArrow = true;
        }
    }

    // A polyline or polygon through points given in twips.
    static QByteArray polyShape(
        const char* element, const char* styleName, const QVector<QPoint>& points)
    {
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        for (const QPoint& p : points) {
            minX = std::min(minX, p.x());
            minY = std::min(minY, p.y());
            maxX = std::max(maxX, p.x());
            maxY = std::max(maxY, p.y());
        }
        const int width = std::max(1, maxX - minX);
        const int height = std::max(1, maxY - minY);
        QByteArray list;
        for (const QPoint& p : points) {
            if (!list.isEmpty())
                list += ' ';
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
        QByteArray s;
        if (usesFace) {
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
        if (usesDash) {
            // The RTF drawing's dashes: four pixels drawn, three left out.
            s += R"(<draw:stroke-dash draw:name="markDash" draw:style="rect" draw:dots1="1")"
                 R"( draw:dots1-length=")"
                + cm(scaled(markDashPixels)) + R"(" draw:distance=")" + cm(scaled(markGapPixels))
                + R"("/>)" + "\n";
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
            s += R"(<style:style style:name="gloss" style:family="text">)"
                + textProperties(
                    style.otherFontFamily, fontPoints(style.otherPointSize), style.otherNodeColor)
                + "</style:style>\n";
            s += R"(<style:style style:name="glossCaps" style:family="text">)"
                 R"(<style:text-properties fo:font-variant="small-caps"/></style:style>)"
                 "\n";
        }
        if (usesArrow) {
            s += R"(<style:style style:name="arrowCurve" style:family="graphic">)"
                 R"(<style:graphic-properties draw:stroke="solid" svg:stroke-width="0.028cm")"
                 R"( svg:stroke-color=")"
                + colour(style.lineColor) + R"(" draw:fill="none"/></style:style>)" + "\n";
            s += R"(<style:style style:name="arrowHead" style:family="graphic">)"
                 R"(<style:graphic-properties draw:stroke="none" draw:fill="solid")"
                 R"( draw:fill-color=")"
                + colour(style.lineColor) + R"("/></style:style>)" + "\n";
        }
        return s;
    }

    // The RTF drawing's twips and half-points, where the marks' shared
    // geometry is given in them.
    int twips(int pixels) const { return qRound(pixels * 20 * style.scale); }
    int halfPoints(int pointSize) const { return qMax(1, qRound(pointSize * 3 * style.scale)); }

    RtfStyle style;
    const NODE* top;
    int rowHeight;
    QByteArray shapes;
    NodeMarks marks;
    // The middle of each label's lower edge, in pixels: where arrows end.
    QHash<const NODE*, QPoint> labelFeet;
    int canvasBottom = 0;
    bool usesFace = false;
    bool usesDash = false;
    bool usesArrow = false;
    bool usesGloss = false;
    WordGlosses glosses;
    // The top of the lowest gloss box, in pixels.
    int glossRowsTop = 0;
    int terminalIndexHalfPoints = 0;
    int otherIndexHalfPoints = 0;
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
