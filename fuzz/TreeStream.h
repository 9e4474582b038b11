#pragma once

// Random trees read from the fuzzer's input as a stream of small decisions:
// labels mostly ASCII with the specials of every output format, sometimes any
// UTF-16 unit; positions and widths any 16-bit number.

#include "grammar/NODE.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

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

// Grows children under `node` until the stream says stop; `layout` also
// reads x, width and textWidth for each node.
inline void grow(NODE* node, Stream& in, int depth, bool layout = true)
{
    while (!in.empty() && depth < 40) {
        const uint8_t step = in.byte();
        if (step % 4 == 0)
            return;
        NODE* child = NODE::addTo(node, node->level + 1, in.label());
        if (layout) {
            child->x = in.number();
            child->width = in.number();
            child->textWidth = in.number();
        }
        if (step % 4 == 1)
            grow(child, in, depth + 1, layout);
    }
}

} // namespace fuzz
