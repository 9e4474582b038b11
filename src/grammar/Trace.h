#pragma once

#include <QString>

#include <functional>

// The one channel for the verbose trace. In the program it goes to standard
// output (the stdout log); tests swap in a buffer to assert on trace texts.
namespace trace {

using Sink = std::function<void(const QString&)>;

// Writes the text unchanged (no line end added) and flushes.
void write(const QString& text);

// Writes the text as one trace line.
inline void writeLine(const QString& text)
{
    write(text + QLatin1Char('\n'));
}

// Installs a sink and returns the previous one. An empty sink restores the
// default (standard output). The sink is shared by every thread that is not
// silenced; install it while no other thread writes.
Sink setSink(Sink sink);

// Whether the calling thread's trace is kept: false while it is silenced,
// so that callers can skip making text nobody reads.
bool on();

// Formats one trace text piece by piece straight into the text a batch holds
// back: no pieces built and joined on the way. Outside a batch it is a batch
// of its own, handed to the sink when the Text ends. Does nothing while the
// thread is silenced.
class Text {
public:
    Text();
    ~Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    Text& operator<<(const QString& s)
    {
        if (out)
            out->append(s);
        return *this;
    }
    Text& operator<<(QLatin1String s)
    {
        if (out)
            out->append(s);
        return *this;
    }
    // u"..." literals go in without conversion.
    template <int N> Text& operator<<(const char16_t (&s)[N])
    {
        if (out)
            out->append(reinterpret_cast<const QChar*>(s), N - 1);
        return *this;
    }
    Text& operator<<(QChar c)
    {
        if (out)
            out->append(c);
        return *this;
    }
    Text& operator<<(char16_t c) { return *this << QChar(c); }
    Text& operator<<(int n);

    // Where the text goes, to append to directly; null while silenced.
    QString* buffer() const { return out; }

private:
    QString* out = nullptr;
};

// Silences the trace of the calling thread while it lives: background work
// and the command line parse without writing to the log. Batches are per
// thread as well, so a worker never mixes its text into the window's.
class Silence {
public:
    Silence();
    ~Silence();
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
};

// Holds back what is written while it lives and hands it to the sink as one
// text when the outermost batch ends or flush() is called: the same text, in
// the same order, in one write and flush instead of one per line. Open it
// only around work that cannot stop the program or wait for the user.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Writes what is held back now; a batch stays open.
    static void flush();
};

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
