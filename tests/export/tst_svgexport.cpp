/*
 * Checks the SVG export by parsing the written file and comparing it with what the editor's own
 * geometry and fonts lead one to expect. readSvg() walks the XML once, resolves transforms and
 * inherited attributes, and returns flat lists of texts and lines in file order. The tests build
 * an ExportFixture from a bracketed tree, export it with some options and hold those lists against
 * the geometry, font metrics or expected table values. Several of them index the lists, so they
 * depend on the order in which the export writes its elements. Slots with a _data function run
 * once for each of its rows.
 */
#include "ExportFixture.h"

#include "export/DiagramExport.h"
#include "marks/Marks.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct SvgText {
    QString text;
    QPointF at; // after the enclosing transforms
    QString fill;
    QString fontFamily;
    // Taken from the attribute as written; unlike the position, it is not put through the
    // transforms.
    double fontSize = 0; // in the view box's units
};

struct SvgLine {
    QPointF from, to;
    QString stroke;
    double width = 0;
};

struct ReadSvg {
    // Also carries a parse error, as set at the end of readSvg(), so a test that compares the
    // version reports why a file could not be read.
    QString version;
    QStringList elements; // every element name once, in order of first sight
    QList<SvgText> texts;
    QList<SvgLine> lines;
    QStringList rectFills;
    QSizeF viewBox;
    QString width;
};

// Reads "matrix(a,b,c,d,e,f)": mid(7) drops the word and its bracket, chopped(1) the closing one.
// The six numbers are in the order QTransform takes them, so "matrix(2,0,0,2,10,5)" moves (1, 1)
// to (12, 7). A missing attribute or another kind of transform gives the identity, and a matrix
// must have all six numbers separated by commas, since they are indexed unchecked.
QTransform parseMatrix(const QString& transform)
{
    if (!transform.startsWith(QLatin1String("matrix(")))
        return QTransform();
    const QStringList n = transform.mid(7).chopped(1).split(QLatin1Char(','));
    return QTransform(n[0].toDouble(), n[1].toDouble(), n[2].toDouble(), n[3].toDouble(),
        n[4].toDouble(), n[5].toDouble());
}

// Keeps four stacks that grow with each start element and shrink with each end element, so their
// last entries describe the element being read. Each begins with one neutral entry, which gives
// the root element something to inherit from. A new branch that reads past an end element must pop
// all four, as the one for text does.
ReadSvg readSvg(const QByteArray& svg)
{
    ReadSvg out;
    QXmlStreamReader reader(svg);
    QList<QTransform> transforms { QTransform() };
    QStringList strokes { QString() };
    QStringList fills { QString() };
    // Font and stroke width, as inherited: one map per open element.
    QList<QHash<QString, QString>> inherited { {} };
    // atEnd() is also true after a parse error, so a broken file ends the loop and is told apart
    // below.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            transforms.removeLast();
            strokes.removeLast();
            fills.removeLast();
            inherited.removeLast();
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        const QString name = reader.name().toString();
        if (!out.elements.contains(name))
            out.elements << name;
        // QTransform applies the left factor first, so a point goes through the element's own
        // transform and then through those of its ancestors. The other order would be wrong as
        // soon as a scale and a shift are nested.
        transforms << parseMatrix(a.value("transform").toString()) * transforms.last();
        strokes << (a.hasAttribute("stroke") ? a.value("stroke").toString() : strokes.last());
        fills << (a.hasAttribute("fill") ? a.value("fill").toString() : fills.last());
        // Starts as a copy of the parent's map. The loop below overwrites what the element sets
        // itself, and the parent's entry stays intact for the next sibling.
        inherited << inherited.last();
        for (const char* key : { "font-family", "font-size", "stroke-width" })
            if (a.hasAttribute(key))
                inherited.last()[key] = a.value(key).toString();
        const QHash<QString, QString> own = inherited.last();
        const QTransform& t = transforms.last();
        if (name == QLatin1String("svg")) {
            out.version = a.value("version").toString();
            out.width = a.value("width").toString();
            // A view box is "x y width height", so "0 0 300 200" gives 300 by 200. The origin is
            // not kept, and the tests measure from 0. value() yields an empty string for a missing
            // part, which becomes 0.
            const QStringList box = a.value("viewBox").toString().split(QLatin1Char(' '));
            out.viewBox = QSizeF(box.value(2).toDouble(), box.value(3).toDouble());
        } else if (name == QLatin1String("text")) {
            const QPointF at(a.value("x").toDouble(), a.value("y").toDouble());
            // Taken before the stacks are popped.
            const QString fill = fills.last();
            // readElementText() reads on to the end tag of the text. A child element inside it
            // counts as an error, which then ends up in the version.
            out.texts << SvgText { reader.readElementText(), t.map(at), fill,
                own.value("font-family"), own.value("font-size").toDouble() };
            // The loop will not see this end tag, as it has just been consumed, so the four
            // entries are popped here. Otherwise later elements would inherit from a text that is
            // already closed.
            transforms.removeLast();
            strokes.removeLast();
            fills.removeLast();
            inherited.removeLast();
        } else if (name == QLatin1String("line")) {
            // Both ends are mapped to view box coordinates, while the stroke width stays as the
            // attribute gives it.
            out.lines << SvgLine { t.map(
                                       QPointF(a.value("x1").toDouble(), a.value("y1").toDouble())),
                t.map(QPointF(a.value("x2").toDouble(), a.value("y2").toDouble())), strokes.last(),
                own.value("stroke-width").toDouble() };
        } else if (name == QLatin1String("rect")) {
            out.rectFills << fills.last();
        }
    }
    if (reader.hasError())
        out.version = QStringLiteral("unreadable: ") + reader.errorString();
    return out;
}

