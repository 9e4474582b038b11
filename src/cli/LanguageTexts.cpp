/*
 * Gathers what a read-only command needs of one language into a plain struct. The folder is
 * checked first, then the language is chosen, then the rule and clause files are test-read, and
 * only after that are the texts taken through the workspace. A failure at any of these steps
 * returns nothing.
 */
#include "cli/LanguageTexts.h"

#include "cli/CommandFolder.h"
#include "storage/Clauses.h"
#include "storage/FolderPathStore.h"
#include "storage/Language.h"
#include "storage/RuleFiles.h"
#include "storage/TextCodec.h"
#include "storage/Workspace.h"
#include "tree/ClauseTree.h"
#include "workbench/ExpectedParses.h"

std::optional<LanguageTexts> readLanguageTexts(
    const QString& dir, const QString& asked, CommandReport& report)
{
    const auto fail = [&](const QString& line) {
        report.errors << line;
        report.exitStatus = 1;
        return std::nullopt;
    };
    if (!folderUsable(dir))
        return fail(QStringLiteral("cannot read the folder \"") + dir + QLatin1Char('"'));
    FolderPathStore files(FileStore::disk(), dir);
    Workspace folder(dir);
    const FolderLanguage found = openLanguage(folder, asked, KnownLanguages::EachOnce, report);
    if (!found.record)
        return std::nullopt;
    // Each file is tried with the decoder paired with it, and the first problem ends the reading
    // with exit status 1.
    for (const auto& [path, decoder] :
        { std::make_pair(RuleFiles::fileName(found.name), textcodec::decode),
            std::make_pair(Clauses::fileName(found.name), textcodec::decodeUtf8) })
        if (const QString why = textcodec::readProblem(files.read(path), path, decoder);
            !why.isEmpty())
            return fail(why);

    LanguageTexts texts;
    texts.name = found.name;
    texts.rtl = found.record->rtl;
    texts.currentClause = found.record->currentClause;
    texts.ruleLines = plainTextOfPane(folder.rules().readPSRs(found.name)).split(QLatin1Char('\n'));
    texts.clauses = folder.clauses().readClauses(found.name);
    ExpectedParses expectedFile(folder.store());
    // These messages become error lines but leave the exit status alone, so the command still
    // runs.
    expectedFile.report = [&report](const QString& message) { report.errors << message; };
    texts.expected = expectedFile.read(found.name).lines;
    // Gives each clause an entry: 5 clauses with 3 lines read get two empty strings.
    while (texts.expected.size() < texts.clauses.size())
        texts.expected << QString();
    return texts;
}
