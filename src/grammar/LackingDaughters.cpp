#include "grammar/LackingDaughters.h"

#include "grammar/Parser.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// A phrase keeps the indexes of the first and the last daughter it
// consumed; those outside them are open. An open required daughter is one
// the phrase lacks: the head-driven pass leaves one open only where the
// list ended, so no attachment pass can fill it later, and a required
// repeated daughter, which a handled index leaves open once consumed, is
// never consumed by that pass (its comparison always ends in a failure).
struct Walk {
    const Parser& parser;
    QList<LackingDaughter> out;
    QStringList words;
    int constituents = 0;

    void visit(const NODE& node)
    {
        if (node.child.empty()) {
            words << node.str;
            return;
        }
        const int index = constituents++;
        const int first = int(words.size()) + 1;
        for (const auto& child : node.child)
            visit(*child);
        if (!node.psr)
            return;
        const PSR& rule = *node.psr;
        const int n = int(rule.patterns.size());
        const int below = std::min(node.firstHandled, n);
        const int above = std::max({ node.lastHandled + 1, below, 0 });
        for (int d = 0; d < n; ++d) {
            if ((d >= below && d < above) || d == rule.headInx || rule.patterns[size_t(d)].optional)
                continue;
            LackingDaughter l;
            l.phrase = node.str;
            l.first = first;
            l.last = int(words.size());
            l.words = words.mid(first - 1).join(QLatin1Char(' '));
            l.ruleLine = parser.lineOf(&rule);
            l.daughter = rule.patterns[size_t(d)].text;
            l.constituent = index;
            out << l;
        }
    }
};

} // namespace

QList<LackingDaughter> lackingDaughters(const Parser& parser)
{
    Walk walk { parser, {}, {}, 0 };
    for (const auto& node : parser.constituent)
        walk.visit(*node);
    // Found as each phrase closes, inner ones first: the reading order puts
    // a phrase before those inside it.
    std::stable_sort(
        walk.out.begin(), walk.out.end(), [](const LackingDaughter& a, const LackingDaughter& b) {
            return a.constituent < b.constituent;
        });
    return walk.out;
}

QString lackingText(const LackingDaughter& l)
{
    // One pass over the values: a word may hold a "%".
    return QCoreApplication::translate(
        "LackingDaughters", "%1 over \"%2\" lacks the %3 its rule, line %4, requires")
        .arg(l.phrase, l.words, l.daughter, QString::number(l.ruleLine + 1));
}
