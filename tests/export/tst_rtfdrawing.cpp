/*
 * Exports small hand-laid trees through RtfDrawing and compares the bytes with expected shapes,
 * with fixture files or with shapes read back from the output. Expected bytes come from
 * ExpectedShapes, which fills two block templates and counts names and identifiers as the drawing
 * does; where exact bytes would say too little, shapesIn turns the output back into boxes and
 * rtfProblem checks its grouping and escapes. The trees hold pixels and the RTF holds twentieths
 * of a point, here 20 to a pixel, so a row 16 pixels high becomes 320. A drawing keeps its shapes,
 * counters and canvas size in public fields, which the tests read after build.
 */
#include "LaidTrees.h"

#include "export/RtfDrawing.h"
#include "grammar/NODE.h"
#include "grammar/Trace.h"
#include "marks/Marks.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

#include <cctype>
#include <memory>

namespace {

// Expected shapes are written in the block notation of the format's own
// description: a line ending in ␍␊ carries CR LF, one ending in ␊ a lone LF,
// and the source's line breaks carry nothing. «name» marks an inserted value.
QByteArray fromBlock(const char* block, const QMap<QString, QString>& values)
{
    // Line ends are settled before values go in, so an inserted value cannot alter how a template
    // line ends. A line closing with ␍␊ followed by a line holding only ␊ comes out as CR LF LF,
    // the break between property runs.
    QString out;
    const QStringList lines = QString::fromUtf8(block).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // The pair has to be tested first: such a line also ends in ␊, and the second branch would
        // leave the ␍ symbol in the output. Each symbol is one QChar, hence chopped(2) and
        // chopped(1).
        if (line.endsWith(QStringLiteral("␍␊")))
            out += line.chopped(2) + QStringLiteral("\r\n");
        else if (line.endsWith(QStringLiteral("␊")))
            out += line.chopped(1) + QStringLiteral("\n");
        else
            out += line;
    }
    // Every occurrence of a marker is replaced, which the templates rely on: «id» stands in both
    // shplid and hspNext, and «size» in both \afs and \fs. A misspelt key raises no error; its
    // marker stays in the expected bytes and the comparison fails.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out.replace(QStringLiteral("«") + it.key() + QStringLiteral("»"), it.value());
    return out.toUtf8();
}

// Ends at its last brace with no line ending, while the line template closes with CR LF. A shape
// after a text box therefore follows on the same line, and one after a line starts a new one.
const char* const textBoxBlock
    = R"({\shp{\*\shpinst\shplid«id»{\sp{\sn relLeft}{\sv «left»}}{\sp{\sn relTop}{\sv «top»}}{\sp{\sn relRight}{\sv «right»}}{\sp{\sn relBottom}{\sv «bottom»}}{\sp{\sn fRelFlipH}{\sv 0}}␍␊
␊
{\sp{\sn fRelFlipV}{\sv 0}}{\sp{\sn shapeType}{\sv 1}}{\sp{\sn fLockRotation}{\sv 0}}{\sp{\sn fLockAspectRatio}{\sv 0}}{\sp{\sn fLockPosition}{\sv 0}}{\sp{\sn fLockAgainstSelect}{\sv 0}}{\sp{\sn fLockVerticies}{\sv 0}}␍␊
␊
{\sp{\sn fLockText}{\sv 0}}{\sp{\sn fLockAdjustHandles}{\sv 0}}{\sp{\sn fLockAgainstGrouping}{\sv 0}}{\sp{\sn lTxid}{\sv 720896}}{\sp{\sn dxTextLeft}{\sv 0}}{\sp{\sn dyTextTop}{\sv 0}}␍␊
␊
{\sp{\sn dxTextRight}{\sv 0}}{\sp{\sn dyTextBottom}{\sv 0}}{\sp{\sn WrapText}{\sv 2}}{\sp{\sn hspNext}{\sv «id»}}{\sp{\sn fRotateText}{\sv 0}}{\sp{\sn fFitShapeToText}{\sv 1}}{\sp{\sn fFilled}{\sv 0}}{\sp{\sn fArrowheadsOK}{\sv 0}}{\sp{\sn fLine}{\sv 0}}␍␊
␊
{\sp{\sn fLockShapeType}{\sv 0}}{\sp{\sn wzName}{\sv Rectangle «number»}}{\sp{\sn dhgt}{\sv 251659264}}{\sp{\sn fLayoutInCell}{\sv 1}}{\sp{\sn fHidden}{\sv 0}}{\sp{\sn fLayoutInCell}{\sv 1}}{\shptxt \ltrpar \pard\plain \ltrpar␍␊
␊
«align» \li0\ri0\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0\pararsid11291879 \rtlch\fcs1 \af0\afs«size»\alang1025 \ltrch\fcs0 \fs«size»\lang1033\langfe1033\loch\af1\hich\af1\dbch\af13\cgrid\langnp1033\langfenp1033 {\rtlch\fcs1 \af0 ␍␊
␊
\ltrch\fcs0 \cf«colour entry»\insrsid4528624 \hich\af1\dbch\af13\loch\f«font entry» «label»}{\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid4528624 ␍␊
␊
\par }}}})";

// A flipped line carries its flip in fRelFlipV: Writer ignores fRelFlipH on
// a line inside a group, and the vertical flip draws the same diagonal.
const char* const lineBlock
    = R"({\shp{\*\shpinst\shplid«id»{\sp{\sn relLeft}{\sv «left»}}{\sp{\sn relTop}{\sv «top»}}{\sp{\sn relRight}{\sv «right»}}{\sp{\sn relBottom}{\sv «bottom»}}{\sp{\sn fRelFlipH}{\sv 0}}␍␊
␊
{\sp{\sn fRelFlipV}{\sv «flip»}}{\sp{\sn shapeType}{\sv 20}}{\sp{\sn fLockRotation}{\sv 0}}{\sp{\sn fLockAspectRatio}{\sv 0}}{\sp{\sn fLockPosition}{\sv 0}}{\sp{\sn fLockAgainstSelect}{\sv 0}}{\sp{\sn fLockVerticies}{\sv 0}}␍␊
␊
{\sp{\sn fLockAdjustHandles}{\sv 0}}{\sp{\sn fLockAgainstGrouping}{\sv 0}}{\sp{\sn fFillOK}{\sv 0}}{\sp{\sn fFilled}{\sv 0}}{\sp{\sn fNoFillHitTest}{\sv 0}}{\sp{\sn lineWidth}{\sv 10160}}{\sp{\sn fArrowheadsOK}{\sv 1}}{\sp{\sn fLine}{\sv 1}}␍␊
␊
{\sp{\sn cxstyle}{\sv 0}}{\sp{\sn fLockShapeType}{\sv 1}}{\sp{\sn lineColor}{\sv «line colour»}}{\sp{\sn wzName}{\sv Line «number»}}{\sp{\sn dhgt}{\sv 251659264}}{\sp{\sn fLayoutInCell}{\sv 1}}{\sp{\sn fHidden}{\sv 0}}{\sp{\sn fLayoutInCell}{\sv 1}}}}␍␊
)";

