#pragma once

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

struct PSR;
struct NODE;

namespace noderoom {
// Room for `bytes`, from what the thread dropped when it can.
void* take(std::size_t bytes);
void give(void* p, std::size_t bytes) noexcept;
} // namespace noderoom

// The room of a list of nodes: every rebuild makes and drops a short list of
// children per word and per phrase, and a thread keeps the room of the short
// ones it dropped for the next ones it makes.
template <typename T> struct NodeRoom {
    using value_type = T;
    NodeRoom() noexcept = default;
    template <typename U> NodeRoom(const NodeRoom<U>&) noexcept { }
    T* allocate(std::size_t n) { return static_cast<T*>(noderoom::take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { noderoom::give(p, n * sizeof(T)); }
};
template <typename T, typename U> bool operator==(const NodeRoom<T>&, const NodeRoom<U>&)
{
    return true;
}
template <typename T, typename U> bool operator!=(const NodeRoom<T>&, const NodeRoom<U>&)
{
    return false;
}

using NodeList = std::vector<std::unique_ptr<NODE>, NodeRoom<std::unique_ptr<NODE>>>;

// One node of the constituent list or of the drawn tree. A node owns its
// children; `parent` is a plain back pointer.
struct NODE {
    NODE(int level, NODE* parent, const QString& str);

    // Makes a node under `parent` (which must not be null), appends it to the
    // parent's children and returns it.
    static NODE* addTo(NODE* parent, int level, const QString& str);

    // Every rebuild makes and drops a node per word and phrase: a thread
    // keeps the nodes it dropped for the next ones it makes.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    int level;
    NodeList child;
    NODE* parent;
    QString str;
    int textWidth = 0;
    int width = 0;
    QString replacement;
    int lastHandled = 0;
    int firstHandled = 0;
    std::shared_ptr<const PSR> psr;
    int x = 0;
};
