// The RTF drawing over random trees, labels, fonts and geometry: whatever it
// is given, the document stays well formed.

#include "FuzzSupport.h"
#include "RtfChecker.h"
#include "export/RtfDrawing.h"
#include "grammar/NODE.h"

#include <memory>

namespace {

// Reads the input as a stream of small decisions.
class Stream {
public:
    Stream(const uint8_t* data, size_t size)
        : data(data)
        , size(size)
    {
    }
    bool empty() const { return pos >= size; }
    uint8_t byte() { return pos < size ? data[pos++] : 0; }
    int number() { return int(int16_t(uint16_t(byte()) << 8 | byte())); }
    QString label()
    {
        const int length = byte() % 12;
        QString text;
        for (int i = 0; i < length; ++i) {
            const uint8_t kind = byte();
            // Mostly ASCII with the RTF specials, sometimes any UTF-16 unit.
            if (kind & 0x80)
                text += QChar(ushort(byte() << 8 | byte()));
            else
                text += QChar(ushort(kind));
        }
        return text;
    }

private:
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

void grow(NODE* node, Stream& in, int depth)
{
    while (!in.empty() && depth < 40) {
        const uint8_t step = in.byte();
        if (step % 4 == 0)
            return;
        NODE* child = NODE::addTo(node, node->level + 1, in.label());
        child->x = in.number();
        child->width = in.number();
        child->textWidth = in.number();
        if (step % 4 == 1)
            grow(child, in, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    Stream in(data, size);
    RtfStyle style;
    const uint8_t flags = in.byte();
    style.rtl = flags & 1;
    style.otherFontFamily = in.label();
    style.languageFontFamily = in.label();
    style.otherPointSize = in.number();
    style.terminalPointSize = in.number();
    style.H = in.number() % 200;
    style.terminalNodeColor = QColor(in.byte(), in.byte(), in.byte());
    style.otherNodeColor = QColor(in.byte(), in.byte(), in.byte());
    style.lineColor = QColor(in.byte(), in.byte(), in.byte());

    NODE top(0, nullptr, QString());
    top.width = in.number();
    grow(&top, in, 0);

    RtfDrawing drawing;
    const QByteArray doc = drawing.build((flags & 2) ? nullptr : &top, style);
    const QByteArray problem = rtfProblem(doc);
    if (!problem.isEmpty())
        fuzz::fail(problem.constData(), doc);
    return 0;
}