// Builds the expected shapes in order; names and identifiers rise by one
// from shape to shape, starting at Rectangle 5 / 1028.
class ExpectedShapes {
public:
    // Terminal labels expect 36 half-points, colour entry 3 and font 2; other labels 30, entry 2
    // and font 1. The label goes in as it stands, so a caller may pass RTF such as \strike saw,
    // but must escape special characters itself.
    ExpectedShapes& box(int l, int t, int r, int b, const QString& label, bool terminal)
    {
        // Counts before filling the template, so the first shape gets 5 and 1028. Boxes and lines
        // share both counters, which makes the order of the chained calls part of the expectation.
        next();
        bytes += fromBlock(textBoxBlock,
            { { QStringLiteral("id"), QString::number(id) },
                { QStringLiteral("left"), QString::number(l) },
                { QStringLiteral("top"), QString::number(t) },
                { QStringLiteral("right"), QString::number(r) },
                { QStringLiteral("bottom"), QString::number(b) },
                { QStringLiteral("number"), QString::number(number) },
                { QStringLiteral("size"), terminal ? QStringLiteral("36") : QStringLiteral("30") },
                { QStringLiteral("colour entry"),
                    terminal ? QStringLiteral("3") : QStringLiteral("2") },
                { QStringLiteral("font entry"),
                    terminal ? QStringLiteral("2") : QStringLiteral("1") },
                { QStringLiteral("label"), label },
                { QStringLiteral("align"), QStringLiteral("\\ql") } });
        return *this;
    }
    // A box of marks: its content as RTF, its size in half-points.
    ExpectedShapes& markBox(int l, int t, int r, int b, const QString& content, bool terminal,
        int size, const QString& align = QStringLiteral("\\ql"))
    {
        next();
        bytes += fromBlock(textBoxBlock,
            { { QStringLiteral("id"), QString::number(id) },
                { QStringLiteral("left"), QString::number(l) },
                { QStringLiteral("top"), QString::number(t) },
                { QStringLiteral("right"), QString::number(r) },
                { QStringLiteral("bottom"), QString::number(b) },
                { QStringLiteral("number"), QString::number(number) },
                { QStringLiteral("size"), QString::number(size) },
                { QStringLiteral("colour entry"),
                    terminal ? QStringLiteral("3") : QStringLiteral("2") },
                { QStringLiteral("font entry"),
                    terminal ? QStringLiteral("2") : QStringLiteral("1") },
                { QStringLiteral("label"), content }, { QStringLiteral("align"), align } });
        return *this;
    }
    // Takes the box already in order, left not above right; the direction of the diagonal is told
    // by flip alone. The colour is the packed number red + 256 * green + 65536 * blue, so the
    // default 0 is black.
    ExpectedShapes& line(int l, int t, int r, int b, int flip, int colour = 0)
    {
        next();
        bytes += fromBlock(lineBlock,
            { { QStringLiteral("id"), QString::number(id) },
                { QStringLiteral("left"), QString::number(l) },
                { QStringLiteral("top"), QString::number(t) },
                { QStringLiteral("right"), QString::number(r) },
                { QStringLiteral("bottom"), QString::number(b) },
                { QStringLiteral("flip"), QString::number(flip) },
                { QStringLiteral("line colour"), QString::number(colour) },
                { QStringLiteral("number"), QString::number(number) } });
        return *this;
    }
    // All shapes so far, joined without separators. Tests read it at the end of a chain of calls.
    QByteArray bytes;

private:
    void next()
    {
        ++number;
        ++id;
    }
    // Both counters start one below the first value used, because next() raises them before a
    // shape is written. After the 13 shapes of the dogs-bark tree they stand at 17 and 1040, the
    // values shapeExample expects of the drawing.
    int number = 4;
    int id = 1027;
};

// (NP(Det(the))(N(café))) laid out with spacer 10: Det, the, N, café measure
// 20, 20, 9 and 30 pixels.
std::unique_ptr<NODE> theCafe()
{
    // The numbers given to laid are the label's width, the subtree's width and its left edge, in
    // pixels. NP's label of 18 in a subtree of 60 starts at 30 - 9 = 21, which is the 420 in the
    // trace. N shows the integer halves: 30 + 15 - 4 = 41, written as 820.
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    // The root has an empty label and gets no shape: the first level drawn, at height 0, is its
    // child's.
    laid(top.get(), 0, 60, 0);
    NODE* np = laid(NODE::addTo(top.get(), 1, QStringLiteral("NP")), 18, 60, 0);
    NODE* det = laid(NODE::addTo(np, 2, QStringLiteral("Det")), 20, 20, 0);
    laid(NODE::addTo(det, 3, QStringLiteral("the")), 20, 20, 0);
    NODE* n = laid(NODE::addTo(np, 2, QStringLiteral("N")), 9, 30, 30);
    laid(NODE::addTo(n, 3, QStringLiteral("café")), 30, 30, 30);
    return top;
}

// (S(NP(Det(the))(N(cat)))(VP(V(saw))(NP(t)))) laid out 100 pixels wide.
std::unique_ptr<NODE> catSawTrace()
{
    // Two nodes are labelled NP, so a mark has to name the words under the one it means: NP 1-2 is
    // the phrase over the and cat, NP 4 the one over t.
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    laid(top.get(), 0, 100, 0);
    NODE* s = laid(NODE::addTo(top.get(), 1, QStringLiteral("S")), 8, 100, 0);
    NODE* np = laid(NODE::addTo(s, 2, QStringLiteral("NP")), 18, 50, 0);
    NODE* det = laid(NODE::addTo(np, 3, QStringLiteral("Det")), 20, 20, 0);
    laid(NODE::addTo(det, 4, QStringLiteral("the")), 20, 20, 0);
    NODE* n = laid(NODE::addTo(np, 3, QStringLiteral("N")), 9, 20, 30);
    laid(NODE::addTo(n, 4, QStringLiteral("cat")), 20, 20, 30);
    NODE* vp = laid(NODE::addTo(s, 2, QStringLiteral("VP")), 17, 40, 60);
    NODE* v = laid(NODE::addTo(vp, 3, QStringLiteral("V")), 8, 15, 60);
    laid(NODE::addTo(v, 4, QStringLiteral("saw")), 15, 15, 60);
    // Starts at 80: V's subtree takes 60 to 75, and five pixels are left between it and this one.
    NODE* trace = laid(NODE::addTo(vp, 3, QStringLiteral("NP")), 14, 20, 80);
    laid(NODE::addTo(trace, 4, QStringLiteral("t")), 5, 20, 80);
    return top;
}

