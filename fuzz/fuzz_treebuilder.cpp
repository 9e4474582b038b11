// The output pane read back into a tree and laid out, as after every rebuild
// (and the pane can be edited by hand).

#include "FuzzSupport.h"
#include "tree/TreeBuilder.h"

#include <functional>

namespace {

// Widths come from the number of characters alone, so the layout depends on no font: "cat" is 21
// wide as a terminal and 18 otherwise.
class CountingMetrics : public LabelMetrics {
public:
    int width(const QString& label, bool terminal) const override
    {
        return label.size() * (terminal ? 7 : 6);
    }
};

// Each child's link back is compared before the walk goes down into it, so a wrong parent is
// caught at the highest place.
void checkTree(const NODE* node, int depth)
{
    for (const auto& child : node->child) {
        if (!child)
            fuzz::fail("null child");
        if (child->parent != node)
            fuzz::fail("child whose parent pointer is not its parent");
        checkTree(child.get(), depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    if (size == 0)
        return 0;
    // The first byte sets the spacer, 0 to 31 (33 gives 1), and the rest is the pane's text.
    const int spacer = data[0] % 32;
    const QString text = QString::fromUtf8(fuzz::bytes(data + 1, size - 1));
    const CountingMetrics metrics;
    auto msg = [](const QString&, const QString&) {};

    TreeBuilder builder;
    std::unique_ptr<NODE> top = builder.buildTreeFromParsed(text, metrics, spacer, msg);
    if (!top)
        fuzz::fail("no top node", text.toUtf8());
    checkTree(top.get(), 0);

    // The same text is read again without metrics or spacer, into a top node that lives on the
    // stack here.
    NODE raw(0, nullptr, QString());
    TreeBuilder::readTree(&raw, text, msg);
    checkTree(&raw, 0);
    return 0;
}
