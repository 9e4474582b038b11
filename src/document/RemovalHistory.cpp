#include "document/RemovalHistory.h"

void RemovalHistory::removed(const QString& lang, const Removal& removal)
{
    undos[lang].append(removal);
    redos.remove(lang);
}

// Each removal's place is counted in the list as it was just before it, that
// is with every newer removal undone. Walking from the newest to the oldest,
// the added clause is placed in each of those lists in turn: a removal after
// it moves up by one, and one at or before it puts it one further on.
void RemovalHistory::inserted(const QString& lang, int index)
{
    redos.remove(lang);
    auto found = undos.find(lang);
    if (found == undos.end())
        return;
    QVector<Removal>& list = found.value();
    for (int i = list.size() - 1; i >= 0; --i) {
        if (index < list[i].index)
            ++list[i].index;
        else
            ++index;
    }
}

std::optional<RemovalHistory::Removal> RemovalHistory::undo(const QString& lang)
{
    auto found = undos.find(lang);
    if (found == undos.end() || found.value().isEmpty())
        return std::nullopt;
    const Removal removal = found.value().takeLast();
    redos[lang].append(removal);
    return removal;
}

std::optional<RemovalHistory::Removal> RemovalHistory::redo(const QString& lang)
{
    auto found = redos.find(lang);
    if (found == redos.end() || found.value().isEmpty())
        return std::nullopt;
    return found.value().takeLast();
}

void RemovalHistory::redone(const QString& lang, const Removal& removal)
{
    undos[lang].append(removal);
}
