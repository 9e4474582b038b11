/*
 * Builds an EPS document by letting QPainter draw the figure onto a paint device whose engine
 * writes PostScript operators into a byte array. The painter hands each changed piece of state to
 * updateState, and the drawing calls then use the stored pen, brush, transform and clip. Shapes
 * are mapped to device units first, and page() turns those into points with y upwards. The body
 * uses one-letter and two-letter operators that the prolog in epsDocument defines, so the two must
 * change together.
 */
#include "export/EpsExport.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>

#include <climits>
#include <cmath>

namespace {

// Prints at most three decimals and drops what trails: 12.500 becomes "12.5" and 3.000 becomes
// "3".
QByteArray number(double v)
{
    // A tiny negative value would otherwise print as "-0.000" and end up as "-0".
    if (std::abs(v) < 0.0005)
        v = 0;
    QByteArray text = QByteArray::number(v, 'f', 3);
    // Three decimals are printed every time, so this stops at the point at the latest: 100.000
    // becomes "100." and keeps its own zeros.
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

// Turns what QPainter draws into PostScript. Strokes are outlined here, the
// same for every pen, and text reaches drawPath as outlines through the
// default drawTextItem, so the output uses only fill and needs no font.
class EpsEngine : public QPaintEngine {
public:
    // Claiming all features makes QPainter pass transforms, clips and pens on as state instead of
    // emulating them before they get here.
    EpsEngine(double unitsToPoints, double heightPoints)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , toPoints(unitsToPoints)
        , height(heightPoints)
    {
    }

    QByteArray body;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& s) override
    {
        const QPaintEngine::DirtyFlags dirty = s.state();
        if (dirty & DirtyPen)
            pen = s.pen();
        if (dirty & DirtyBrush)
            brush = s.brush();
        // Must come before the clip flags below, since setClip maps the clip path through the
        // transform held at that moment.
        if (dirty & DirtyTransform)
            transform = s.transform();
        if (dirty & DirtyClipEnabled)
            clipOn = s.isClipEnabled();
        if (dirty & DirtyClipPath)
            setClip(s.clipOperation(), s.clipPath());
        if (dirty & DirtyClipRegion) {
            QPainterPath region;
            region.addRegion(s.clipRegion());
            setClip(s.clipOperation(), region);
        }
    }

    void drawPath(const QPainterPath& path) override
    {
        // The fill goes first so that the outline lies on top of it.
        if (brush.style() != Qt::NoBrush)
            fill(transform.map(path), brush.color());
        if (pen.style() == Qt::NoPen)
            return;
        QPainterPathStroker stroker;
        stroker.setCapStyle(pen.capStyle());
        stroker.setJoinStyle(pen.joinStyle());
        stroker.setMiterLimit(pen.miterLimit());
        // A custom pattern is held by the pen itself; the overload taking a style knows just the
        // built-in ones.
        if (pen.style() == Qt::CustomDashLine)
            stroker.setDashPattern(pen.dashPattern());
        else
            stroker.setDashPattern(pen.style());
        stroker.setDashOffset(pen.dashOffset());
        // A pen of width 0 is drawn one device unit wide, and below it counts as cosmetic.
        const double width = pen.widthF() > 0 ? pen.widthF() : 1.0;
        stroker.setWidth(width);
        // A cosmetic pen is as wide on the page whatever the transform.
        if (pen.isCosmetic() || pen.widthF() <= 0)
            fill(stroker.createStroke(transform.map(path)), pen.color());
        else
            fill(transform.map(stroker.createStroke(path)), pen.color());
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        // One point makes no line, and with none points[0] could not be read.
        if (count < 2)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        // A polyline is open and has no inside, so the brush is put aside while drawPath runs and
        // restored for later shapes.
        if (mode == PolylineMode) {
            const QBrush kept = brush;
            brush = Qt::NoBrush;
            drawPath(path);
            brush = kept;
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(path);
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
        Qt::ImageConversionFlags) override
    {
        // Pictures are set on white: the page has no transparency.
        QImage part(image.copy(source.toAlignedRect()).size(), QImage::Format_RGB888);
        // A null image gives an empty size and so a null part, which has nothing to write.
        if (part.isNull())
            return;
        part.fill(Qt::white);
        {
            QPainter onWhite(&part);
            onWhite.drawImage(QPoint(), image, source);
        }
        // QPolygonF lists a rectangle as top left, top right, bottom right, bottom left. Corner 3
        // therefore becomes the origin, corner 2 the end of the x axis and corner 0 the end of the
        // y axis, which also holds for a rotated target.
        const QPolygonF corners = transform.map(QPolygonF(target));
        // The matching grestore undoes both the clip and the concat, neither of which may reach
        // the next shape.
        body += "gsave\n";
        clipNow();
        // The image's unit square mapped onto the target's corners.
        const QPointF o = page(corners[3]);
        const QPointF ex = page(corners[2]) - o;
        const QPointF ey = page(corners[0]) - o;
        body += '[' + number(ex.x()) + ' ' + number(ex.y()) + ' ' + number(ey.x()) + ' '
            + number(ey.y()) + ' ' + number(o.x()) + ' ' + number(o.y()) + "] concat\n";
        const int w = part.width();
        const int h = part.height();
        // The string holds one row of RGB bytes, so each readhexstring call reads one line of the
        // data below. Its name is the eighth in the prolog's dictionary, which is created with
        // room for 8.
        body += "/row " + QByteArray::number(w * 3) + " string def\n";
        // The matrix flips y because the rows come top first: for 4 by 2 pixels it is [4 0 0 -2 0
        // 2], which takes y = 1 of the unit square to row 0 and y = 0 to row 2.
        body += QByteArray::number(w) + ' ' + QByteArray::number(h) + " 8 [" + QByteArray::number(w)
            + " 0 0 " + QByteArray::number(-h) + " 0 " + QByteArray::number(h)
            + "] {currentfile row readhexstring pop} false 3 colorimage\n";
        for (int y = 0; y < h; ++y) {
            // Takes exactly w * 3 bytes, as QImage pads its scan lines to a multiple of 4: a row 5
            // pixels wide has 15 bytes of colour in 16.
            body += QByteArray(reinterpret_cast<const char*>(part.constScanLine(y)), w * 3).toHex();
            body += '\n';
        }
        body += "grestore\n";
    }

private:
    double toPoints;
    double height;
    QPen pen;
    QBrush brush;
    QTransform transform;
    bool clipOn = false;
    QPainterPath clip; // in device units

    // PostScript's origin is the bottom left corner: on a page 72 points high at 0.75 points per
    // unit, y = 0 goes to 72 and y = 96 to 0.
    QPointF page(const QPointF& p) const { return { p.x() * toPoints, height - p.y() * toPoints }; }

    void setClip(Qt::ClipOperation op, const QPainterPath& path)
    {
        // The clip is kept in device units, so a later change of transform does not move it.
        const QPainterPath mapped = transform.map(path);
        if (op == Qt::NoClip) {
            clipOn = false;
            clip = QPainterPath();
        } else if (op == Qt::IntersectClip && clipOn) {
            clip = clip.intersected(mapped);
        } else {
            clip = mapped;
            clipOn = true;
        }
    }

    void writePath(const QPainterPath& path)
    {
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF p = page(e);
            if (e.isMoveTo()) {
                body += number(p.x()) + ' ' + number(p.y()) + " m\n";
            } else if (e.isLineTo()) {
                body += number(p.x()) + ' ' + number(p.y()) + " l\n";
            } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
                // Qt stores a cubic as a curve element with the first control point, then two data
                // elements with the second control point and the end.
                const QPointF c2 = page(path.elementAt(i + 1));
                const QPointF end = page(path.elementAt(i + 2));
                body += number(p.x()) + ' ' + number(p.y()) + ' ' + number(c2.x()) + ' '
                    + number(c2.y()) + ' ' + number(end.x()) + ' ' + number(end.y()) + " c\n";
                // Passes the two data elements just read; the loop's own step passes the curve
                // element.
                i += 2;
            }
        }
    }

