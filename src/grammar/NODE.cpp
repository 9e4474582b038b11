#include "grammar/NODE.h"

#include <QThreadStorage>

#include <new>

NODE::NODE(int level, NODE* parent, const QString& str)
    : level(level)
    , parent(parent)
    , str(str)
{
}

NODE* NODE::addTo(NODE* parent, int level, const QString& str)
{
    parent->child.push_back(std::make_unique<NODE>(level, parent, str));
    return parent->child.back().get();
}

namespace {

// Under the address sanitizer every node comes from the heap, so that a
// node used after it was dropped is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool keepDropped = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool keepDropped = false;
#else
constexpr bool keepDropped = true;
#endif
#else
constexpr bool keepDropped = true;
#endif

// More than a long clause's tree: what a thread drops beyond this goes back
// to the heap.
constexpr int keptMost = 2048;

struct Dropped {
    Dropped* next;
};

// Plain data, so that reaching it costs no guard; `closed` once the thread's
// end has handed the kept nodes back, for the nodes dropped after that.
struct Kept {
    Dropped* first = nullptr;
    int count = 0;
    bool closed = false;
    bool watched = false;
};
thread_local Kept kept;

struct HandBack {
    ~HandBack()
    {
        kept.closed = true;
        while (Dropped* d = kept.first) {
            kept.first = d->next;
            ::operator delete(d);
        }
        kept.count = 0;
    }
};

// Qt's storage runs the hand-back while the thread's own storage is still
// there: the Windows toolchain runs a thread_local's destructor at a
// worker's end after that storage is gone.
void handBackAtThreadEnd()
{
    static QThreadStorage<HandBack*> handBack;
    if (!handBack.hasLocalData())
        handBack.setLocalData(new HandBack);
}

} // namespace

void* NODE::operator new(std::size_t size)
{
    if (keepDropped && size == sizeof(NODE) && kept.first) {
        Dropped* d = kept.first;
        kept.first = d->next;
        --kept.count;
        return d;
    }
    return ::operator new(size);
}

void NODE::operator delete(void* p, std::size_t size) noexcept
{
    if (!p)
        return;
    if (!keepDropped || size != sizeof(NODE) || kept.closed || kept.count >= keptMost) {
        ::operator delete(p);
        return;
    }
    if (!kept.watched) {
        kept.watched = true;
        handBackAtThreadEnd();
    }
    Dropped* d = static_cast<Dropped*>(p);
    d->next = kept.first;
    kept.first = d;
    ++kept.count;
}
