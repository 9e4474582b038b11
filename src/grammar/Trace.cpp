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
    const QString text = std::exchange(h.text, QString());
    currentSink()(text);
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