    // Callers must have done a gsave: a PostScript clip can only shrink, and grestore is what
    // takes it off again.
    void clipNow()
    {
        if (!clipOn)
            return;
        body += "n\n";
        writePath(clip);
        body += clip.fillRule() == Qt::OddEvenFill ? "eoclip\n" : "clip\n";
    }

    void fill(const QPainterPath& path, const QColor& colour)
    {
        if (path.isEmpty() || colour.alpha() == 0)
            return;
        // No transparency in PostScript: a see-through colour is mixed with
        // the paper's white.
        const double a = colour.alphaF();
        // Black at half opacity gives 0 * 0.5 + 0.5 = 0.5, a middle grey; an opaque colour stays
        // as it is.
        auto channel = [a](double c) { return c * a + (1 - a); };
        const QColor rgb = colour.toRgb();
        if (clipOn)
            body += "gsave\n";
        clipNow();
        // The n after the colour matters when a clip was set: clip leaves its path as the current
        // one, and without a newpath it would be filled along with the shape.
        body += number(channel(rgb.redF())) + ' ' + number(channel(rgb.greenF())) + ' '
            + number(channel(rgb.blueF())) + " rg n\n";
        writePath(path);
        body += path.fillRule() == Qt::OddEvenFill ? "ef\n" : "f\n";
        if (clipOn)
            body += "grestore\n";
    }
};

