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

int batchDepth = 0;
QString heldBack;
// Past this, held-back text goes out at once, so a long batch stays small.
const int heldBackLimit = 1 << 20;

} // namespace

void write(const QString& text)
{
    if (batchDepth == 0) {
        currentSink()(text);
        return;
    }
    heldBack += text;
    if (heldBack.size() > heldBackLimit)
        Batch::flush();
}

Batch::Batch()
{
    ++batchDepth;
}

Batch::~Batch()
{
    if (--batchDepth == 0)
        flush();
}

void Batch::flush()
{
    if (heldBack.isEmpty())
        return;
    const QString text = std::move(heldBack);
    heldBack = QString();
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

Capture::Capture()
    : previous(setSink([this](const QString& text) { buffer += text; }))
{
}

Capture::~Capture()
{
    setSink(previous);
}

} // namespace trace
