#include "grammar/Parser.h"

#include <algorithm>

namespace {

QString num(int n)
{
    return QString::number(n);
}

QString endings(const Pattern& pat)
{
    QString s;
    if (pat.optional)
        s += QStringLiteral(" optional");
    if (pat.repeated)
        s += QStringLiteral(" repeated");
    return s + QLatin1Char('\n');
}

enum class Offer { Attached, Refused, Passed };

// Offers `label` to daughter d of `p`. A required daughter is compared
// through its first alternative only; a refusal closes the rule.
Offer offer(const Pattern& pat, const QString& label, const PatternAlternative*& matched)
{
    Parser::debugParse(
        QStringLiteral("Comparing ") + pat.text + QStringLiteral(" with ") + label + endings(pat));
    for (const PatternAlternative& alt : pat.alternatives) {
        Parser::debugParse(QStringLiteral("Comparing ") + alt.compareTextFor(label)
            + QStringLiteral(" with ") + label + endings(pat));
        if (alt.matches(label)) {
            matched = &alt;
            return Offer::Attached;
        }
        if (!pat.optional)
            return Offer::Refused;
        Parser::debugParse(QStringLiteral("Skipping optional constituent\n"));
    }
    return Offer::Passed;
}

} // namespace

void Parser::attachForward(bool& bChanged)
{
    debugParse(QStringLiteral(
        "\n-------------------------\nTrying to combine following phrases into previous\n"));
    for (int i = 0; i < int(constituent.size()) - 1 && !bChanged; ++i) {
        NODE* node = constituent[size_t(i)].get();
        debugParse(QStringLiteral("Try to find last pre-terminal node of ") + num(i)
            + QLatin1Char(' ') + node->str + QStringLiteral(" level ") + num(node->level)
            + QLatin1Char('\n'));
        while (node->level > 1 && !node->child.empty()) {
            debugParse(QStringLiteral("Finding last pre-terminal node ") + node->str
                + QStringLiteral(" level ") + num(node->level) + QLatin1Char(' ')
                + num(int(node->child.size())) + QStringLiteral(" children\n"));
            node = node->child.back().get();
        }
        debugParse(QStringLiteral("Stopped searching for last pre-terminal node at ") + node->str
            + QStringLiteral("  level ") + num(node->level) + QLatin1Char('\n'));

        for (; node && i < int(constituent.size()) - 1 && !bChanged; node = node->parent) {
            NODE& next = *constituent[size_t(i + 1)];
            debugParse(QStringLiteral("Try to add next phrase ") + num(i + 1) + QLatin1Char(' ')
                + next.str + QStringLiteral(" to ") + num(i) + QLatin1Char(' ') + node->str
                + QStringLiteral(" level ") + num(node->level) + QLatin1Char('\n'));
            if (!node->psr)
                continue;
            const PSR& p = *node->psr;
            for (int d = std::max(node->lastHandled + 1, 0);
                 d < int(p.patterns.size()) && !bChanged; ++d) {
                const Pattern& pat = p.patterns[size_t(d)];
                const PatternAlternative* alt = nullptr;
                const Offer result = offer(pat, next.str, alt);
                if (result == Offer::Refused)
                    break;
                if (result == Offer::Passed)
                    continue;

                debugParse(QStringLiteral("***** The following POS ") + next.str
                    + QStringLiteral(" can be added to ") + node->str
                    + QStringLiteral(" - combining...\n"));
                if (alt->hasPlusFeature)
                    node->str += alt->appendedFeatures;
                next.str = alt->forwardLabel;
                debugParse(QStringLiteral("Adding child ") + next.str + QStringLiteral(" to ")
                    + node->str + QLatin1Char('\n'));
                next.parent = node;
                node->child.push_back(std::move(constituent[size_t(i + 1)]));
                constituent.erase(constituent.begin() + i + 1);
                node->lastHandled = d - (pat.repeated ? 1 : 0);
                bChanged = true;
                printOut(constituent);
            }
        }
    }
}

void Parser::attachBackward(bool& bChanged)
{
    debugParse(QStringLiteral(
        "\n-------------------------\nTrying to combine previous phrases into following\n"));
    for (int i = 0; i < int(constituent.size()) - 1 && !bChanged; ++i) {
        NODE* node = constituent[size_t(i + 1)].get();
        debugParse(QStringLiteral("Try to find first pre-terminal node of ") + num(i + 1)
            + QLatin1Char(' ') + node->str + QStringLiteral(" level ") + num(node->level)
            + QLatin1Char('\n'));
        while (node->level > 1 && !node->child.empty()) {
            debugParse(QStringLiteral("Finding first pre-terminal node ") + node->str
                + QStringLiteral(" level ") + num(node->level) + QLatin1Char('\n'));
            node = node->child.front().get();
            debugParse(QStringLiteral("Child node ") + node->str + QStringLiteral(" level ")
                + num(node->level) + QLatin1Char('\n'));
        }

        for (; node && i < int(constituent.size()) - 1 && !bChanged; node = node->parent) {
            NODE& prev = *constituent[size_t(i)];
            debugParse(QStringLiteral("Try to add prev phrase ") + num(i) + QLatin1Char(' ')
                + prev.str + QStringLiteral(" to ") + num(i + 1) + QLatin1Char(' ') + node->str
                + QStringLiteral(" level ") + num(node->level) + QLatin1Char('\n'));
            if (!node->psr)
                continue;
            const PSR& p = *node->psr;
            for (int d = std::min(node->firstHandled, int(p.patterns.size())) - 1;
                 d >= 0 && !bChanged; --d) {
                const Pattern& pat = p.patterns[size_t(d)];
                const PatternAlternative* alt = nullptr;
                const Offer result = offer(pat, prev.str, alt);
                if (result == Offer::Refused)
                    break;
                if (result == Offer::Passed)
                    continue;

                debugParse(QStringLiteral("***** The preceding POS ") + prev.str
                    + QStringLiteral(" can be added to ") + node->str
                    + QStringLiteral(" - combining...\n"));
                if (alt->hasPlusFeature)
                    node->str += alt->appendedFeatures;
                prev.str = alt->backwardLabel;
                debugParse(QStringLiteral("Adding child ") + prev.str + QStringLiteral(" to ")
                    + node->str + QLatin1Char('\n'));
                prev.parent = node;
                node->child.insert(node->child.begin(), std::move(constituent[size_t(i)]));
                constituent.erase(constituent.begin() + i);
                node->firstHandled = d + (pat.repeated ? 1 : 0);
                bChanged = true;
                printOut(constituent);
            }
        }
    }
}
