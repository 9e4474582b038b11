#include "export/NodeMarks.h"

#include "grammar/NODE.h"
#include "marks/MarkPlacement.h"

namespace {

bool isWord(const NODE* node)
{
    return node->level > 0 && node->child.empty();
}

bool insideAny(const NODE* node, const QSet<const NODE*>& roofs)
{
    for (const NODE* up = node ? node->parent : nullptr; up; up = up->parent)
        if (roofs.contains(up))
            return true;
    return false;
}

} // namespace

QVector<const NODE*> wordsUnder(const NODE* node)
{
    QVector<const NODE*> words;
    if (!node)
        return words;
    QVector<const NODE*> stack { node };
    while (!stack.isEmpty()) {
        const NODE* n = stack.takeLast();
        if (isWord(n)) {
            words.append(n);
            continue;
        }
        for (auto it = n->child.rbegin(); it != n->child.rend(); ++it)
            if (*it)
                stack.append(it->get());
    }
    return words;
}

NodeMarks::NodeMarks(const NODE* topNode, const QVector<Mark>& marks)
{
    const MarkPlacement placement = placeMarks(topNode, marks);
    for (const PlacedMark& placed : placement.placed)
        if (placed.mark.kind == Mark::Roof && placed.nodes.size() == 1
            && !isWord(placed.nodes.front()))
            roofs.insert(placed.nodes.front());
    // A triangle inside another is hidden by it.
    for (auto it = roofs.begin(); it != roofs.end();)
        it = insideAny(*it, roofs) ? roofs.erase(it) : std::next(it);

    for (const PlacedMark& placed : placement.placed) {
        for (const NODE* node : placed.nodes) {
            // Words keep their type faces under a triangle; nodes there are not drawn.
            const bool hidden = insideAny(node, roofs);
            switch (placed.mark.kind) {
            case Mark::Roof:
                break;
            case Mark::Italic:
                if (isWord(node))
                    italics.insert(node);
                break;
            case Mark::Strike:
                if (isWord(node))
                    strikes.insert(node);
                break;
            case Mark::Index:
                if (!hidden)
                    indices.insert(node, placed.mark.index);
                break;
            case Mark::Dashed:
                if (!hidden)
                    dashes.insert(node);
                break;
            case Mark::Arrow:
                if (!hidden && placed.head && !insideAny(placed.head, roofs))
                    arrowEnds.append(std::make_pair(node, placed.head));
                break;
            }
        }
    }
    for (const auto& ends : arrowEnds)
        for (const NODE* node : { ends.first, ends.second })
            if (!names.contains(node))
                names.insert(node, QStringLiteral("mark") + QString::number(names.size() + 1));
}

bool NodeMarks::isEmpty() const
{
    return roofs.isEmpty() && dashes.isEmpty() && italics.isEmpty() && strikes.isEmpty()
        && indices.isEmpty() && arrowEnds.isEmpty();
}
