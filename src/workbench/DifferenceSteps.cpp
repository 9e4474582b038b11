/*
 * Explains which parse steps built the constituent where a parse and its expected parse part. The
 * bracketed text is read into a flat list of constituents, one index is chosen in it, and the node
 * at that same index in the parser's tree is matched against the recorded steps. The text, the
 * parser and the record must therefore come from the same run, or the index would point at an
 * unrelated node.
 */
#include "workbench/DifferenceSteps.h"

#include "grammar/Parser.h"
#include "grammar/StepRecorder.h"
#include "workbench/ParseDifference.h"

#include <QCoreApplication>

namespace {

// The constituent at `index` of the reading order: the nodes with children,
// each before those inside it, as the bracketed parse writes them.
const NODE* nodeAt(const NodeList& list, int index)
{
    // Counts only nodes with children, parent first: if A holds B and C and B holds D, all with
    // children, index 2 is D and C is 3. The lambda is handed itself as an argument because it
    // cannot name itself while its type is still being deduced.
    int seen = 0;
    const NODE* found = nullptr;
    auto visit = [&](const NODE& node, const auto& self) -> void {
        if (found || node.child.empty())
            return;
        if (seen++ == index) {
            found = &node;
            return;
        }
        for (const auto& child : node.child)
            self(*child, self);
    };
    for (const auto& node : list)
        visit(*node, visit);
    return found;
}

QString span(int first, int last)
{
    return first == last
        ? QCoreApplication::translate("ParseDifference", "word %1").arg(first)
        : QCoreApplication::translate("ParseDifference", "words %1-%2").arg(first).arg(last);
}

// Word numbers start at 1 and include both ends: first 2 and last 4 become mid(1, 3).
QString wordsOf(const QStringList& words, int first, int last)
{
    return words.mid(first - 1, last - first + 1).join(QLatin1Char(' '));
}

// "PP over "into" (word 4) was built by step 3 (line 7: PP <- P NP)."
QString builtBy(const Constituent& c, const QStringList& words, const NODE* node,
    const StepRecorder& record, const QStringList& ruleLines)
{
    QStringList steps;
    for (const ParseStep& step : record.steps) {
        // Steps are matched by node address, not by label or words. Without the null test, a node
        // that was not found would match any step whose phrase is null. Filling all three places
        // in one arg call keeps a "%1" inside a rule line from being taken for a place marker.
        if (node && step.phrase == node)
            steps << QCoreApplication::translate("DifferenceSteps", "step %1 (line %2: %3)")
                         .arg(QString::number(step.number), QString::number(step.ruleLine + 1),
                             ruleLines.value(step.ruleLine).trimmed());
    }
    const QString over = wordsOf(words, c.first, c.last);
    if (steps.isEmpty())
        return QCoreApplication::translate("DifferenceSteps",
            "%1 over \"%2\" (%3) is the clause's own category: no step built it.")
            .arg(c.label, over, span(c.first, c.last));
    return QCoreApplication::translate("DifferenceSteps", "%1 over \"%2\" (%3) was built by %4.")
        .arg(c.label, over, span(c.first, c.last), steps.join(QStringLiteral(", ")));
}

} // namespace

QStringList differenceSteps(const ParseDifference& d, const QString& parse,
    const StepRecorder& record, const Parser& parser, const QStringList& ruleLines)
{
    const ReadParse read = readBracketedParse(parse);
    if (!read.ok)
        return {};
    int index = -1;
    QStringList out;
    switch (d.kind) {
    case ParseDifference::Label:
    case ParseDifference::OnlyInParse:
        index = d.index;
        break;
    case ParseDifference::OnlyExpected:
        // The last of those that hold the words is the innermost.
        for (int i = 0; i < read.constituents.size(); ++i) {
            // Each hit overwrites the one before. For expected words 2-3 and constituents over
            // 1-5, 1-3 and 2-2, index ends at 1, the one over 1-3.
            const Constituent& c = read.constituents[i];
            if (c.first <= d.first && c.last >= d.last)
                index = i;
        }
        if (index >= 0) {
            const Constituent& c = read.constituents[index];
            out << QCoreApplication::translate(
                "DifferenceSteps", "In the parse, \"%1\" (%2) lies inside %3 over \"%4\" (%5).")
                       .arg(d.words, span(d.first, d.last), c.label,
                           wordsOf(read.words, c.first, c.last), span(c.first, c.last));
        }
        break;
    default:
        return {};
    }
    // Still -1 when no constituent holds the words; an index taken from the difference is also
    // checked here before it is used.
    if (index < 0 || index >= read.constituents.size())
        return out;
    out << builtBy(
        read.constituents[index], read.words, nodeAt(parser.constituent, index), record, ruleLines);
    return out;
}