// Every mark once: the phrase under a triangle, indexed, an italic word in
// it; a struck word; the trace indexed, its line dashed, its arrow to the
// phrase.
QVector<Mark> everyMark()
{
    // Words are counted from 1 in reading order: 2 is cat, 3 is saw and 4 is the trace t. A number
    // alone points at the word itself, and a label with numbers at the node over those words.
    return MarksLine::fromText(QStringLiteral("roof NP 1-2; index NP 1-2 i; index 4 i; "
                                              "arrow 4 -> NP 1-2; italic 2; strike 3; dashed NP 4"))
        .marks();
}

// A shape as its box and kind say: a line's two ends, or a box.
struct ShapeRead {
    // Stays -1 when no shapeType was read, so a missing or empty entry matches neither a box (1)
    // nor a line (20).
    int type = -1;
    // Holds the four edges exactly as written. QRect counts its right and bottom edges as inside,
    // so width() and height() are one more than the difference of the edges; compare edges
    // instead.
    QRect box;
    bool flipped = false;
    // The start is the left end in both cases. Without a flip the line falls from top left to
    // bottom right; with one it rises from bottom left to top right.
    QPoint lineStart() const { return flipped ? box.bottomLeft() : box.topLeft(); }
    QPoint lineEnd() const { return flipped ? box.topRight() : box.bottomRight(); }
};

// Cuts the bytes at each shape's opening and reads the properties of each piece by name. Shapes
// come back in the order written, which the marks and gloss tests depend on.
QVector<ShapeRead> shapesIn(const QByteArray& rtf)
{
    QVector<ShapeRead> shapes;
    // Matches whole numbers only, so properties with text values, such as the name Rectangle 5,
    // are passed over.
    const QRegularExpression property(QStringLiteral(R"(\{\\sp\{\\sn (\w+)\}\{\\sv (-?\d+)\}\})"));
    // The brace after \shp matters: without it the search would also stop at {\shptxt inside a
    // text box and split one shape in two.
    const QByteArray start("{\\shp{");
    for (int at = rtf.indexOf(start); at >= 0;) {
        const int next = rtf.indexOf(start, at + 1);
        // The last shape has no successor, and mid with -1 takes everything to the end. Setting at
        // to next then ends the loop, since it is negative.
        const QByteArray part = rtf.mid(at, next < 0 ? -1 : next - at);
        at = next;
        shapes.append(ShapeRead());
        ShapeRead& shape = shapes.last();
        auto it = property.globalMatch(QString::fromLatin1(part));
        while (it.hasNext()) {
            const auto m = it.next();
            const int value = m.captured(2).toInt();
            const QString name = m.captured(1);
            if (name == QLatin1String("relLeft"))
                shape.box.setLeft(value);
            else if (name == QLatin1String("relTop"))
                shape.box.setTop(value);
            else if (name == QLatin1String("relRight"))
                shape.box.setRight(value);
            else if (name == QLatin1String("relBottom"))
                shape.box.setBottom(value);
            else if (name == QLatin1String("shapeType"))
                shape.type = value;
            else if (name == QLatin1String("fRelFlipV"))
                shape.flipped = value == 1;
        }
    }
    return shapes;
}

// H is the height of a row in pixels: boxes are 16 * 20 = 320 high, and levels lie two rows, 640,
// apart with the connecting line between them. Fields not set here keep the defaults of RtfStyle,
// so a change of those can alter the expected bytes.
RtfStyle exampleStyle(bool rtl = false)
{
    RtfStyle style;
    style.rtl = rtl;
    style.languageFontFamily = QStringLiteral("Doulos SIL");
    style.otherNodeColor = QColor(0, 0, 192);
    style.terminalNodeColor = QColor(192, 0, 0);
    style.lineColor = QColor(0, 0, 0);
    style.H = 16;
    return style;
}

// Gives an empty array when the file cannot be opened, so callers check for that before comparing.
// The file is not opened in text mode, which would change the CR LF pairs that are part of the
// expected bytes.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/tests/export/fixtures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Empty when the document is one balanced group of plain ASCII using only
// well-formed control words and control symbols; else what is wrong.
QString rtfProblem(const QByteArray& doc)
{
    // The number of groups open at byte i. It may return to 0 only at the last byte, since
    // whatever follows is reported as a second group, a closing brace too many or stray text.
    int depth = 0;
    for (int i = 0; i < doc.size(); ++i) {
        const char c = doc.at(i);
        // Tested before the byte's role is looked at, so a raw byte is caught inside a control
        // word as well as in text. The cast is needed where char is signed, as 0xC3 would
        // otherwise be negative.
        if (uchar(c) > 127)
            return QStringLiteral("byte above 127 at %1").arg(i);
        if (c == '{') {
            if (depth == 0 && i != 0)
                return QStringLiteral("second outer group at %1").arg(i);
            ++depth;
        } else if (c == '}') {
            if (--depth < 0)
                return QStringLiteral("unbalanced closing brace at %1").arg(i);
        } else if (c == '\\') {
            // Steps onto the character after the backslash, so an escaped brace is consumed here
            // and does not change the depth.
            if (++i >= doc.size())
                return QStringLiteral("backslash at the end");
            const char s = doc.at(i);
            if (std::isalpha(uchar(s))) {
                while (i + 1 < doc.size() && std::isalpha(uchar(doc.at(i + 1))))
                    ++i;
                if (i + 1 < doc.size() && doc.at(i + 1) == '-')
                    ++i;
                while (i + 1 < doc.size() && std::isdigit(uchar(doc.at(i + 1))))
                    ++i;
            } else if (s == '\'') {
                // Here i is on the quote, so both digits must lie within the document before they
                // are read. For \'0a the step of 2 ends on the a.
                if (i + 2 >= doc.size() || !std::isxdigit(uchar(doc.at(i + 1)))
                    || !std::isxdigit(uchar(doc.at(i + 2))))
                    return QStringLiteral("bad hex escape at %1").arg(i);
                i += 2;
            } else if (!QByteArray("\\{}*~-_:|\r\n").contains(s)) {
                return QStringLiteral("unknown control symbol at %1").arg(i);
            }
        } else if (depth == 0) {
            return QStringLiteral("text outside the document at %1").arg(i);
        }
    }
    // An empty document also gives an empty string, so this says nothing about whether anything
    // was written.
    return depth == 0 ? QString() : QStringLiteral("%1 groups left open").arg(depth);
}

} // namespace

