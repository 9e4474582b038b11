/*
 * Widens a rule so that it also allows a given sequence of daughters, and writes the result back
 * as rule text. slotsOf() brings a rule or a plain sequence into the same slot form, mergeInto()
 * lines the two up and edits the rule's slots, and patternsOf() turns these into patterns for
 * ruleLine() and headOf(). The `changed` flag links the steps: a slot that no edit touched keeps
 * its text with its features, while a touched one is composed anew from bare categories.
 */
#include "forest/RuleMerge.h"

#include "forest/LicensingGrammar.h"
#include "grammar/PSR.h"
#include "grammar/Trace.h"

#include <algorithm>

std::vector<RuleSlot> slotsOf(const PSR& rule)
{
    std::vector<RuleSlot> slots;
    for (size_t i = 0; i < rule.patterns.size(); ++i) {
        const Pattern& pattern = rule.patterns[i];
        RuleSlot slot;
        for (const PatternAlternative& alternative : pattern.alternatives) {
            const QString category = LicensingGrammar::categoryOf(alternative.text);
            if (!slot.categories.contains(category))
                slot.categories << category;
        }
        slot.optional = pattern.optional;
        slot.repeated = pattern.repeated;
        // Patterns and written daughters are paired by position. The text keeps the features that
        // categoryOf() strips from the categories.
        slot.written = rule.constituent.value(int(i));
        slot.changed = false;
        slots.push_back(slot);
    }
    return slots;
}

std::vector<RuleSlot> slotsOf(const QStringList& daughters, bool runs)
{
    std::vector<RuleSlot> slots;
    for (const QString& category : daughters) {
        // With `runs`, "AdjP AdjP N" gives a repeated AdjP and an N; without it, three slots. Only
        // neighbours join, so "AdjP N AdjP" stays three either way.
        if (runs && !slots.empty() && slots.back().categories == QStringList { category })
            slots.back().repeated = true;
        else
            slots.push_back({ { category }, false, false, QString(), true });
    }
    return slots;
}

int mergeInto(std::vector<RuleSlot>& slots, const QStringList& daughters, bool runs)
{
    const std::vector<RuleSlot> items = slotsOf(daughters, runs);
    const size_t n = slots.size(), m = items.size();
    const auto matches = [&](size_t i, size_t j) {
        return slots[i].categories.contains(items[j].categories.front());
    };
    // common[i][j] is the most daughters that can be matched in order between slots from i on and
    // items from j on. The extra row and column stay 0 for an exhausted side, and filling from the
    // end lets the walk below go forwards.
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = matches(i, j) ? common[i + 1][j + 1] + 1
                                         : std::max(common[i + 1][j], common[i][j + 1]);

    int edits = 0;
    std::vector<RuleSlot> merged;
    std::vector<RuleSlot> gapSlots, gapItems;
    const auto repeatAs = [&](RuleSlot& slot, bool repeated) {
        if (repeated && !slot.repeated) {
            slot.repeated = true;
            slot.changed = true;
            ++edits;
        }
    };
    // In a place where both sides have daughters the other lacks, the
    // daughters on each side pair up from the right, the rule's required
    // ones first (a head is required, and heads stand last in many
    // phrases): each pair becomes one daughter with both categories; the
    // rest become optional.
    const auto flush = [&] {
        std::vector<size_t> pairable;
        for (size_t k = 0; k < gapSlots.size(); ++k) {
            if (!gapSlots[k].optional)
                pairable.push_back(k);
        }
        if (pairable.empty()) {
            for (size_t k = 0; k < gapSlots.size(); ++k)
                pairable.push_back(k);
        }
        // Both sides are aligned at their right ends. Rule "Det N" with daughters "Det Adj V" has
        // the gap N against Adj V: N pairs with V, Adj is left over, and the result is "Det (Adj)
        // N|V" with two edits. If every slot in the gap is optional, they all may pair.
        const size_t pairs = std::min(pairable.size(), gapItems.size());
        std::vector<int> partner(gapSlots.size(), -1);
        for (size_t t = 0; t < pairs; ++t)
            partner[pairable[pairable.size() - pairs + t]] = int(gapItems.size() - pairs + t);
        const size_t unpaired = gapItems.size() - pairs;
        bool itemsPlaced = false;
        const auto placeItems = [&] {
            for (size_t k = 0; k < unpaired; ++k) {
                RuleSlot item = gapItems[k];
                item.optional = true;
                ++edits;
                merged.push_back(item);
            }
            itemsPlaced = true;
        };
        for (size_t k = 0; k < gapSlots.size(); ++k) {
            RuleSlot slot = gapSlots[k];
            if (partner[k] >= 0) {
                // The unpaired items are the leftmost ones, so they go in before the first paired
                // slot to keep the daughters' order.
                if (!itemsPlaced)
                    placeItems();
                const RuleSlot& item = gapItems[size_t(partner[k])];
                // This cannot repeat a category: had the two matched, the longest line-up would
                // have matched them instead of leaving both in the gap.
                slot.categories << item.categories;
                slot.changed = true;
                ++edits;
                repeatAs(slot, item.repeated);
            } else if (!slot.optional) {
                slot.optional = true;
                slot.changed = true;
                ++edits;
            }
            merged.push_back(slot);
        }
        // Reached when no slot was paired, as when the gap holds only items.
        if (!itemsPlaced)
            placeItems();
        gapSlots.clear();
        gapItems.clear();
    };
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        // A match closes the gap before it, so the gap's daughters must be flushed first to stay
        // to its left. The matched slot changes only if it now has to repeat.
        if (i < n && j < m && matches(i, j) && common[i][j] == common[i + 1][j + 1] + 1) {
            flush();
            RuleSlot slot = slots[i];
            repeatAs(slot, items[j].repeated);
            merged.push_back(slot);
            ++i;
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            gapSlots.push_back(slots[i++]);
        } else {
            gapItems.push_back(items[j++]);
        }
    }
    // Daughters after the last match are still waiting in the gap. With no daughters given at all,
    // the whole rule ends up here and every required slot becomes optional.
    flush();
    slots = std::move(merged);
    return edits;
}

QStringList patternsOf(const std::vector<RuleSlot>& slots)
{
    QStringList patterns;
    for (const RuleSlot& slot : slots) {
        if (!slot.changed && !slot.written.isEmpty()) {
            patterns << slot.written;
            continue;
        }
        const QString core = slot.categories.join(QLatin1Char('|'));
        if (slot.optional && slot.repeated)
            patterns << QLatin1Char('(') + core + QStringLiteral(")*");
        else if (slot.optional)
            patterns << QLatin1Char('(') + core + QLatin1Char(')');
        else if (slot.repeated)
            patterns << core << QLatin1Char('(') + core + QStringLiteral(")*");
        else
            patterns << core;
    }
    return patterns;
}

QString ruleLine(const QString& mother, QStringList patterns, bool rtl)
{
    if (!rtl)
        return mother + QStringLiteral(" <- ") + patterns.join(QLatin1Char(' '));
    std::reverse(patterns.begin(), patterns.end());
    return patterns.join(QLatin1Char(' ')) + QStringLiteral(" -> ") + mother;
}

QString headOf(const QString& mother, const QStringList& patterns)
{
    trace::Silence silence;
    // The mother and the arrow go in front of the patterns, yet the result is used as an index
    // into the patterns alone, with a negative value for no head.
    const int head = PSR::getHeadInx(QStringList { mother, QStringLiteral("<-") } + patterns);
    if (head < 0 || head >= patterns.size() || patterns.at(head) == mother)
        return QString();
    return patterns.at(head);
}
