/*
 * Finds the first place where two bracketed parses part and puts it into words for the user. Each
 * text is read into a flat list of words and a list of constituents in reading order, with word
 * numbers counted from 1. firstDifference() compares the words first, then walks the two
 * constituent lists side by side, and describe() turns its result into a sentence.
 */
#include "workbench/ParseDifference.h"

#include "grammar/TreeText.h"

#include <QCoreApplication>

#include <tuple>

namespace {

// The character, from 0, at a line and column counted from 1.
int offsetOf(const QString& text, int line, int column)
{
    int start = 0;
    for (int l = 1; l < line; ++l) {
        const int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            break;
        start = end + 1;
    }
    return qMin(start + column - 1, int(text.size()));
}

// Appends the words under `node` and, when it has children, itself as a
// constituent before those inside it.
void collect(const TreeNode& node, ReadParse& out)
{
    if (node.isWord()) {
        out.words << node.label;
        return;
    }
    // An index, not a reference: the recursion appends to the same vector and may move its
    // elements. The last word is known only after the children are read, so it is filled in
    // afterwards. For S over NP (a b) and V (c) this gives S 1-3, NP 1-2, V 3-3.
    const int index = out.constituents.size();
    out.constituents.append(Constituent { node.label, out.words.size() + 1, 0, 0 });
    for (const TreeNode& child : node.children)
        collect(child, out);
    out.constituents[index].last = out.words.size();
}

// Reading order of two constituents of different parses over the same words.
auto key(const Constituent& c)
{
    // Earlier start first, then the longer span, then the outer one of a unary chain, which puts a
    // parent before its children. The label is left out on purpose: two constituents with equal
    // keys but different labels are one place with another label.
    return std::make_tuple(c.first, -c.last, c.chain);
}

QString wordsOf(const QStringList& words, int first, int last)
{
    return words.mid(first - 1, last - first + 1).join(QLatin1Char(' '));
}

} // namespace

ReadParse readBracketedParse(const QString& parse)
{
    // The output pane's text: nothing, not even a blank, outside the brackets.
    const BracketsRead read = readBrackets(parse, TreeNotation::Parse, false);
    ReadParse result;
    if (read.error.isError()) {
        result.errorAt = offsetOf(parse, read.error.line, read.error.column);
        result.error = read.error.reason;
        return result;
    }
    for (const TreeNode& node : read.nodes)
        collect(node, result);
    // Over the same words as the one before means inside it: a unary
    // chain, counted from its outermost.
    QVector<Constituent>& cs = result.constituents;
    // Comparing with the neighbour is enough, because an only child directly follows its parent in
    // the list. S over VP over the same words gives chain 0 and 1.
    for (int i = 1; i < cs.size(); ++i) {
        if (cs[i].first == cs[i - 1].first && cs[i].last == cs[i - 1].last)
            cs[i].chain = cs[i - 1].chain + 1;
    }
    result.ok = true;
    return result;
}

