/*
 * Appends imported trees to a language's files in the working folder. Each tree becomes a clause,
 * an expected parse and a line of marks, and the three belong together only by having the same
 * line number, so the lists are brought to equal length before anything is appended. The name, the
 * folder, the write permissions and the existing contents are checked first, and any problem there
 * ends the import before a write. The rule file and the language's settings record follow once the
 * other files are written.
 */
#include "workbench/TreeImport.h"

#include "marks/LanguageMarks.h"
#include "marks/Marks.h"
#include "storage/Clauses.h"
#include "storage/FolderBound.h"
#include "storage/LanguageName.h"
#include "storage/RuleFiles.h"
#include "storage/Workspace.h"
#include "storage/options.h"
#include "workbench/ExpectedParses.h"

#include <QCoreApplication>

namespace {

bool known(const options& opt, const QString& name)
{
    for (const Language& record : opt.Languages)
        if (record.LanguageName == name)
            return true;
    return false;
}

} // namespace

// Gives three marks per pair: the index on the phrase, the same index on the trace, and an arrow
// with the trace as target and the phrase as head. For an NP over words 1-2 with its trace at word
// 5, the trace's address is 5-5 with an empty label.
MarksLine indexPairMarks(const BracketedTree& tree)
{
    MarksLine marks;
    for (const IndexPair& pair : tree.indexPairs) {
        const NodeAddress trace { QString(), pair.trace, pair.trace };
        const NodeAddress phrase { pair.label, pair.first, pair.last };
        Mark index;
        index.kind = Mark::Index;
        index.index = pair.index;
        index.target = phrase;
        marks.set(index);
        index.target = trace;
        marks.set(index);
        Mark arrow;
        arrow.kind = Mark::Arrow;
        arrow.target = trace;
        arrow.head = phrase;
        marks.set(arrow);
    }
    return marks;
}

TreeImportResult importTrees(Workspace& folder, const TreeImport& request)
{
    TreeImportResult result;
    QString reason;
    // Comes first because the file names below are formed from this name.
    if (!isSafeLanguageName(request.language, &reason)) {
        result.error = QCoreApplication::translate(
            "TreeImport", "the language name \"%1\" cannot be used: %2")
                           .arg(request.language, reason);
        return result;
    }
    if (folder.readOnly()) {
        result.error
            = QCoreApplication::translate("TreeImport", "the folder is open for reading only");
        return result;
    }

    // Refused before anything is read: half an import is worse than none.
    for (const QString& name :
        { Clauses::fileName(request.language), ExpectedParses::fileName(request.language),
            RuleFiles::fileName(request.language), LanguageMarks::fileName(request.language) }) {
        switch (writeRefusal(name)) {
        case WriteRefusal::None:
            // Goes on with the next file of the loop; all four have to pass before the import
            // proceeds.
            continue;
        case WriteRefusal::LinkOutOfFolder:
            result.error = QCoreApplication::translate("TreeImport",
                "nothing was imported: %1 is a link to a file outside the working folder, "
                "which is never written")
                               .arg(name);
            return result;
        case WriteRefusal::ReadOnly:
            result.error
                = QCoreApplication::translate("TreeImport", "nothing was imported: %1 is read-only")
                      .arg(name);
            return result;
        }
    }

    // Stores of their own: the window's hold its current language in memory.
    QStringList problems;
    // The three stores share this list, which takes their messages from reading and from writing
    // alike.
    auto collect = [&problems](const QString& message) { problems << message; };
    Clauses clauseFile(folder.store());
    clauseFile.report = collect;
    ExpectedParses expectedFile(folder.store());
    expectedFile.report = collect;
    const bool hadFiles = clauseFile.fileExists(request.language);
    // A language without a clause file starts from an empty list, and no read is tried.
    QStringList clauses = hadFiles ? clauseFile.readClauses(request.language) : QStringList();
    const ExpectedParses::Read expected = expectedFile.read(request.language);
    ClauseSidecar marksFile(folder.store(), LanguageMarks::suffix(), QStringLiteral("marks"));
    marksFile.report = collect;
    const ClauseSidecar::Read marks = marksFile.read(request.language);
    // The lists read here are written back with the trees appended, so going on after a partial
    // read would lose the lines that were not read.
    if (!problems.isEmpty() || !expected.complete || !marks.complete) {
        result.error = QCoreApplication::translate("TreeImport", "nothing was imported: %1")
                           .arg(!problems.isEmpty()     ? problems.join(QLatin1Char(' '))
                                   : !expected.complete ? QCoreApplication::translate(
                                         "TreeImport", "the expected parses cannot be read in full")
                                                        : QCoreApplication::translate("TreeImport",
                                                            "the marks cannot be read in full"));
        return result;
    }
    // The one empty clause a new language starts with gives way.
    if (clauses == QStringList { QString() })
        clauses.clear();

    QStringList expectedLines = expected.lines.mid(0, clauses.size());
    while (expectedLines.size() < clauses.size())
        expectedLines << QString();
    // Marks lines stay beside their clauses: the file is padded, and made
    // only when a tree brings marks.
    QStringList marksLines = marks.lines.mid(0, clauses.size());
    while (marksLines.size() < clauses.size())
        marksLines << QString();
    result.firstAdded = clauses.size() + 1;
    for (const BracketedTree& tree : request.trees) {
        clauses << clauseNotation(tree);
        expectedLines << parseNotation(tree);
        const MarksLine line = indexPairMarks(tree);
        marksLines << line.text();
        // Counts trees that bring marks, not the marks themselves.
        if (!line.isEmpty())
            ++result.marked;
    }
    result.added = request.trees.size();

    clauseFile.setWriter(folder.writer());
    clauseFile.clauses = clauses;
    // A marks file that exists is rewritten even when no tree has marks, so that it keeps a line
    // for each new clause.
    const bool writeMarks = marks.found || result.marked > 0;
    // The order is clauses, expected parses, marks, and a write that fails skips those after it.
    if (!clauseFile.writeClauses(request.language)
        || !expectedFile.write(request.language, expectedLines)
        || (writeMarks && !marksFile.write(request.language, marksLines))) {
        result.error
            = QCoreApplication::translate("TreeImport", "the files could not be written: %1")
                  .arg(problems.join(QLatin1Char(' ')));
        return result;
    }
    RuleFiles rules(folder.store());
    rules.setWriter(folder.writer());
    rules.readPSRs(request.language); // makes the empty rule file a new language has

    options& opt = folder.settings();
    // Reached only after the writes succeeded, so a failed one adds no language to the settings.
    // If takeRemovedLanguage gives back a record it is used as it is, otherwise a fresh one is
    // made.
    if (!known(opt, request.language)) {
        opt.Languages.push_back(
            opt.takeRemovedLanguage(request.language).value_or(Language(request.language)));
        opt.writeOptions();
        result.languageCreated = true;
    }
    folder.flush();
    // Also catches what was reported after the writes. The counts in the result are filled in by
    // now even on failure, so callers have to look at ok first.
    if (!problems.isEmpty()) {
        result.error = problems.join(QLatin1Char(' '));
        return result;
    }
    result.ok = true;
    return result;
}
