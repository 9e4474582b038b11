#pragma once

#include "grammar/NODE.h"

#include <memory>

enum class TreeCopy {
    ShapeOnly, // labels and links, to be measured anew
    WithMeasures, // and each node's widths and place as measured
};

// A copy of the tree from `top` down; a child slot without a node stays one.
std::unique_ptr<NODE> copyOfTree(const NODE* top, TreeCopy what);
