#include "grammar/Trace.h"

#include <QThreadStorage>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace trace {

using detail::Held;

namespace {

void writeToStdout(const QString& text)
{
    const QByteArray bytes = utf8(text);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

Sink& currentSink()
{
    static Sink sink = writeToStdout;
    return sink;
}

Held& heldOnce()
{
    thread_local Held h;
    return h;
}

// Reached through a function, so the trace also works during static
// initialisation in other files; the pointer saves the guarded lookup of
// the object on every trace text.
thread_local Held* heldHere = nullptr;

Held& held()
{
    if (!heldHere)
        heldHere = &heldOnce();
    return *heldHere;
}

// Past this, held-back text goes out at once, so a long batch stays small.
const int heldBackLimit = 1 << 20;

// Texts this long are kept with their UTF-8 for the next write.
const int longText = 1 << 16;

} // namespace

QByteArray utf8(const QString& text)
{
    // Held for as long as it may come again: with a reference kept, the same
    // characters at the same place are the same text. Characters the string
    // does not own could change in place, so those are converted each time.
    // Qt's storage, not thread_local: see ClauseNotation.cpp.
    struct LastLong {
        QString text;
        QByteArray bytes;
    };
    static QThreadStorage<LastLong> kept;
    if (text.size() < longText || const_cast<QString&>(text).data_ptr()->alloc == 0)
        return text.toUtf8();
    LastLong& last = kept.localData();
    if (text.constData() != last.text.constData() || text.size() != last.text.size()) {
        last.bytes = text.toUtf8();
        last.text = text;
    }
    return last.bytes;
}

bool on()
{
    return held().silenced == 0;
}

bool detail::Held::room(int n)
{
    if (silenced > 0)
        return false;
    // A long Text hands over what it wrote, as a long batch does.
    if (at && int(at - text.constData()) > heldBackLimit)
        Batch::flush();
    settle();
    // Room for this piece and the next lines: a rebuild writes thousands of
    // short pieces.
    const int from = text.size();
    text.resize(from + std::max(n, 4096));
    at = text.data() + from;
    end = text.data() + text.size();
    return true;
}

Text::Text()
    : into(&held())
    , counted(into->silenced == 0)
{
    if (counted)
        ++into->depth;
}

Text::~Text()
{
    if (!counted)
        return;
    if (--into->depth == 0 || into->size() > heldBackLimit)
        Batch::flush();
}

QString* Text::buffer()
{
    if (!counted)
        return nullptr;
    into->settle();
    return &into->text;
}

Text& Text::operator<<(QLatin1String s)
{
    const QString wide = s;
    return *this << wide;
}

QChar* detail::writeNumber(QChar* at, int n)
{
    // Decimal digits straight into the text; QString::number would make a
    // string of its own for every number.
    char16_t digits[11];
    int first = 11;
    unsigned magnitude = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        digits[--first] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (n < 0)
        digits[--first] = u'-';
    for (int i = first; i < 11; ++i)
        *at++ = QChar(digits[i]);
    return at;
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
    // A parse's recorded trace is written whole: it goes to the sink as it
    // is rather than being copied into the batch first.
    if (!h.record && text.size() > heldBackLimit) {
        Batch::flush();
        currentSink()(text);
        return;
    }
    h.put(text.constData(), text.size());
    if (h.size() > heldBackLimit)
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
    h.settle();
    if (h.text.isEmpty())
        return;
    // A record keeps the whole text: it is taken when the record ends.
    if (h.record)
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

Record::Record(QString& into, int room)
    : into(into)
{
    Held& h = held();
    h.settle();
    before.swap(h.text);
    if (h.silenced == 0) {
        if (into.isEmpty() && into.isDetached() && into.capacity() >= std::max(room, 1))
            h.text.swap(into);
        else if (room > 0)
            h.text.reserve(room);
    }
    previous = std::exchange(h.record, &into);
    ++h.depth;
}

Record::~Record()
{
    Held& h = held();
    h.settle();
    if (into.isEmpty())
        into.swap(h.text);
    else
        into.append(h.text);
    h.text.swap(before);
    h.record = previous;
    --h.depth;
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
