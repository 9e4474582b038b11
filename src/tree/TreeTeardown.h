#pragma once

#include "grammar/NODE.h"

#include <memory>

// Frees a tree without recursion. NODE's own destructor recurses once per
// level, which a deeply nested text (thousands of unmatched opening brackets)
// would turn into a stack overflow.
void destroyTree(std::unique_ptr<NODE> top);