// Qt Test pairs a slot with the _data slot of the same name and runs it once for each row; the
// order of the declarations between them does not matter. Each test makes its own drawing and
// tree, so they share no state.
class TestRtfDrawing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shapeExample_data();
    void shapeExample();
    void wholeDocument_data();
    void wholeDocument();
    void topNodeOnly_data();
    void topNodeOnly();
    void textToRTF_data();
    void textToRTF();
    void lineFlip_data();
    void lineFlip();
    void coloursFollowStyle_data();
    void coloursFollowStyle();
    void fontNames_data();
    void fontNames();
    void wellFormed_data();
    void wellFormed();
    void checkerRejects_data();
    void marks_data();
    void marks();
    void unplacedMarksChangeNothing();
    void checkerRejects();
    void glossesUnderTheirWords_data();
    void glossesUnderTheirWords();
};

// A node's box comes first, then its children's subtrees, and the line from its parent after all
// of these. So the line from S to NP, 680 to 300, stands after dogs and not beside NP. It runs
// from the foot of one label, 320, to the top of the next, 640.
void TestRtfDrawing::shapeExample_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("left to right") << false
                                   << ExpectedShapes()
                                          .box(600, 0, 760, 320, QStringLiteral("S"), false)
                                          .box(120, 640, 480, 960, QStringLiteral("NP"), false)
                                          .box(220, 1280, 400, 1600, QStringLiteral("N"), false)
                                          .box(0, 1920, 600, 2240, QStringLiteral("dogs"), true)
                                          .line(300, 1600, 300, 1920, 0)
                                          .line(300, 960, 300, 1280, 0)
                                          .line(300, 320, 680, 640, 1)
                                          .box(920, 640, 1260, 960, QStringLiteral("VP"), false)
                                          .box(1000, 1280, 1160, 1600, QStringLiteral("V"), false)
                                          .box(800, 1920, 1360, 2240, QStringLiteral("bark"), true)
                                          .line(1080, 1600, 1080, 1920, 0)
                                          .line(1080, 960, 1080, 1280, 0)
                                          .line(680, 320, 1080, 640, 0)
                                          .bytes;
    // What is mirrored is the middle of each node, not its label's edges: N's middle goes from 300
    // to 1360 - 300 = 1060. The label, nine pixels wide, starts four pixels left of the middle
    // either way, at 220 and at 980. The shapes keep their reading order, dogs before bark, and
    // slanting lines exchange their flips.
    QTest::newRow("right to left") << true
                                   << ExpectedShapes()
                                          .box(600, 0, 760, 320, QStringLiteral("S"), false)
                                          .box(880, 640, 1240, 960, QStringLiteral("NP"), false)
                                          .box(980, 1280, 1160, 1600, QStringLiteral("N"), false)
                                          .box(760, 1920, 1360, 2240, QStringLiteral("dogs"), true)
                                          .line(1060, 1600, 1060, 1920, 0)
                                          .line(1060, 960, 1060, 1280, 0)
                                          .line(680, 320, 1060, 640, 0)
                                          .box(120, 640, 460, 960, QStringLiteral("VP"), false)
                                          .box(200, 1280, 360, 1600, QStringLiteral("V"), false)
                                          .box(0, 1920, 560, 2240, QStringLiteral("bark"), true)
                                          .line(280, 1600, 280, 1920, 0)
                                          .line(280, 960, 280, 1280, 0)
                                          .line(280, 320, 680, 640, 1)
                                          .bytes;
}

void TestRtfDrawing::shapeExample()
{
    QFETCH(bool, rtl);
    QFETCH(QByteArray, expected);
    const auto top = dogsBark();
    RtfDrawing drawing;
    // The capture has to exist before build runs, or the trace it writes would not be collected.
    trace::Capture capture;
    const QByteArray doc = drawing.build(top.get(), exampleStyle(rtl));

    // The field rtf holds the shapes alone, while build returns the document around them; the next
    // check ties the two together.
    QCOMPARE(drawing.rtf, expected);
    QVERIFY(doc.contains(expected));
    QCOMPARE(drawing.shapeWidth, 1360);
    // For a tree without glosses or arrows the height is the top of the lowest row, 1920, and not
    // the foot of its boxes, 2240.
    QCOMPARE(drawing.shapeHeight, 1920);
    // The counters rest on the last shape written: seven boxes and six lines take the name from 4
    // to 17 and the identifier from 1027 to 1040.
    QCOMPARE(drawing.shapeNbr, 17);
    QCOMPARE(drawing.shapeID, 1040);
    QVERIFY(capture.text().endsWith(QStringLiteral("RTF object width=1360 height=1920\n")));
}

void TestRtfDrawing::wholeDocument_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<QString>("trace");

    // The width in the trace is the subtree's and the position is the label's. NP therefore stands
    // at 420 with a width of 1200, although its label is only 360 wide.
    QTest::newRow("left to right") << false << QStringLiteral("np_det_cafe.rtf")
                                   << QStringLiteral("\nDrawing tree as RTF object\n"
                                                     "add node NP at 420,0 width 1200 level 1\n"
                                                     "add node Det at 0,640 width 400 level 2\n"
                                                     "add node the at 0,1280 width 400 level 3\n"
                                                     "add node N at 820,640 width 600 level 2\n"
                                                     "add node café at 600,1280 width 600 level 3\n"
                                                     "RTF object width=1200 height=1280\n");
    QTest::newRow("right to left") << true << QStringLiteral("np_det_cafe_rtl.rtf")
                                   << QStringLiteral("\nDrawing tree as RTF object\n"
                                                     "add node NP at 420,0 width 1200 level 1\n"
                                                     "add node Det at 800,640 width 400 level 2\n"
                                                     "add node the at 800,1280 width 400 level 3\n"
                                                     "add node N at 220,640 width 600 level 2\n"
                                                     "add node café at 0,1280 width 600 level 3\n"
                                                     "RTF object width=1200 height=1280\n");
}

void TestRtfDrawing::wholeDocument()
{
    QFETCH(bool, rtl);
    QFETCH(QString, fixtureName);
    QFETCH(QString, trace);
    const QByteArray expected = fixture(fixtureName);
    // Tells a missing fixture apart from a real difference in the bytes.
    QVERIFY(!expected.isEmpty());
    const auto top = theCafe();
    RtfStyle style = exampleStyle(rtl);
    // Black would be written as 0 whichever way the channels are packed. This colour gives 10 + 20
    // * 256 + 30 * 65536 = 1971210, which changes if red and blue are exchanged.
    style.lineColor = QColor(10, 20, 30);
    RtfDrawing drawing;
    trace::Capture capture;

    const QByteArray doc = drawing.build(top.get(), style);

    QCOMPARE(doc, expected);
    QCOMPARE(capture.text(), trace);
}

