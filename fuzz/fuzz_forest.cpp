// The trees the rules allow over a clause: any rules, any clause. The
// listing gives distinct trees, each allowed and found again at its number,
// and the expected tree's explanation names changes that do allow it.

#include "FuzzSupport.h"
#include "forest/ClauseForest.h"
#include "forest/ExpectedExplanation.h"
#include "forest/LicensedTrees.h"
#include "grammar/ClauseNotation.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"

#include <QSet>

namespace {

// What the bracketed notation can carry as a label: no blank, bracket or
// control character, and not empty.
bool writable(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.isSpace() || c == QLatin1Char('(') || c == QLatin1Char(')')
            || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    return true;
}

bool writable(const TreeNode& node)
{
    if (!writable(node.label))
        return false;
    for (const TreeNode& child : node.children) {
        if (!writable(child))
            return false;
    }
    return true;
}

QString bracketed(const TreeNode& node)
{
    if (node.isWord())
        return QLatin1Char('(') + node.label + QLatin1Char(')');
    QString text = QLatin1Char('(') + node.label;
    for (const TreeNode& child : node.children)
        text += bracketed(child);
    return text + QLatin1Char(')');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    if (size == 0)
        return 0;
    const bool rtl = data[0] & 1;
    const QList<QByteArray> texts = fuzz::parts(data + 1, size - 1, 3);
    const QStringList rules = QString::fromUtf8(texts[0]).split('\n');
    const QString clause = QString::fromUtf8(texts[1]);
    const QString root = QString::fromUtf8(texts[2]);

    const std::vector<LicensedTrees::Leaf> leaves = leavesOfClause(clause, rtl);
    if (leaves.size() > 40)
        return 0; // the chart grows with the cube of the words
    const LicensedTrees trees(LicensingGrammar::fromRuleLines(rules, rtl), leaves, root);
    QSet<QString> seen;
    const std::uint64_t listed = std::min<std::uint64_t>(trees.listable(), 20);
    for (std::uint64_t i = 0; i < listed; ++i) {
        const TreeNode tree = trees.tree(i);
        const QString text = bracketed(tree);
        if (seen.contains(text))
            fuzz::fail("a tree listed twice", text.toUtf8());
        seen.insert(text);
        if (!trees.licenses(tree))
            fuzz::fail("a listed tree not allowed", text.toUtf8());
        if (trees.indexOf(tree) != std::optional<std::uint64_t>(i))
            fuzz::fail("a listed tree found at another number", text.toUtf8());
    }
    if (listed > 0 && writable(trees.tree(0))) {
        // The first tree as an expected parse is explained as allowed.
        Parser parser;
        const QString expected = bracketed(trees.tree(0));
        if (!explainExpected(parser, rules, rtl, clause, expected).licensed)
            fuzz::fail("a listed tree explained as not allowed", expected.toUtf8());
    }
    return 0;
}
