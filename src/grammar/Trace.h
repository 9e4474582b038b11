#pragma once

#include <QString>

#include <functional>

// The one channel for the verbose trace. In the program it goes to standard
// output (the stdout log); tests swap in a buffer to assert on trace texts.
namespace trace {

using Sink = std::function<void(const QString&)>;

// Writes the text unchanged (no line end added) and flushes.
void write(const QString& text);

// Installs a sink and returns the previous one. An empty sink restores the
// default (standard output).
Sink setSink(Sink sink);

// Collects the trace while it lives; restores the previous sink on scope exit.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const QString& text() const { return buffer; }
    void clear() { buffer.clear(); }

private:
    QString buffer;
    Sink previous;
};

} // namespace trace