// Both rows are held to one fixture: a root without children and a null tree have to give the same
// complete document with no shapes in it.
void TestRtfDrawing::topNodeOnly_data()
{
    QTest::addColumn<bool>("withTopNode");
    QTest::newRow("top node alone") << true;
    QTest::newRow("no tree at all") << false;
}

void TestRtfDrawing::topNodeOnly()
{
    QFETCH(bool, withTopNode);
    const QByteArray expected = fixture(QStringLiteral("top_node_only.rtf"));
    QVERIFY(!expected.isEmpty());
    NODE top(0, nullptr, QString());
    RtfDrawing drawing;
    trace::Capture capture;

    const QByteArray doc = drawing.build(withTopNode ? &top : nullptr, exampleStyle());

    QCOMPARE(doc, expected);
    // Only the frame of the document is written. The trace still has its first and last line, with
    // a size of 0 by 0 and no node between them.
    QVERIFY(drawing.rtf.isEmpty());
    QCOMPARE(capture.text(),
        QStringLiteral("\nDrawing tree as RTF object\nRTF object width=0 height=0\n"));
}

void TestRtfDrawing::textToRTF_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QByteArray>("written");

    // A label of plain ASCII comes out the same in both directions, without a group of its own;
    // only backslash and braces gain a backslash. The direction matters from the first character
    // beyond ASCII on, as the later rows show.
    for (const bool rtl : { false, true }) {
        const char* const direction = rtl ? "right to left" : "left to right";
        QTest::addRow("ascii unchanged, %s", direction)
            << rtl << QStringLiteral("N[pl] x") << true << QByteArray("N[pl] x");
        QTest::addRow("empty, %s", direction) << rtl << QString() << false << QByteArray();
        QTest::addRow("backslash and braces escaped, %s", direction)
            << rtl << QStringLiteral("a\\b{c}") << true << QByteArray(R"(a\\b\{c\})");
    }

    // Left to right: the same escapes, no right-to-left run and no marks.
    QTest::newRow("leaf n e-acute, left to right")
        << false << QStringLiteral("né") << true
        << QByteArray(R"({\uc0\ltrch\fs36\cf3\f2\u110\u233})");
    QTest::newRow("other node cafe names font 0, left to right")
        << false << QStringLiteral("café") << false
        << QByteArray(R"({\uc0\ltrch\fs30\cf2\f0\u99\u97\u102\u233})");
    // U+20000 splits into the surrogates 0xD840 and 0xDC00, 55360 and 56320. Less 65536 each, they
    // are written as -10176 and -9216.
    QTest::newRow("beyond U+FFFF as signed surrogates, left to right")
        << false << QString::fromUcs4(U"a\U00020000") << true
        << QByteArray(R"({\uc0\ltrch\fs36\cf3\f2\u97\u-10176\u-9216})");

    // Right to left: a right-to-left run between two marks, as before.
    QTest::newRow("leaf n e-acute, right to left")
        << true << QStringLiteral("né") << true
        << QByteArray(R"({\uc0\rtlch\f643\fs36\cf3\f2\lang1025\u8207\u110\u233\u8207})");
    // 8207 is U+200F, the right-to-left mark, written before and after the text.
    QTest::newRow("other node names font 0, right to left")
        << true << QStringLiteral("é") << false
        << QByteArray(R"({\uc0\rtlch\f643\fs30\cf2\f0\lang1025\u8207\u233\u8207})");
    // In the numeric form braces are 123 and 125 and need no backslash, since no brace character
    // reaches the output.
    QTest::newRow("braces with non-ascii are plain escapes, right to left")
        << true << QStringLiteral("{é}") << true
        << QByteArray(R"({\uc0\rtlch\f643\fs36\cf3\f2\lang1025\u8207\u123\u233\u125\u8207})");
    // 0xFEFB is written as 65275, not as a negative number; in these rows only surrogates take the
    // signed form.
    QTest::newRow("basic plane above 32767 stays positive, right to left")
        << true << QString(QChar(0xFEFB)) << true
        << QByteArray(R"({\uc0\rtlch\f643\fs36\cf3\f2\lang1025\u8207\u65275\u8207})");
    QTest::newRow("beyond U+FFFF as signed surrogates, right to left")
        << true << QString::fromUcs4(U"a\U00020000") << true
        << QByteArray(R"({\uc0\rtlch\f643\fs36\cf3\f2\lang1025\u8207\u97\u-10176\u-9216\u8207})");
}

void TestRtfDrawing::textToRTF()
{
    QFETCH(bool, rtl);
    QFETCH(QString, label);
    QFETCH(bool, terminal);
    QFETCH(QByteArray, written);
    // The style comes from the constructor here, because textToRTF is called without build.
    const RtfDrawing drawing(exampleStyle(rtl));
    QCOMPARE(drawing.textToRTF(label, terminal), written);
}

void TestRtfDrawing::lineFlip_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("to the right") << 300 << 680
                                  << ExpectedShapes().line(300, 320, 680, 640, 0).bytes;
    QTest::newRow("vertical") << 300 << 300 << ExpectedShapes().line(300, 320, 300, 640, 0).bytes;
    // The ends are exchanged so that the left edge stays the smaller. A line from (680, 320) to
    // (300, 640) and one from (300, 640) to (680, 320) are the same segment, which is what the box
    // 300 to 680 with a flip describes.
    QTest::newRow("to the left, exchanged")
        << 680 << 300 << ExpectedShapes().line(300, 320, 680, 640, 1).bytes;
}

void TestRtfDrawing::lineFlip()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QByteArray, expected);
    RtfDrawing drawing(exampleStyle());

    const QByteArray line = drawing.rtfLine(left, 320, right, 640);

    QCOMPARE(line, expected);
    // Checks the flip in the raw bytes, apart from the template: the horizontal one stays 0 in
    // every row, and the vertical one is 1 only when the line runs to the left.
    QVERIFY(line.contains("{\\sp{\\sn fRelFlipH}{\\sv 0}}\r\n\n{\\sp{\\sn fRelFlipV}{\\sv "
        + QByteArray(left > right ? "1" : "0") + "}}"));
    // rtfLine moves the counters itself, so a drawing on which build was not called also starts at
    // 5 and 1028.
    QCOMPARE(drawing.shapeNbr, 5);
    QCOMPARE(drawing.shapeID, 1028);
}

