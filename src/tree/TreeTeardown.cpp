#include "tree/TreeTeardown.h"

#include <vector>

void destroyTree(std::unique_ptr<NODE> top)
{
    std::vector<std::unique_ptr<NODE>> pending;
    pending.push_back(std::move(top));
    while (!pending.empty()) {
        std::unique_ptr<NODE> node = std::move(pending.back());
        pending.pop_back();
        if (!node)
            continue;
        for (auto& child : node->child)
            pending.push_back(std::move(child));
        // `node` now has only empty child slots, so its destructor stays shallow.
    }
}
