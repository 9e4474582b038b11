#pragma once

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

struct PSR;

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
    std::vector<std::unique_ptr<NODE>> child;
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

using NodeList = std::vector<std::unique_ptr<NODE>>;