// The table has an empty first entry, a black that does not depend on the style, then the other
// nodes' colour and the words'; these last two are the entries 2 and 3 that the labels name. The
// line colour is not in the table but goes into each line as a number with red lowest: pure red is
// 255, pure blue 255 * 65536 = 16711680.
void TestRtfDrawing::coloursFollowStyle_data()
{
    QTest::addColumn<QColor>("other");
    QTest::addColumn<QColor>("terminal");
    QTest::addColumn<QColor>("line");
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("lineNumber");

    QTest::newRow("black lines")
        << QColor(1, 2, 3) << QColor(4, 5, 6) << QColor(Qt::black)
        << QByteArray(R"({\colortbl;\red0\green0\blue0;\red1\green2\blue3;\red4\green5\blue6;})")
        << 0;
    QTest::newRow("pure red lines")
        << QColor(255, 255, 255) << QColor(0, 128, 0) << QColor(Qt::red)
        << QByteArray(
               R"({\colortbl;\red0\green0\blue0;\red255\green255\blue255;\red0\green128\blue0;})")
        << 255;
    QTest::newRow("pure blue lines")
        << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(Qt::blue)
        << QByteArray(R"({\colortbl;\red0\green0\blue0;\red0\green0\blue0;\red0\green0\blue0;})")
        << 16711680;
    QTest::newRow("mixed line colour")
        << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(10, 20, 30)
        << QByteArray(R"({\colortbl;\red0\green0\blue0;\red0\green0\blue0;\red0\green0\blue0;})")
        << 30 * 65536 + 20 * 256 + 10;
}

void TestRtfDrawing::coloursFollowStyle()
{
    QFETCH(QColor, other);
    QFETCH(QColor, terminal);
    QFETCH(QColor, line);
    QFETCH(QByteArray, table);
    QFETCH(int, lineNumber);
    const auto top = dogsBark();
    trace::Capture capture;
    // One object exported twice: the second export must not inherit the first.
    RtfDrawing drawing;
    drawing.build(top.get(), exampleStyle());
    RtfStyle style = exampleStyle();
    style.otherNodeColor = other;
    style.terminalNodeColor = terminal;
    style.lineColor = line;

    const QByteArray doc = drawing.build(top.get(), style);

    QVERIFY(doc.contains("\n" + table + "\n"));
    const QByteArray lineColour
        = "{\\sp{\\sn lineColor}{\\sv " + QByteArray::number(lineNumber) + "}}";
    // The tree has six lines. Counting the property with and without its value shows that all six
    // have the new colour and none is left from the first export.
    QCOMPARE(doc.count(lineColour), 6);
    QCOMPARE(doc.count("{\\sp{\\sn lineColor}"), 6);
    // Names and identifiers start again with each build. Had the counters run on, the identifier
    // would end at 1053 and not at 1040.
    QVERIFY(doc.contains("{\\sv Rectangle 5}}"));
    QCOMPARE(drawing.shapeID, 1040);
}

void TestRtfDrawing::fontNames_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("plain") << QStringLiteral("Doulos SIL") << QByteArray("Doulos SIL");
    QTest::newRow("backslash and braces")
        << QStringLiteral("A{b}\\c") << QByteArray(R"(A\{b\}\\c)");
    QTest::newRow("non-ascii with fallback")
        << QStringLiteral("Fönt") << QByteArray(R"(F\u246?nt)");
    QTest::newRow("beyond U+FFFF")
        << QString::fromUcs4(U"\U0001D400") << QByteArray(R"(\u-10187?\u-9216?)");
}

void TestRtfDrawing::fontNames()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, written);
    RtfStyle style = exampleStyle();
    style.otherFontFamily = family;
    style.languageFontFamily = family;
    RtfDrawing drawing;
    trace::Capture capture;

    // No tree is needed, as the font table is written for an empty drawing too.
    const QByteArray doc = drawing.build(nullptr, style);

    // One family name fills two entries of the table, and the second goes on with a fallback
    // group. An unescaped brace in the name would therefore break the table in two places.
    QVERIFY(doc.contains("{\\*\\panose 020b0604020202020204}" + written + ";}\n"));
    QVERIFY(doc.contains("{\\*\\panose 01000506020000020003}" + written + "{\\*\\falt Arial};}\n"));
}

void TestRtfDrawing::wellFormed_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("family");

    QTest::newRow("closing brace") << QStringLiteral("}") << QStringLiteral("Doulos SIL");
    QTest::newRow("opening brace") << QStringLiteral("{N") << QStringLiteral("Doulos SIL");
    QTest::newRow("backslash word") << QStringLiteral("\\par x\\") << QStringLiteral("Doulos SIL");
    QTest::newRow("beyond U+FFFF")
        << QString::fromUcs4(U"\U0001F600}") << QStringLiteral("Doulos SIL");
    // Written raw, this name would close its own entry and the font table and then open a second
    // document.
    QTest::newRow("hostile font") << QStringLiteral("N") << QStringLiteral("X};}{\\rtf1 é");
}

void TestRtfDrawing::wellFormed()
{
    QFETCH(QString, label);
    QFETCH(QString, family);
    auto top = std::make_unique<NODE>(0, nullptr, QString());
    laid(top.get(), 0, 40, 0);
    // The same label is used for a phrase and for a word, so it passes through the output for both
    // kinds of node. The subtrees overlap, which does no harm as only the form of the document is
    // checked.
    NODE* phrase = laid(NODE::addTo(top.get(), 1, label), 10, 40, 0);
    laid(NODE::addTo(phrase, 2, label), 40, 40, 0);
    laid(NODE::addTo(phrase, 2, QStringLiteral("b")), 5, 40, 0);
    RtfStyle style = exampleStyle();
    style.languageFontFamily = family;
    style.otherFontFamily = family;
    RtfDrawing drawing;
    trace::Capture capture;

    const QByteArray doc = drawing.build(top.get(), style);

    QCOMPARE(rtfProblem(doc), QString());
}

// Each row has one defect and ends in a different return of rtfProblem, apart from the bad hex
// escape and the two cases of text or a backslash out of place. Without these rows a checker that
// accepted everything would let wellFormed pass.
void TestRtfDrawing::checkerRejects_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::newRow("open group") << QByteArray("{\\rtf1 {x}");
    QTest::newRow("extra closing") << QByteArray("{\\rtf1 x}}");
    QTest::newRow("second group") << QByteArray("{\\rtf1 x}{y}");
    QTest::newRow("bad symbol") << QByteArray("{\\rtf1 \\#}");
    QTest::newRow("utf-8 byte") << QByteArray("{\\rtf1 caf\xc3\xa9}");
}

