#pragma once

#include <QString>

#include <cstring>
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

// The text in UTF-8, for a sink. A rebuild nested in another writes the
// same long trace twice: the second time it is not converted again.
QByteArray utf8(const QString& text);

// Installs a sink and returns the previous one. An empty sink restores the
// default (standard output). The sink is shared by every thread that is not
// silenced; install it while no other thread writes.
Sink setSink(Sink sink);

// Whether the calling thread's trace is kept: false while it is silenced,
// so that callers can skip making text nobody reads.
bool on();

namespace detail {

// Most pieces are a label of a few characters or a written form of a
// few dozen: moves of a fixed size, overlapping where the length is not
// a multiple, cost less than a call to memcpy and its size checks.
template <size_t Size> inline void move(char* d, const char* s)
{
    char chunk[Size];
    std::memcpy(chunk, s, Size);
    std::memcpy(d, chunk, Size);
}
inline void copyChars(QChar* to, const QChar* from, int n)
{
    const size_t bytes = size_t(n) * sizeof(QChar);
    char* d = reinterpret_cast<char*>(to);
    const char* s = reinterpret_cast<const char*>(from);
    if (bytes <= 16) {
        if (bytes >= 8) {
            move<8>(d, s);
            move<8>(d + bytes - 8, s + bytes - 8);
        } else if (bytes >= 4) {
            move<4>(d, s);
            move<4>(d + bytes - 4, s + bytes - 4);
        } else if (bytes == 2) {
            move<2>(d, s);
        }
    } else if (bytes <= 64) {
        move<16>(d, s);
        move<16>(d + bytes - 16, s + bytes - 16);
        if (bytes > 32) {
            move<16>(d + 16, s + 16);
            move<16>(d + bytes - 32, s + bytes - 32);
        }
    } else {
        std::memcpy(d, s, bytes);
    }
}

// The most characters a piece can take, and copying it to `at`.
inline int most(const QString& s)
{
    return s.size();
}
template <int N> constexpr int most(const char16_t (&)[N])
{
    return N - 1;
}
constexpr int most(char16_t)
{
    return 1;
}
constexpr int most(int)
{
    return 11;
}
inline QChar* copy(QChar* at, const QString& s)
{
    copyChars(at, s.constData(), s.size());
    return at + s.size();
}
template <int N> inline QChar* copy(QChar* at, const char16_t (&s)[N])
{
    copyChars(at, reinterpret_cast<const QChar*>(s), N - 1);
    return at + N - 1;
}
inline QChar* copy(QChar* at, char16_t c)
{
    *at = QChar(c);
    return at + 1;
}
QChar* writeNumber(QChar* at, int n);
inline QChar* copy(QChar* at, int n)
{
    // Indexes and levels are mostly one digit.
    if (unsigned(n) < 10) {
        *at = QChar(char16_t(u'0' + n));
        return at + 1;
    }
    return writeNumber(at, n);
}

// The calling thread's trace: batch depth, silencing, and the text held back.
// Texts copy their pieces into room taken at the end of that text; the text
// is given its true length (settled) before anything else reads or writes it.
struct Held {
    int depth = 0;
    int silenced = 0;
    QString text;
    QString* record = nullptr; // the text a Record takes when it ends; null outside one
    QChar* at = nullptr; // the room: [at, end); null when settled
    QChar* end = nullptr;

    void settle()
    {
        if (at) {
            text.resize(int(at - text.constData()));
            at = end = nullptr;
        }
    }
    int size() const { return at ? int(at - text.constData()) : text.size(); }
    // Takes room for at least n more characters; false while silenced.
    bool room(int n);
    void put(const QChar* s, int n)
    {
        if (end - at >= n || room(n)) {
            copyChars(at, s, n);
            at += n;
        }
    }
};

} // namespace detail

// Formats one trace text piece by piece straight into the text a batch holds
// back: no pieces built and joined on the way. Outside a batch a Text is a
// batch of its own, handed to the sink when it ends. Does nothing while the
// thread is silenced.
class Text {
public:
    Text();
    ~Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    Text& operator<<(const QString& s) { return add(s); }
    Text& operator<<(QLatin1String s);
    // u"..." literals go in without conversion.
    template <int N> Text& operator<<(const char16_t (&s)[N]) { return add(s); }
    Text& operator<<(char16_t c) { return add(c); }
    Text& operator<<(int n) { return add(n); }

    // Several pieces at once (texts, u"..." literals, characters, numbers):
    // room is made for all of them with one check, and they are copied one
    // after the other.
    template <typename... Pieces> Text& add(const Pieces&... pieces)
    {
        if (!counted)
            return *this;
        const int most = (0 + ... + detail::most(pieces));
        if (into->end - into->at < most && !into->room(most))
            return *this;
        QChar* at = into->at;
        ((at = detail::copy(at, pieces)), ...);
        into->at = at;
        return *this;
    }

    // Where the text goes, to append to directly; null while silenced.
    QString* buffer();

private:
    detail::Held* into;
    bool counted; // false while silenced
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

// Keeps what the calling thread traces while it lives in `into`, in place of
// handing it to the sink: a parse gives its trace back with its result, and
// whoever shows the result writes it. Text held back before it stays held
// back, and goes on after it. Keeps nothing while the thread is silenced.
// Inside it, Batch::flush() writes nothing: the record holds the whole text.
class Record {
public:
    // `room`: the characters to make room for at once, as many as the last
    // such text took, so that a long trace is not moved as it grows. An
    // empty `into` that owns room enough lends it to the record instead.
    explicit Record(QString& into, int room = 0);
    ~Record();
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

private:
    QString& into;
    QString* previous;
    QString before; // what was held back when it began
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