// The positions in the file are decimals rounded on writing, so each axis may be off by a little,
// here less than 0.02.
bool near(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) < 0.02 && qAbs(a.y() - b.y()) < 0.02;
}

QString show(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Nine nodes, each drawn as one text: S, NP, Det, the, N, dogs, VP, V and bark. Every node but S
// hangs on a line, which makes eight lines.
const QString dogsBark = QStringLiteral("(S(NP(Det(the))(N(dogs)))(VP(V(bark))))");

} // namespace

// Lets a HouseStyle be a column of test data and be fetched again. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(HouseStyle)

class TestSvgExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every label and line of the screen's geometry comes back from the file
    // where the geometry puts it, scaled by one factor, in its colour.
    void readBack_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<double>("widthCm");
        // A width of 0 leaves the figure at its natural size, where the scale has to be 1.
        QTest::newRow("natural size") << dogsBark << false << 0.0;
        QTest::newRow("fit to 12 cm") << dogsBark << false << 12.0;
        QTest::newRow("right to left, fit to 5 cm") << dogsBark << true << 5.0;
        // Two brackets with no common root, so the export has to cope with more than one top
        // label.
        QTest::newRow("two trees side by side")
            << QStringLiteral("(NP(N(a)))(VP(V(b)))") << false << 0.0;
        QTest::newRow("arabic words")
            << QString::fromUtf8("(S(NP(N(الولد)))(VP(V(قرأ))))") << true << 0.0;
    }
    void readBack()
    {
        QFETCH(QString, tree);
        QFETCH(bool, rtl);
        QFETCH(double, widthCm);
        const ExportFixture f(tree, rtl);
        ExportOptions options;
        options.widthCm = widthCm;
        QString error;
        const ReadSvg svg = readSvg(exportBytes(f.top.get(), f.style, options, &error));
        // Compared first, because an unreadable file shows its error here rather than as missing
        // texts below.
        QCOMPARE(svg.version, QStringLiteral("1.1"));
        // The header gives the width in millimetres: 12 cm is "120mm".
        if (widthCm > 0)
            QCOMPARE(svg.width, QString::number(widthCm * 10) + QStringLiteral("mm"));

        const DiagramGeometry g = f.screenGeometry();
        QList<DiagramItem> labels, lines;
        for (const DiagramItem& item : g.items)
            (item.kind == DiagramItem::Label ? labels : lines) << item;
        // The counts must agree before the loops below, which index both lists with the same
        // number. Matching by index also means that the file keeps the geometry's order within
        // each kind.
        QCOMPARE(svg.texts.size(), labels.size());
        QCOMPARE(svg.lines.size(), lines.size());

        // One scale and one shift take the screen's geometry onto the file's.
        const double k = labels.size() > 1
            ? (svg.texts[1].at.y() - svg.texts[0].at.y()) / (labels[1].at.y() - labels[0].at.y())
            : 1.0;
        // The scale k comes from the height between the first two labels, which must therefore
        // differ in height. Labels at y 10 and 40 that the file puts at 25 and 85 give k = 60 / 30
        // = 2 and a vertical shift of 25 - 2 * 10 = 5, so a label at 70 is expected at 145. The
        // remaining labels and all lines test these two values.
        const QPointF shift = svg.texts[0].at - k * QPointF(labels[0].at);
        auto mapped = [&](QPoint p) { return k * QPointF(p) + shift; };
        if (widthCm == 0)
            QVERIFY2(qAbs(k - 1.0) < 1e-6, qPrintable(QString::number(k)));
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(svg.texts[i].text, labels[i].text);
            QVERIFY2(near(svg.texts[i].at, mapped(labels[i].at)),
                qPrintable(labels[i].text + show(svg.texts[i].at) + show(mapped(labels[i].at))));
            // name() writes a colour as "#rrggbb" in lower case, the form expected in the file.
            QCOMPARE(svg.texts[i].fill,
                (labels[i].terminal ? f.style.terminalNodeColor : f.style.otherNodeColor).name());
            // A text's point is the start of its baseline. It may lie on the left edge, but not on
            // the top one, where the letters would have no room.
            QVERIFY(svg.texts[i].at.x() >= 0 && svg.texts[i].at.x() < svg.viewBox.width());
            QVERIFY(svg.texts[i].at.y() > 0 && svg.texts[i].at.y() < svg.viewBox.height());
        }
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(near(svg.lines[i].from, mapped(lines[i].from)),
                qPrintable(show(svg.lines[i].from)));
            QVERIFY2(near(svg.lines[i].to, mapped(lines[i].to)), qPrintable(show(svg.lines[i].to)));
            QCOMPARE(svg.lines[i].stroke, f.style.lineColor.name());
        }
    }

    // Lines are lines and labels are text: nothing the editor cannot edit.
    void onlyPlainElements()
    {
        const ExportFixture f(dogsBark);
        const ReadSvg svg = readSvg(exportBytes(f.top.get(), f.style, ExportOptions(), nullptr));
        // Compares the exact list in order of first appearance, so a new kind of element fails
        // here, and so does a change in which kind comes first.
        QCOMPARE(svg.elements,
            QStringList({ "svg", "title", "desc", "defs", "g", "rect", "text", "line" }));
    }

    // Right to left mirrors the words: the first word of the clause is the
    // rightmost one, and the labels read as they are written.
    void mirroring()
    {
        for (const bool rtl : { false, true }) {
            const ExportFixture f(dogsBark, rtl);
            const ReadSvg svg
                = readSvg(exportBytes(f.top.get(), f.style, ExportOptions(), nullptr));
            // Both points stay at (0, 0) if the words are not found. The left-to-right pass then
            // fails, since 0 < 0 is false where true is expected.
            QPointF the, bark;
            for (const SvgText& t : svg.texts) {
                if (t.text == QLatin1String("the"))
                    the = t.at;
                if (t.text == QLatin1String("bark"))
                    bark = t.at;
            }
            QCOMPARE(the.x() < bark.x(), !rtl);
        }
    }

    void background_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QStringList>("rects");
        QTest::newRow("white") << false << QStringList { "#ffffff" };
        // Transparent means no rectangle at all, not one without a fill. Comparing whole lists
        // also rules out a second rectangle behind the drawing.
        QTest::newRow("transparent") << true << QStringList();
    }
    void background()
    {
        QFETCH(bool, transparent);
        QFETCH(QStringList, rects);
        const ExportFixture f(dogsBark);
        ExportOptions options;
        options.transparent = transparent;
        QCOMPARE(readSvg(exportBytes(f.top.get(), f.style, options, nullptr)).rectFills, rects);
    }

    void nothingToDraw()
    {
        // Braces are needed: with round brackets the line would declare a function and not a
        // fixture.
        const ExportFixture f { QString() };
        QString error;
        QVERIFY(exportBytes(f.top.get(), f.style, ExportOptions(), &error).isEmpty());
        QCOMPARE(error, QStringLiteral("the tree has nothing to draw"));
    }
    // The house style reaches the file: colours, font, sizes and line width,
    // each where it belongs; what is not asked for stays the window's.
    void houseStyle_data()
    {
        QTest::addColumn<HouseStyle>("house");
        QTest::addColumn<QString>("wordColor");
        QTest::addColumn<QString>("labelColor");
        QTest::addColumn<QString>("lineColor");
        QTest::addColumn<QString>("family"); // of words and labels; empty: the window's
        QTest::addColumn<double>("wordPt");
        QTest::addColumn<double>("labelPt");
        QTest::addColumn<double>("linePt"); // 0: the one-pixel line
        // Left as constructed, it asks for nothing, so the row below records the fixture's own
        // colours and sizes, which the other rows repeat wherever they set nothing.
        const HouseStyle window;
        QTest::newRow("window's") << window << "#0000ff"
                                  << "#00aa00"
                                  << "#cc0000" << QString() << 18.0 << 10.0 << 0.0;
        HouseStyle mono;
        mono.monochrome = true;
        mono.labelColor = QColor(Qt::red); // black and white wins
        QTest::newRow("black and white") << mono << "#000000"
                                         << "#000000"
                                         << "#000000" << QString() << 18.0 << 10.0 << 0.0;
        // The label colour is left unset on purpose: it has to stay the window's while the two
        // others change.
        HouseStyle colours;
        colours.wordColor = QColor("#123456");
        colours.lineColor = QColor("#abcdef");
        QTest::newRow("two colours") << colours << "#123456"
                                     << "#00aa00"
                                     << "#abcdef" << QString() << 18.0 << 10.0 << 0.0;
        HouseStyle paper;
        paper.fontFamily = QStringLiteral("DejaVu Serif");
        paper.wordSizePt = 11;
        paper.labelSizePt = 11;
        paper.lineWidthPt = 0.5;
        QTest::newRow("body font, labels as large as words, thin lines")
            << paper << "#0000ff"
            << "#00aa00"
            << "#cc0000"
            << "DejaVu Serif" << 11.0 << 11.0 << 0.5;
        // Labels grow to 30 pt and the words keep 18 pt, so one size must not carry over to the
        // other.
        HouseStyle large;
        large.labelSizePt = 30;
        large.lineWidthPt = 3;
        QTest::newRow("large labels, thick lines") << large << "#0000ff"
                                                   << "#00aa00"
                                                   << "#cc0000" << QString() << 18.0 << 30.0 << 3.0;
    }
    void houseStyle()
    {
        QFETCH(HouseStyle, house);
        QFETCH(QString, wordColor);
        QFETCH(QString, labelColor);
        QFETCH(QString, lineColor);
        QFETCH(QString, family);
        QFETCH(double, wordPt);
        QFETCH(double, labelPt);
        QFETCH(double, linePt);
        const ExportFixture f(dogsBark);
        ExportOptions options;
        options.house = house;
        // The bytes are kept as well as the parsed form, because the check for black and white
        // searches the whole file.
        const QByteArray bytes = exportBytes(f.top.get(), f.style, options, nullptr);
        const ReadSvg svg = readSvg(bytes);
        // The view box is in pixels at the layout's dpi, which the header
        // gives in millimetres.
        const double pxPerPt = svg.viewBox.width() / svg.width.chopped(2).toDouble() * 25.4 / 72;
        // One text for each of the nine nodes and, further down, one line for each of the eight
        // below the root.
        QCOMPARE(svg.texts.size(), 9);
        for (const SvgText& t : svg.texts) {
            const bool word = QStringList { "the", "dogs", "bark" }.contains(t.text);
            QCOMPARE(t.fill, word ? wordColor : labelColor);
            // The window has one font for words and one for labels, whereas a family from the
            // house style replaces both.
            QCOMPARE(t.fontFamily,
                family.isEmpty()
                    ? (word ? f.style.terminalNodeFont : f.style.otherNodeFont).family()
                    : family);
            // Turns pixels back into points. At 96 dpi, for example, pxPerPt is 96 / 72 = 1.333,
            // so a word of 18 pt is written with a font size of 24 and comes back as 18.
            QVERIFY2(qAbs(t.fontSize / pxPerPt - (word ? wordPt : labelPt)) < 0.01,
                qPrintable(t.text + ": " + QString::number(t.fontSize / pxPerPt)));
        }
        QCOMPARE(svg.lines.size(), 8);
        for (const SvgLine& l : svg.lines) {
            QCOMPARE(l.stroke, lineColor);
            if (linePt > 0)
                QVERIFY2(
                    qAbs(l.width / pxPerPt - linePt) < 0.01, qPrintable(QString::number(l.width)));
            else
                QCOMPARE(l.width, 1.0);
        }
        // Black and white leaves no coloured attribute anywhere.
        if (house.monochrome) {
            // A colour is a grey when its three pairs of digits are equal. "#ffffff" and "#000000"
            // pass, while "#cc0000" fails because cc differs from 00.
            const QRegularExpression colour("#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})");
            auto it = colour.globalMatch(QString::fromUtf8(bytes));
            while (it.hasNext()) {
                const auto m = it.next();
                QVERIFY2(m.captured(1) == m.captured(2) && m.captured(2) == m.captured(3),
                    qPrintable(m.captured(0)));
            }
        }
    }

    // Labels in a larger font are measured anew: neighbours keep apart, and
    // a thick line's ends stay inside the picture.
    void largerFontsKeepApart()
    {
        const ExportFixture f(dogsBark);
        ExportOptions options;
        options.house.fontFamily = QStringLiteral("DejaVu Serif");
        options.house.wordSizePt = 40;
        options.house.labelSizePt = 40;
        options.house.lineWidthPt = 8;
        const ReadSvg svg = readSvg(exportBytes(f.top.get(), f.style, options, nullptr));
        // Gives the fonts the export should have measured with. The fixture's own style still has
        // the small ones and would make the check too lenient.
        const DiagramStyle styled = withHouseStyle(f.style, options.house);
        // At natural size one view box unit is one pixel at the screen's dpi,
        // which the font metrics measure in.
        QMap<double, QList<SvgText>> rows;
        for (const SvgText& t : svg.texts)
            rows[qRound(t.at.y() * 10) / 10.0] << t;
        // Rows are keyed by the baseline rounded to a tenth, so 57.01 and 57.04 share a row. The
        // reference lets each be sorted in place.
        for (QList<SvgText>& row : rows) {
            // The file lists the texts in the order of the tree, so they are put in order from
            // left to right before neighbours are compared.
            std::sort(row.begin(), row.end(),
                [](const SvgText& a, const SvgText& b) { return a.at.x() < b.at.x(); });
            for (int i = 1; i < row.size(); ++i) {
                const QString left = row[i - 1].text;
                const bool word = QStringList { "the", "dogs", "bark" }.contains(left);
                const double width
                    = QFontMetricsF(word ? styled.terminalNodeFont : styled.otherNodeFont)
                          .horizontalAdvance(left);
                QVERIFY2(row[i - 1].at.x() + width <= row[i].at.x(),
                    qPrintable(left + " runs into " + row[i].text));
            }
        }
        // Half the line's thickness in view box units: 8 pt is 8 / 72 inch, which at 96 dpi would
        // be 10.67 units, so 5.33 on either side. The ends must keep that distance from all four
        // edges, since a stroke spreads to both sides of its points.
        const double half
            = 8.0 / 72 * svg.viewBox.width() / svg.width.chopped(2).toDouble() * 25.4 / 2;
        for (const SvgLine& l : svg.lines)
            for (const QPointF p : { l.from, l.to })
                QVERIFY(p.x() - half >= 0 && p.x() + half <= svg.viewBox.width()
                    && p.y() - half >= 0 && p.y() + half <= svg.viewBox.height());
    }

    // Each gloss is text under its word, centred under the word's middle,
    // the n-th under the n-th word of the clause in either direction; the
    // abbreviations smaller; the translation in quotes below everything,
    // under the middle of the tree.
    void glosses_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("glosses");
        QTest::newRow("left to right") << dogsBark << false << QStringList { "the", "dogs", "bark" }
                                       << QStringList { "DEF", "dog-PL", "bark.PRS" };
        // The words are given in reading order, as the glosses are, so the first gloss belongs
        // under the rightmost word.
        QTest::newRow("right to left")
            << QString::fromUtf8("(S(VP(V(قرأ))(NP(N(الولد)))(NP(N(الكتاب))(Adj(الجديد)))))")
            << true << QString::fromUtf8("قرأ الولد الكتاب الجديد").split(' ')
            << QStringList { "read.PST.3SG.M", "DEF-boy", "DEF-book", "DEF-new" };
    }
    void glosses()
    {
        QFETCH(QString, tree);
        QFETCH(bool, rtl);
        QFETCH(QStringList, words);
        QFETCH(QStringList, glosses);
        const ExportFixture f(tree, rtl);
        ExportOptions options;
        // Counts the texts of the bare tree. The glossed file must write the same ones first, so
        // that everything from this index on is a piece of a gloss, with the translation last.
        const int treeTexts
            = readSvg(exportBytes(f.top.get(), f.style, options, nullptr)).texts.size();
        options.glosses.glosses = glosses;
        options.glosses.translation = QStringLiteral("The sense of it all");
        const ReadSvg svg = readSvg(exportBytes(f.top.get(), f.style, options, nullptr));

        const QFontMetricsF word(f.style.terminalNodeFont);
        const QFontMetricsF roman(f.style.otherNodeFont);
        // Abbreviations are measured at 0.8 of the label font, the size the expected widths rest
        // on.
        QFont capsFont = f.style.otherNodeFont;
        capsFont.setPointSizeF(capsFont.pointSizeF() * 0.8);
        const QFontMetricsF caps(capsFont);
        double labelSize = 0, categoryMiddle = 0;
        QHash<QString, double> wordMiddle, wordBottom;
        for (int i = 0; i < treeTexts; ++i) {
            const SvgText& t = svg.texts[i];
            // A text's point is its left end, so half its advance gives the middle. The maps are
            // keyed by the word itself, so the words of a row must differ from each other.
            if (words.contains(t.text)) {
                wordMiddle[t.text] = t.at.x() + word.horizontalAdvance(t.text) / 2;
                wordBottom[t.text] = t.at.y() + word.descent();
            }
            // The root label serves as the yardstick: its size tells abbreviations from ordinary
            // pieces, and its middle is where the translation must be centred.
            if (t.text == "S") {
                labelSize = t.fontSize;
                categoryMiddle = t.at.x() + roman.horizontalAdvance(t.text) / 2;
            }
        }
        QCOMPARE(wordMiddle.size(), words.size());

        // The pieces after the tree's own labels, joined back into glosses.
        int next = treeTexts;
        double glossBaseline = 0;
        for (int n = 0; n < glosses.size(); ++n) {
            QString joined;
            double left = 0, right = 0;
            // A gloss may be split where the font size changes, for example "dog-" and "PL", which
            // join to "dog-PL". If the pieces never add up, the loop runs to the last text and the
            // comparison after it shows what was joined.
            while (joined != glosses[n] && next < svg.texts.size()) {
                const SvgText& piece = svg.texts[next++];
                const bool small = piece.fontSize < labelSize;
                if (small) {
                    // Digits and full stops have no upper case form and pass unchanged.
                    QVERIFY2(piece.text == piece.text.toUpper(), qPrintable(piece.text));
                    QVERIFY(piece.fontSize > 0.7 * labelSize);
                } else {
                    QCOMPARE(piece.fontSize, labelSize);
                }
                // The first piece fixes the left end, and each piece moves the right end on, so
                // after the loop they span the whole gloss.
                if (joined.isEmpty())
                    left = piece.at.x();
                right = piece.at.x() + (small ? caps : roman).horizontalAdvance(piece.text);
                joined += piece.text;
                glossBaseline = piece.at.y();
                // The top of the piece, its baseline less the ascent, must not rise above the
                // bottom of the word, with half a pixel allowed for rounding.
                QVERIFY(piece.at.y() - roman.ascent() >= wordBottom[words[n]] - 0.5);
            }
            QCOMPARE(joined, glosses[n]);
            const double middle = wordMiddle[words[n]];
            // A gloss from 40 to 70 has its middle at 55, so its word's middle may lie between
            // 53.5 and 56.5.
            QVERIFY2(qAbs((left + right) / 2 - middle) <= 1.5,
                qPrintable(glosses[n] + ": " + QString::number((left + right) / 2) + " under "
                    + QString::number(middle)));
        }
        // Exactly one text must remain, the translation. A stray piece or a lost one would show
        // here.
        QCOMPARE(next, svg.texts.size() - 1);
        const SvgText& translation = svg.texts.last();
        QCOMPARE(translation.text, QString::fromUtf8("‘The sense of it all’"));
        // Compares the top of the translation with the bottom of the last gloss, so the two lines
        // may not overlap.
        QVERIFY(translation.at.y() - roman.ascent() > glossBaseline + roman.descent());
        QVERIFY(qAbs(translation.at.x() + roman.horizontalAdvance(translation.text) / 2
                    - categoryMiddle)
            <= 2);
        QVERIFY(translation.at.y() < svg.viewBox.height());
    }

    // The marks are drawn in the SVG as in the window: a triangle's words
    // as one text, an index as a smaller text after its label, a dashed
    // line, an arrow's curve; in either direction.
    void marks_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("roofed");
        // The words count from 1 in clause order: dogs, chase, the, cats. The triangle over 3-4
        // thus covers "the cats".
        QTest::newRow("left to right")
            << QStringLiteral("(S(NP(N(dogs)))(VP(V(chase))(NP(Det(the))(N(cats)))))") << false
            << QStringLiteral("the cats");
        QTest::newRow("right to left")
            << QString::fromUtf8("(S(VP(V(قرأ))(NP(N(الولد)))(NP(N(الكتاب))(Adj(الجديد)))))")
            << true << QString::fromUtf8("الكتاب الجديد");
    }
    void marks()
    {
        QFETCH(QString, tree);
        QFETCH(bool, rtl);
        QFETCH(QString, roofed);
        const ExportFixture f(tree, rtl);
        ExportOptions options;
        // The same tree without marks, kept so that later checks can show what the marks add.
        const QString plainSvg
            = QString::fromUtf8(exportBytes(f.top.get(), f.style, options, nullptr));
        options.marks = MarksLine::fromText(
            QStringLiteral("roof NP 3-4; index NP 2 i; arrow 1 -> NP 2; dashed VP 1-4"))
                            .marks();
        // The verb is the second word here and the first in the other tree, so the noun phrase,
        // the arrow and the verb phrase have other numbers. The order of the four marks is the
        // same in both, which the choice by index at the end needs.
        if (!rtl)
            options.marks = MarksLine::fromText(
                QStringLiteral("roof NP 3-4; index NP 1 i; arrow 2 -> NP 1; dashed VP 2-4"))
                                .marks();
        QCOMPARE(options.marks.size(), 4);
        const QByteArray bytes = exportBytes(f.top.get(), f.style, options, nullptr);
        const ReadSvg svg = readSvg(bytes);
        QStringList texts;
        double indexSize = 0, labelSize = 0;
        for (const SvgText& t : svg.texts) {
            texts << t.text;
            if (t.text == "i")
                indexSize = t.fontSize;
            if (t.text == "NP")
                labelSize = t.fontSize;
        }
        // Right-to-left text comes as a run per word; the words under the
        // triangle lost their categories.
        for (const QString& word : roofed.split(' '))
            QVERIFY2(texts.contains(word) || texts.contains(roofed), qPrintable(texts.join('|')));
        // Each tree has this category once, under the triangle, so its absence shows that the
        // labels there are gone.
        QVERIFY(!texts.contains(rtl ? "Adj" : "Det"));
        QVERIFY(texts.contains("i"));
        // Both sizes start at 0, so the first half also proves that the index was found.
        QVERIFY(indexSize > 0 && indexSize < labelSize);
        // Without this the next check would prove little, as the dashes might belong to the plain
        // drawing.
        QVERIFY(!plainSvg.contains("stroke-dasharray"));
        QVERIFY(QString::fromUtf8(bytes).contains("stroke-dasharray"));
        // The arrow's curve: a path with a cubic segment.
        QVERIFY(QString::fromUtf8(bytes).contains(QRegularExpression(" d=\"M[^\"]*C")));
        // The figure's box holds the arrow below the words.
        options.marks = { options.marks[2] };
        // Marks are indexed from 0, so 2 is the arrow, now the one mark left, and the added height
        // is its alone. Both files are at natural size, which makes their heights comparable; the
        // arrow must add more than 10 units.
        QVERIFY(readSvg(exportBytes(f.top.get(), f.style, options, nullptr)).viewBox.height()
            > readSvg(plainSvg.toUtf8()).viewBox.height() + 10);
    }
};

QTEST_MAIN(TestSvgExport)
#include "tst_svgexport.moc"