void TestRtfDrawing::checkerRejects()
{
    QFETCH(QByteArray, doc);
    QVERIFY(!rtfProblem(doc).isEmpty());
}

void TestRtfDrawing::marks_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QByteArray>("expected");
    // The arrow leaves from the middle of the trace word's foot and ends at the middle of the
    // phrase's foot. Left to right that is x = 1800 under t and x = 500 under NP, whose row ends
    // at 960.
    QTest::addColumn<QPoint>("tail");
    QTest::addColumn<QPoint>("head");

    // The index is two thirds of its label's size (20 and 24 half-points),
    // hanging from the label's middle; the triangle's base spans its words,
    // written together a row below; a dashed line is three dashes. The arrow
    // follows the tree's shapes.
    QTest::newRow("left to right")
        << false
        << ExpectedShapes()
               .box(920, 0, 1080, 320, QStringLiteral("S"), false)
               .box(320, 640, 680, 960, QStringLiteral("NP"), false)
               .markBox(680, 813, 800, 1043, QStringLiteral("i"), false, 20)
               .line(0, 960, 500, 1280, 1)
               .line(500, 960, 1000, 1280, 0)
               .line(0, 1280, 1000, 1280, 0)
               .markBox(0, 1280, 1000, 1600, QStringLiteral("{the} {\\i cat}"), true, 36,
                   QStringLiteral("\\qc"))
               .line(500, 320, 1000, 640, 1)
               .box(1440, 640, 1780, 960, QStringLiteral("VP"), false)
               .box(1260, 1280, 1420, 1600, QStringLiteral("V"), false)
               .box(1200, 1920, 1500, 2240, QStringLiteral("\\strike saw"), true)
               .line(1340, 1600, 1340, 1920, 0)
               .line(1340, 960, 1600, 1280, 1)
               .box(1660, 1280, 1940, 1600, QStringLiteral("NP"), false)
               .box(1760, 1920, 1860, 2240, QStringLiteral("t"), true)
               .markBox(1860, 2127, 2004, 2403, QStringLiteral("i"), true, 24)
               .line(1800, 1600, 1800, 1920, 0)
               .line(1600, 960, 1642, 1028, 0)
               .line(1674, 1079, 1717, 1147, 0)
               .line(1748, 1197, 1791, 1265, 0)
               .line(1000, 320, 1600, 640, 0)
               .bytes
        << QPoint(1800, 2240) << QPoint(500, 960);
    // Middles are mirrored within 2000, so NP's goes from 500 to 1500 and the index ends at 1320,
    // where its label begins. The dashed line is about 377 long; its dashes of 80 start 140 apart,
    // at 0, 140 and 280, so three fit. From 400 towards 200 the first covers 42 across and 68
    // down: 358 to 400, 960 to 1028.
    QTest::newRow("right to left: mirrored, the index before its label")
        << true
        << ExpectedShapes()
               .box(920, 0, 1080, 320, QStringLiteral("S"), false)
               .box(1320, 640, 1680, 960, QStringLiteral("NP"), false)
               .markBox(1200, 813, 1320, 1043, QStringLiteral("i"), false, 20)
               .line(1000, 960, 1500, 1280, 1)
               .line(1500, 960, 2000, 1280, 0)
               .line(1000, 1280, 2000, 1280, 0)
               .markBox(1000, 1280, 2000, 1600, QStringLiteral("{the} {\\i cat}"), true, 36,
                   QStringLiteral("\\qc"))
               .line(1000, 320, 1500, 640, 0)
               .box(240, 640, 580, 960, QStringLiteral("VP"), false)
               .box(580, 1280, 740, 1600, QStringLiteral("V"), false)
               .box(520, 1920, 820, 2240, QStringLiteral("\\strike saw"), true)
               .line(660, 1600, 660, 1920, 0)
               .line(400, 960, 660, 1280, 0)
               .box(60, 1280, 340, 1600, QStringLiteral("NP"), false)
               .box(160, 1920, 260, 2240, QStringLiteral("t"), true)
               .markBox(16, 2127, 160, 2403, QStringLiteral("i"), true, 24)
               .line(200, 1600, 200, 1920, 0)
               .line(358, 960, 400, 1028, 1)
               .line(283, 1079, 326, 1147, 1)
               .line(209, 1197, 252, 1265, 1)
               .line(400, 320, 1000, 640, 1)
               .bytes
        << QPoint(200, 2240) << QPoint(1500, 960);
}

void TestRtfDrawing::marks()
{
    QFETCH(bool, rtl);
    QFETCH(QByteArray, expected);
    QFETCH(QPoint, tail);
    QFETCH(QPoint, head);
    const auto top = catSawTrace();
    RtfStyle style = exampleStyle(rtl);
    style.marks = everyMark();
    RtfDrawing drawing;
    trace::Capture capture;

    const QByteArray doc = drawing.build(top.get(), style);

    // Only the start is compared, since the arrow's shapes come after the tree's. They are read
    // separately below from the bytes that remain.
    QVERIFY2(drawing.rtf.startsWith(expected), drawing.rtf.constData());
    QCOMPARE(rtfProblem(doc), QString());
    QCOMPARE(drawing.shapeWidth, 2000);

    // The arrow: a chain of lines from the trace's foot down below the words
    // and up to the phrase's foot, where an upright triangle points at it.
    const QVector<ShapeRead> arrow = shapesIn(drawing.rtf.mid(expected.size()));
    // Sixteen pieces of line and the triangle at the tip. The loop below takes the first sixteen
    // by index, so the count has to hold before it runs.
    QCOMPARE(arrow.size(), 17);
    // The point reached so far, starting at the tail. Each piece has to touch it with one end, and
    // the other end becomes the new point.
    QPoint end = tail;
    int lowest = 0;
    for (int i = 0; i < 16; ++i) {
        const ShapeRead& piece = arrow[i];
        QCOMPARE(piece.type, 20);
        QVERIFY(piece.box.top() <= piece.box.bottom());
        const QPoint a = piece.lineStart(), b = piece.lineEnd();
        // Either end may meet the chain: a piece running to the left is stored with its ends
        // exchanged, so the shape no longer tells its direction.
        QVERIFY2(a == end || b == end, qPrintable(QStringLiteral("piece %1 is apart").arg(i)));
        end = a == end ? b : a;
        lowest = std::max(lowest, piece.box.bottom());
    }
    QCOMPARE(end, head);
    // Below the words (their row starts at 1920) and within the canvas.
    QVERIFY2(
        lowest > 2240 + 160 && lowest <= drawing.shapeHeight, qPrintable(QString::number(lowest)));
    QCOMPARE(arrow[16].type, 5);
    // The tip of an upright triangle is the middle of its top edge, so that point has to lie on
    // the head.
    QCOMPARE(arrow[16].box.center().x(), head.x());
    QCOMPARE(arrow[16].box.top(), head.y());
    QVERIFY(arrow[16].box.height() > 0);
}