// A page of the figure's size whose units are layout pixels, as the PDF
// writer's are, so fonts given in points measure what the layout measured.
class EpsDevice : public QPaintDevice {
public:
    EpsDevice(QSizeF units, double dpi, double unitsToPoints, double heightPoints)
        : engine(unitsToPoints, heightPoints)
        , size(units)
        , resolution(dpi)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but must hand out a pointer the painter can draw
    // through. The body stays readable here after the painter is gone.
    mutable EpsEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return int(std::ceil(size.width()));
        case PdmHeight:
            return int(std::ceil(size.height()));
        case PdmWidthMM:
            // Units over dpi are inches: 960 units at 96 dpi are 10 inches, or 254 mm.
            return int(std::lround(size.width() / resolution * 25.4));
        case PdmHeightMM:
            return int(std::lround(size.height() / resolution * 25.4));
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return int(std::lround(resolution));
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects this ratio multiplied by its fixed scale, so this value means a ratio of
            // 1.
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSizeF size;
    double resolution;
};

} // namespace

QByteArray epsDocument(const DiagramFigure& figure, const ExportOptions& options)
{
    // Rounded because the device can report its dpi only as a whole number; the conversion to
    // points must use the same value.
    const double dpi = std::lround(figure.layoutDpi);
    const double scale = figure.scale(options);
    const QSizeF units = figure.bounds.size() * scale;
    // At 96 dpi this is 0.75, so a figure 400 units wide comes out 300 points wide.
    const double toPoints = 72.0 / dpi;
    const QSizeF points = units * toPoints;
    EpsDevice device(units, dpi, toPoints, points.height());
    {
        // The inner block ends the painter before the body is read and before the device goes.
        QPainter painter(&device);
        figure.paint(painter, scale);
    }
    QByteArray eps;
    eps += "%!PS-Adobe-3.0 EPSF-3.0\n";
    // The whole-number box is rounded up so that it cuts nothing; the small subtraction keeps
    // floating-point noise such as 300.0000001 from becoming 301.
    eps += "%%BoundingBox: 0 0 " + QByteArray::number(int(std::ceil(points.width() - 1e-6))) + ' '
        + QByteArray::number(int(std::ceil(points.height() - 1e-6))) + '\n';
    eps += "%%HiResBoundingBox: 0 0 " + number(points.width()) + ' ' + number(points.height())
        + '\n';
    eps += "%%Creator: Quorvane\n%%Title: Tree diagram\n%%LanguageLevel: 2\n%%Pages: 1\n";
    eps += "%%EndComments\n%%BeginProlog\n";
    // Short names keep the file small; a dictionary of its own keeps them
    // from clashing with those of a document the figure is placed in.
    eps += "/QuorvaneDict 8 dict def QuorvaneDict begin\n"
           "/m /moveto load def /l /lineto load def /c /curveto load def\n"
           "/n /newpath load def /f /fill load def /ef /eofill load def\n"
           "/rg /setrgbcolor load def\nend\n%%EndProlog\n";
    // The dictionary has to be open while the body runs, and the end after the body closes it
    // again.
    eps += "%%Page: 1 1\nQuorvaneDict begin\ngsave\n";
    eps += device.engine.body;
    eps += "grestore\nend\nshowpage\n%%Trailer\n%%EOF\n";
    return eps;
}
