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

// The lists of children kept, by room: 1, 2, 4 and 8 children.
constexpr int roomSizes = 4;
constexpr std::size_t roomBytes[roomSizes] = { 8, 16, 32, 64 };

// Plain data, so that reaching it costs no guard; `closed` once the thread's
// end has handed the kept nodes back, for the nodes dropped after that.
struct Kept {
    Dropped* first = nullptr;
    int count = 0;
    Dropped* room[roomSizes] = {};
    int roomCount[roomSizes] = {};
    bool closed = false;
    bool watched = false;
};
thread_local Kept kept;

void handBackList(Dropped*& first, int& count)
{
    while (Dropped* d = first) {
        first = d->next;
        ::operator delete(d);
    }
    count = 0;
}

struct HandBack {
    ~HandBack()
    {
        kept.closed = true;
        handBackList(kept.first, kept.count);
        for (int k = 0; k < roomSizes; ++k)
            handBackList(kept.room[k], kept.roomCount[k]);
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

int roomFor(std::size_t bytes)
{
    for (int k = 0; k < roomSizes; ++k) {
        if (bytes <= roomBytes[k])
            return k;
    }
    return -1;
}

} // namespace

void* noderoom::take(std::size_t bytes)
{
    const int k = keepDropped ? roomFor(bytes) : -1;
    if (k < 0)
        return ::operator new(bytes);
    if (Dropped* d = kept.room[k]) {
        kept.room[k] = d->next;
        --kept.roomCount[k];
        return d;
    }
    return ::operator new(roomBytes[k]);
}

void noderoom::give(void* p, std::size_t bytes) noexcept
{
    if (!p)
        return;
    const int k = keepDropped ? roomFor(bytes) : -1;
    if (k < 0 || kept.closed || kept.roomCount[k] >= keptMost) {
        ::operator delete(p);
        return;
    }
    if (!kept.watched) {
        kept.watched = true;
        handBackAtThreadEnd();
    }
    Dropped* d = static_cast<Dropped*>(p);
    d->next = kept.room[k];
    kept.room[k] = d;
    ++kept.roomCount[k];
}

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