// Marks whose nodes the tree lacks leave the clipboard's bytes as they were.
void TestRtfDrawing::unplacedMarksChangeNothing()
{
    const auto top = theCafe();
    RtfDrawing drawing;
    trace::Capture capture;
    const QByteArray bare = drawing.build(top.get(), exampleStyle());
    RtfStyle style = exampleStyle();
    // The tree has two words, so the numbers above 2 find nothing, and there is no VP. N lies over
    // word 2 and not word 1, so the label alone does not place the last mark. The arrow has a tail
    // in the tree but no head, and must be left out whole.
    style.marks = MarksLine::fromText(
        QStringLiteral(
            "roof NP 1-3; index VP 1 i; arrow 2 -> NP 5; italic 3; strike 4; dashed N 1"))
                      .marks();
    // Shows that all six marks were read. Otherwise equal bytes could mean that the text gave no
    // marks at all.
    QCOMPARE(style.marks.size(), 6);
    QCOMPARE(drawing.build(top.get(), style), bare);
}

void TestRtfDrawing::glossesUnderTheirWords_data()
{
    QTest::addColumn<bool>("rtl");
    // The words' boxes as shapeExample has them: dogs, then bark.
    QTest::addColumn<QRect>("dogs");
    QTest::addColumn<QRect>("bark");
    // Built from two corner points, the rectangles hold the same edges as those shapesIn reads, so
    // they can be compared directly. A width and height would put the right and bottom edges one
    // short.
    QTest::newRow("left to right") << false << QRect(QPoint(0, 1920), QPoint(600, 2240))
                                   << QRect(QPoint(800, 1920), QPoint(1360, 2240));
    // The first word read is drawn on the right and keeps the first gloss.
    QTest::newRow("right to left") << true << QRect(QPoint(760, 1920), QPoint(1360, 2240))
                                   << QRect(QPoint(0, 1920), QPoint(560, 2240));
}

void TestRtfDrawing::glossesUnderTheirWords()
{
    QFETCH(bool, rtl);
    QFETCH(QRect, dogs);
    QFETCH(QRect, bark);
    const auto top = dogsBark();
    RtfStyle style = exampleStyle(rtl);
    // Glosses belong to the words by reading order, the first to dogs and the second to bark,
    // whichever way the tree is drawn.
    style.glosses.glosses = QStringList { QStringLiteral("dog-PL"), QStringLiteral("bark") };
    style.glosses.translation = QStringLiteral("Dogs bark.");
    // A fixed four pixels for each character replaces a font's measure, so the positions do not
    // depend on the fonts installed.
    style.glossWidth = [](const QString& text) { return 4 * text.size(); };
    RtfDrawing drawing;
    trace::Capture capture;

    const QByteArray doc = drawing.build(top.get(), style);
    QCOMPARE(rtfProblem(doc), QString());

    // The shapes in order: each word's box, then its gloss.
    const QVector<ShapeRead> shapes = shapesIn(drawing.rtf);
    // The words are found by their exact boxes, so a word that moved leaves its index at -1 and
    // fails the check after the loop, before the index is used.
    int dogsAt = -1, barkAt = -1;
    for (int i = 0; i < shapes.size(); ++i) {
        if (shapes[i].type == 1 && shapes[i].box == dogs)
            dogsAt = i;
        if (shapes[i].type == 1 && shapes[i].box == bark)
            barkAt = i;
    }
    QVERIFY(dogsAt >= 0 && barkAt >= 0);
    // A word's text is one and a half times its size, 21 pixels high here:
    // the gloss starts below it, a line of 18 pixels, centred on the word.
    for (const auto& [word, at] : { std::make_pair(dogs, dogsAt), std::make_pair(bark, barkAt) }) {
        // value() gives a default shape when nothing follows the word, and its type of -1 then
        // fails the next check.
        const QRect gloss = shapes.value(at + 1).box;
        QCOMPARE(shapes.value(at + 1).type, 1);
        // The word's box starts at 1920, so the gloss runs from 2340 to 2700, clear of the box's
        // own foot at 2240.
        QCOMPARE(gloss.top(), word.top() + 21 * 20);
        QCOMPARE(gloss.bottom(), gloss.top() + 18 * 20);
        // Allows one pixel, 20 units, for what is lost when widths are halved in whole pixels.
        QVERIFY2(qAbs(gloss.center().x() - word.center().x()) <= 20,
            qPrintable(
                QStringLiteral("%1 against %2").arg(gloss.center().x()).arg(word.center().x())));
    }
    // The abbreviation in small capitals, set from lower case; the gloss in
    // the other nodes' font and size but the words' colour, centred.
    QVERIFY2(drawing.rtf.contains("\\cf3\\insrsid4528624 \\hich\\af1\\dbch\\af13\\loch\\f1 "
                                  "dog-{\\scaps pl}}"),
        drawing.rtf.constData());
    // The closing brace is part of the search, so the gloss has to end there. The word bark in the
    // tree cannot match, as it is written in font 2.
    QVERIFY(drawing.rtf.contains("\\cf3\\insrsid4528624 \\hich\\af1\\dbch\\af13\\loch\\f1 bark}"));

    // The translation in quotes, last, centred under the tree and within
    // the canvas, below every other box.
    const ShapeRead translation = shapes.last();
    // 8216 and 8217 are the curly single quotes. Only they are written as numbers, each ended by a
    // space, while the sentence between them stays plain text.
    QVERIFY(drawing.rtf.contains("\\cf3\\insrsid4528624 \\hich\\af1\\dbch\\af13\\loch\\f1 {\\uc0 "
                                 "\\u8216 Dogs bark.\\u8217 }"));
    QCOMPARE(translation.type, 1);
    // 680 is half of the tree's width of 1360.
    QVERIFY(qAbs(translation.box.center().x() - 680) <= 20);
    for (int i = 0; i + 1 < shapes.size(); ++i)
        QVERIFY(shapes[i].box.bottom() < translation.box.top());
    // With a translation the canvas reaches down to the foot of the last box, while its width
    // stays that of the tree.
    QCOMPARE(drawing.shapeHeight, translation.box.bottom());
    QCOMPARE(drawing.shapeWidth, 1360);
}

// No application object is created, so nothing run here may need one, such as the measuring of
// real fonts.
QTEST_APPLESS_MAIN(TestRtfDrawing)
#include "tst_rtfdrawing.moc"
