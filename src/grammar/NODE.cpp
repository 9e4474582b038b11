#include "grammar/NODE.h"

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