ParseDifference firstDifference(const QString& parse, const QString& expected)
{
    ParseDifference d;
    // Equal texts are never read, so they count as no difference even when they could not be read
    // as a parse.
    if (parse == expected)
        return d;
    const ReadParse got = readBracketedParse(parse);
    const ReadParse want = readBracketedParse(expected);
    if (!got.ok || !want.ok) {
        d.kind = ParseDifference::Unreadable;
        return d;
    }
    // Must come before the constituents: their word numbers can be compared only over the same
    // words.
    if (got.words != want.words) {
        int i = 0;
        while (i < got.words.size() && i < want.words.size() && got.words[i] == want.words[i])
            ++i;
        // For "a b" against "a b c" the loop stops at i = 2: word 3, inParse false, inExpected
        // true. value() gives an empty string for the side that has ended.
        d.kind = ParseDifference::Words;
        d.first = d.last = i + 1;
        d.inParse = i < got.words.size();
        d.inExpected = i < want.words.size();
        d.words = got.words.value(i);
        d.expectedWords = want.words.value(i);
        return d;
    }
    // Both lists are in reading order; walk them side by side.
    int i = 0;
    int j = 0;
    // Works like a merge of two sorted lists: equal keys advance both, and otherwise the smaller
    // key is the constituent the other side lacks. With NP 1-2 in the parse and VP 2-3 expected at
    // the same step, NP has the smaller key and is reported as only in the parse.
    for (;;) {
        const bool haveGot = i < got.constituents.size();
        const bool haveWant = j < want.constituents.size();
        if (!haveGot && !haveWant)
            break;
        if (haveGot && haveWant && key(got.constituents[i]) == key(want.constituents[j])) {
            const Constituent& a = got.constituents[i];
            const Constituent& b = want.constituents[j];
            if (a.label != b.label) {
                d.kind = ParseDifference::Label;
                d.index = i;
                d.label = a.label;
                d.expectedLabel = b.label;
                d.first = a.first;
                d.last = a.last;
                d.words = wordsOf(got.words, a.first, a.last);
                return d;
            }
            ++i;
            ++j;
            continue;
        }
        if (haveGot && (!haveWant || key(got.constituents[i]) < key(want.constituents[j]))) {
            const Constituent& a = got.constituents[i];
            d.kind = ParseDifference::OnlyInParse;
            d.index = i;
            d.label = a.label;
            d.first = a.first;
            d.last = a.last;
            d.words = wordsOf(got.words, a.first, a.last);
            return d;
        }
        // There is an expected constituent here: either the parse's list has ended, or the
        // expected key is the smaller one. No index is set, as the parse has no such constituent.
        const Constituent& b = want.constituents[j];
        d.kind = ParseDifference::OnlyExpected;
        d.expectedLabel = b.label;
        d.first = b.first;
        d.last = b.last;
        d.words = wordsOf(want.words, b.first, b.last);
        return d;
    }
    // Same words, same constituents, yet other texts: cannot happen for
    // texts that read back, but say something true if it does.
    d.kind = ParseDifference::Unreadable;
    return d;
}

QString describe(const ParseDifference& d)
{
    const QString span = d.first == d.last
        ? QCoreApplication::translate("ParseDifference", "word %1").arg(d.first)
        : QCoreApplication::translate("ParseDifference", "words %1-%2").arg(d.first).arg(d.last);
    switch (d.kind) {
    case ParseDifference::None:
        return QString();
    case ParseDifference::Unreadable:
        return QCoreApplication::translate(
            "ParseDifference", "the expected parse cannot be read as a parse");
    case ParseDifference::Words:
        // The number goes in first and the word last, so a "%2" inside the word is not taken for a
        // place to fill.
        if (!d.inParse)
            return QCoreApplication::translate(
                "ParseDifference", "the parse ends before word %1 \"%2\" of the expected parse")
                .arg(d.first)
                .arg(d.expectedWords);
        if (!d.inExpected)
            return QCoreApplication::translate(
                "ParseDifference", "word %1 \"%2\" is not in the expected parse")
                .arg(d.first)
                .arg(d.words);
        return QCoreApplication::translate(
            "ParseDifference", "word %1 is \"%2\", the expected parse has \"%3\"")
            .arg(d.first)
            .arg(d.words, d.expectedWords);
    // One pass over the values: a word may hold a "%".
    case ParseDifference::Label:
        return QCoreApplication::translate(
            "ParseDifference", "%1 over \"%2\" (%3) where %4 was expected")
            .arg(d.label, d.words, span, d.expectedLabel);
    case ParseDifference::OnlyInParse:
        return QCoreApplication::translate(
            "ParseDifference", "%1 over \"%2\" (%3) is in the parse but not expected")
            .arg(d.label, d.words, span);
    case ParseDifference::OnlyExpected:
        return QCoreApplication::translate(
            "ParseDifference", "%1 over \"%2\" (%3) is expected but not in the parse")
            .arg(d.expectedLabel, d.words, span);
    }
    return QString();
}
