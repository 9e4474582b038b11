#include "grammar/Trace.h"

#include <cstdio>
#include <utility>

namespace trace {
namespace {

void writeToStdout(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

Sink& currentSink()
{
    static Sink sink = writeToStdout;
    return sink;
}

// Reached through a function, so the trace also works during static
// initialisation in other files.
struct Held {
    int depth = 0;
    int silenced = 0;
    QString text;
};

Held& held()
{
    thread_local Held h;
    return h;
}

// Past this, held-back text goes out at once, so a long batch stays small.
const int heldBackLimit = 1 << 20;

} // namespace

bool on()
{
    return held().silenced == 0;
}

Text::Text()
{
    Held& h = held();
    if (h.silenced > 0)
        return;
    ++h.depth;
    out = &h.text;
}

Text::~Text()
{
    if (!out)
        return;
    if (--held().depth == 0 || out->size() > heldBackLimit)
        Batch::flush();
}

Text& Text::operator<<(int n)
{
    if (!out)
        return *this;
    // Decimal digits straight into the text; QString::number would make a
    // string of its own for every number.
    char16_t digits[12];
    int at = 12;
    unsigned magnitude = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        digits[--at] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (n < 0)
        digits[--at] = u'-';
    out->append(reinterpret_cast<const QChar*>(digits + at), 12 - at);
    return *this;
}

void write(const QString& text)
{
    Held& h = held();
    if (h.silenced > 0)
        return;
    if (h.depth == 0) {
        currentSink()(text);
        return;
    }
    h.text += text;
    if (h.text.size() > heldBackLimit)
        Batch::flush();
}

Batch::Batch()
{
    ++held().depth;
}

Batch::~Batch()
{
    if (--held().depth == 0)
        flush();
}

void Batch::flush()
{
    Held& h = held();
    if (h.text.isEmpty())
        return;
    QString text = std::exchange(h.text, QString());
    currentSink()(text);
    // The next batch writes into the same room rather than growing anew,
    // unless something was written meanwhile or the room is unusually big.
    if (h.text.isEmpty() && text.capacity() <= heldBackLimit) {
        text.resize(0);
        h.text.swap(text);
    }
}

Sink setSink(Sink sink)
{
    // Held-back text belongs to the sink it was written for.
    Batch::flush();
    Sink previous = currentSink();
    currentSink() = sink ? std::move(sink) : Sink(writeToStdout);
    return previous;
}

Silence::Silence()
{
    Batch::flush();
    ++held().silenced;
}

Silence::~Silence()
{
    --held().silenced;
}

Capture::Capture()
    : previous(setSink([this](const QString& text) { buffer += text; }))
{
}

Capture::~Capture()
{
    setSink(previous);
}

} // namespace trace
