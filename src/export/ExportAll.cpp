/*
 * Exports a language's clauses one by one, choosing each clause's tree, laying it out and passing
 * it to exportDiagram under a numbered file name. A clause that fails is noted in the report and
 * the loop goes on; only the progress callback can stop it early.
 */
#include "export/ExportAll.h"

#include "export/DiagramExport.h"
#include "tree/ClauseTree.h"

#include <QDir>

ClauseTree LanguageExport::clauseTree(int index, const FontLabelMetrics& metrics) const
{
    if (treeOf(index) == TreeChoice::Expected)
        return treeOfExpected(expected.value(index), metrics);
    // value() gives an empty string for an index past the end of the list.
    return treeOfClause(ruleLines, clauses.value(index), style.rtl, metrics);
}

bool LanguageExport::lacksExpected(int index) const
{
    return treeOf(index) == TreeChoice::Expected && expected.value(index).isEmpty();
}

ExportAllReport exportAllClauses(const LanguageExport& language, const ExportOptions& options,
    const QString& folder, const std::function<bool(int done, int total)>& progress)
{
    ExportAllReport report;
    const FontLabelMetrics metrics(language.style.terminalNodeFont, language.style.otherNodeFont);
    const int total = language.clauses.size();
    const QDir dir(folder);
    for (int i = 0; i < total; ++i) {
        // Asked before any work on the clause, so files written earlier stay on disk and in the
        // report.
        if (progress && !progress(i, total)) {
            report.cancelled = true;
            return report;
        }
        if (language.lacksExpected(i)) {
            report.withoutExpected << i + 1;
            continue;
        }
        const QString name = exportFileName(language.language, i + 1, total, options.format);
        const ClauseTree tree = language.clauseTree(i, metrics);
        // A tree that cannot be drawn is reported with its own problem, since the condition below
        // then never calls exportDiagram.
        QString error = tree.problem;
        ExportOptions clauseOptions = options;
        clauseOptions.marks = MarksLine::fromText(language.marks.value(i)).marks();
        clauseOptions.glosses = glossesFromLine(language.glosses.value(i));
        if (tree.drawable
            && exportDiagram(
                tree.topNode.get(), language.style, clauseOptions, dir.filePath(name), &error)) {
            report.files << dir.filePath(name);
            continue;
        }
        report.problems << QStringLiteral("clause ") + QString::number(i + 1) + QStringLiteral(": ")
                + error;
    }
    if (progress)
        progress(total, total);
    return report;
}
