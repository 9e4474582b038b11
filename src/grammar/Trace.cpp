#include "grammar/Trace.h"

#include <cstdio>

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

} // namespace

void write(const QString& text)
{
    currentSink()(text);
}

Sink setSink(Sink sink)
{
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
