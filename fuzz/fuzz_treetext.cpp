// A file of bracketed trees from another tool: whatever is read, written out
// again (in the program's notation, Penn style and square brackets) and read
// back, is the same tree; an error always names a line and a column.

#include "FuzzSupport.h"
#include "export/TreeTextExport.h"
#include "grammar/TreeText.h"

#include <utility>

namespace {

void checkError(const TreeTextError& error, const QString& text)
{
    if (error.line < 1 || error.column < 1 || error.reason.isEmpty())
        fuzz::fail("an error without a line, a column or a reason", text.toUtf8());
    if (error.line > text.count(QLatin1Char('\n')) + 1)
        fuzz::fail("an error past the last line", text.toUtf8());
}

// `keepEmpty`: the tree was read with its empty elements, and so is read back.
void readsBack(const BracketedTree& tree, const QString& text, bool keepEmpty = false)
{
    const QString parse = parseNotation(tree);
    const ClauseTreeRead own = readClauseTree(parse, { TreeNotation::Parse, true });
    if (own.error.isError() || parseNotation(own.tree) != parse)
        fuzz::fail("the program's notation does not read back", parse.toUtf8());
    for (const BracketStyle style : { BracketStyle::Penn, BracketStyle::Square }) {
        const BracketedTreeText written = bracketedTreeText(tree, style);
        if (written.text.isEmpty()) {
            if (written.problem.isEmpty())
                fuzz::fail("a tree refused without a reason", parse.toUtf8());
            continue;
        }
        if (written.text.contains(QLatin1Char('\n')))
            fuzz::fail("a tree written on more than one line", written.text.toUtf8());
        const TreeNotation notation
            = style == BracketStyle::Penn ? TreeNotation::Penn : TreeNotation::Square;
        const ClauseTreeRead again = readClauseTree(written.text, { notation, true, keepEmpty });
        if (again.error.isError() || parseNotation(again.tree) != parse)
            fuzz::fail("a written tree reads back as another",
                text.toUtf8() + "\n---\n" + parse.toUtf8() + "\n---\n" + written.text.toUtf8());
    }
    if (clauseNotation(tree).count(QLatin1Char('(')) != 2 * tree.words().size())
        fuzz::fail("a clause item for other than each word", parse.toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    for (const bool keep : { false, true }) {
        const TreeTextRead read = readTreeText(text, { TreeNotation::Guess, keep });
        if (read.error.isError()) {
            checkError(read.error, text);
            if (!read.trees.isEmpty())
                fuzz::fail("trees given with an error", text.toUtf8());
            continue;
        }
        for (const BracketedTree& tree : read.trees)
            readsBack(tree, text);
    }
    // Read past the malformed trees: each is told, in the text's order, and
    // the good ones are trees like any other; an index pair names a word
    // and a phrase of its tree.
    for (const bool keepEmpty : { false, true }) {
        const TreeTextRead read
            = readTreeText(text, { TreeNotation::Guess, keepEmpty, keepEmpty, true });
        for (int i = 0; i < read.errors.size(); ++i) {
            checkError(read.errors[i], text);
            if (i > 0
                && std::make_pair(read.errors[i].line, read.errors[i].column)
                    < std::make_pair(read.errors[i - 1].line, read.errors[i - 1].column))
                fuzz::fail("errors out of the text's order", text.toUtf8());
        }
        if (read.error.isError() != !read.errors.isEmpty())
            fuzz::fail("the first error is not the first of the errors", text.toUtf8());
        for (const BracketedTree& tree : read.trees) {
            readsBack(tree, text, keepEmpty);
            const int words = tree.words().size();
            for (const IndexPair& pair : tree.indexPairs) {
                if (pair.trace < 1 || pair.trace > words || pair.first < 1 || pair.last < pair.first
                    || pair.last > words || pair.label.isEmpty())
                    fuzz::fail("an index pair outside its tree", text.toUtf8());
            }
        }
    }
    const ClauseTreeRead one = readClauseTree(text);
    if (one.error.isError())
        checkError(one.error, text);
    else
        readsBack(one.tree, text);
    return 0;
}
