#include "workbench/TreeImport.h"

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

TreeImportResult importTrees(Workspace& folder, const TreeImport& request)
{
    TreeImportResult result;
    QString reason;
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
    for (const QString& name : { Clauses::fileName(request.language),
             ExpectedParses::fileName(request.language), RuleFiles::fileName(request.language) }) {
        switch (writeRefusal(name)) {
        case WriteRefusal::None:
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
    auto collect = [&problems](const QString& message) { problems << message; };
    Clauses clauseFile(folder.store());
    clauseFile.report = collect;
    ExpectedParses expectedFile(folder.store());
    expectedFile.report = collect;
    const bool hadFiles = clauseFile.fileExists(request.language);
    QStringList clauses = hadFiles ? clauseFile.readClauses(request.language) : QStringList();
    const ExpectedParses::Read expected = expectedFile.read(request.language);
    if (!problems.isEmpty() || !expected.complete) {
        result.error = QCoreApplication::translate("TreeImport", "nothing was imported: %1")
                           .arg(problems.isEmpty() ? QCoreApplication::translate(
                                    "TreeImport", "the expected parses cannot be read in full")
                                                   : problems.join(QLatin1Char(' ')));
        return result;
    }
    // The one empty clause a new language starts with gives way.
    if (clauses == QStringList { QString() })
        clauses.clear();

    QStringList expectedLines = expected.lines.mid(0, clauses.size());
    while (expectedLines.size() < clauses.size())
        expectedLines << QString();
    result.firstAdded = clauses.size() + 1;
    for (const BracketedTree& tree : request.trees) {
        clauses << clauseNotation(tree);
        expectedLines << parseNotation(tree);
    }
    result.added = request.trees.size();

    clauseFile.setWriter(folder.writer());
    clauseFile.clauses = clauses;
    if (!clauseFile.writeClauses(request.language)
        || !expectedFile.write(request.language, expectedLines)) {
        result.error
            = QCoreApplication::translate("TreeImport", "the files could not be written: %1")
                  .arg(problems.join(QLatin1Char(' ')));
        return result;
    }
    RuleFiles rules(folder.store());
    rules.setWriter(folder.writer());
    rules.readPSRs(request.language); // makes the empty rule file a new language has

    options& opt = folder.settings();
    if (!known(opt, request.language)) {
        opt.Languages.push_back(
            opt.takeRemovedLanguage(request.language).value_or(Language(request.language)));
        opt.writeOptions();
        result.languageCreated = true;
    }
    folder.flush();
    if (!problems.isEmpty()) {
        result.error = problems.join(QLatin1Char(' '));
        return result;
    }
    result.ok = true;
    return result;
}
