#include "workbench/CheckCommand.h"

#include "forest/ClauseForest.h"
#include "forest/ExpectedExplanation.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/RuleHelp.h"
#include "grammar/RuleWarnings.h"
#include "grammar/StepRecorder.h"
#include "grammar/Trace.h"
#include "grammar/WhyNot.h"
#include "storage/Clauses.h"
#include "storage/LanguageName.h"
#include "storage/RuleFiles.h"
#include "storage/TextCodec.h"
#include "storage/Workspace.h"
#include "storage/options.h"
#include "tree/ClauseTree.h"
#include "workbench/ClauseCheck.h"
#include "workbench/DifferenceSteps.h"
#include "workbench/ExpectedParses.h"
#include "workbench/ParseDifference.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString settingsFile = QStringLiteral("Quorvane.opt");

// The files of one folder, for reading only: every write and rename is
// refused, so nothing the readers would create or save reaches the disk.
class ReadOnlyFolder : public FileStore {
public:
    ReadOnlyFolder(FileStore& inner, const QString& dir)
        : inner(inner)
        , prefix(dir.isEmpty() ? QString() : QDir(dir).path() + QLatin1Char('/'))
    {
    }

    ReadResult read(const QString& path) override { return inner.read(prefix + path); }
    bool write(const QString& path, const QByteArray&, QString* error) override
    {
        if (error)
            *error = path + QStringLiteral(" (not written: the check only reads)");
        return false;
    }
    bool rename(const QString& from, const QString&, QString* error) override
    {
        if (error)
            *error = from + QStringLiteral(" (not renamed: the check only reads)");
        return false;
    }
    bool exists(const QString& path) override { return inner.exists(prefix + path); }

private:
    FileStore& inner;
    QString prefix;
};

QString tsvField(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}

// The clause parsed again with its steps recorded: for a clause in pieces,
// the Steps dock's sentences on why the rules left did not combine; for one
// that came to one constituent other than the expected one, which steps
// built the constituent where the two part.
QStringList whyFor(Parser& parser, const QStringList& ruleLines, bool rtl, const QString& clause,
    const ParseDifference& difference)
{
    StepRecorder recorder(parser);
    parser.observer = &recorder;
    const ClauseCheck check = checkClause(parser, ruleLines, rtl, clause);
    parser.observer = nullptr;
    if (check.status == ClauseStatus::Complete)
        return differenceSteps(difference, check.parse, recorder, parser, ruleLines);
    return whyNotSentences(
        whyNot(recorder, parser, rtl), int(parser.constituent.size()), parser.limitReached);
}

// A file the check needs must be there and read in full.
bool readable(FileStore& store, const QString& path, bool codePage, QString* problem)
{
    const FileStore::ReadResult file = store.read(path);
    if (file.status == FileStore::ReadResult::Missing) {
        *problem = path + QStringLiteral(" does not exist");
        return false;
    }
    *problem
        = textcodec::readProblem(file, path, codePage ? textcodec::decode : textcodec::decodeUtf8);
    return problem->isEmpty();
}

} // namespace

CheckReport runCheck(const CheckParameters& p, FileStore& disk)
{
    CheckReport report;
    // What the settings could not use often explains the trouble: a language
    // left out for its name leaves its files looking missing.
    const QStringList* settingsProblems = nullptr;
    auto trouble = [&](const QString& line) {
        report.errors << line;
        if (settingsProblems)
            report.errors << *settingsProblems;
        report.exitStatus = CheckReport::Trouble;
        return report;
    };
    // The readers trace as they go; here standard output is the user's.
    trace::Silence quiet;

    if (!p.dir.isEmpty() && !QFileInfo(p.dir).isDir())
        return trouble(QStringLiteral("cannot read the folder \"") + p.dir + QLatin1Char('"'));
    ReadOnlyFolder store(disk, p.dir);
    const QString where = p.dir.isEmpty() ? QStringLiteral("the working directory")
                                          : QLatin1Char('"') + p.dir + QLatin1Char('"');

    QString problem;
    if (!readable(store, settingsFile, true, &problem))
        return trouble(problem + QStringLiteral(" in ") + where);
    Workspace folder(store);
    folder.open(Workspace::Access::ReadOnly);
    const options& opt = folder.settings();
    settingsProblems = &opt.readProblems;
    const QString name = p.language.isEmpty() ? opt.LanguageName : p.language;
    // Such a name has no files, whatever the settings hold.
    QString unsafe;
    if (!isSafeLanguageName(name, &unsafe))
        return trouble(unsafe);
    const Language* record = nullptr;
    QStringList known;
    for (const Language& lang : opt.Languages) {
        if (!record && lang.LanguageName == name)
            record = &lang;
        known << lang.LanguageName;
    }
    if (!record)
        return trouble(QStringLiteral("unknown language \"") + name + QStringLiteral("\" (known: ")
            + known.join(QStringLiteral(", ")) + QLatin1Char(')'));

    QStringList problems;
    auto collect = [&](const QString& message) { problems << message; };
    if (!readable(store, RuleFiles::fileName(name), true, &problem)
        || !readable(store, Clauses::fileName(name), false, &problem))
        return trouble(problem + QStringLiteral(" in ") + where);
    RuleFiles& psr = folder.rules();
    psr.report = collect;
    const QString rules = psr.readPSRs(name);
    Clauses& clauses = folder.clauses();
    clauses.report = collect;
    const QStringList clauseList = clauses.readClauses(name);
    ExpectedParses expectedFile(folder.store());
    expectedFile.report = collect;
    const QStringList expected = expectedFile.read(name).lines;
    if (!problems.isEmpty()) {
        for (const QString& message : problems)
            report.errors << message;
        report.exitStatus = CheckReport::Trouble;
        return report;
    }

    const QStringList ruleLines = plainTextOfPane(rules).split(QLatin1Char('\n'));
    Parser parser;
    // Read once on their own, so that rules in error are told even when no
    // clause has an expected parse, or there is no clause at all.
    {
        trace::Silence silence;
        parser.parse(ruleLines, QString(), record->rtl);
    }
    for (const RuleLineError& error : parser.ruleLineErrors)
        report.errors << name + QStringLiteral(" rules, line ") + QString::number(error.line + 1)
                + QStringLiteral(": ") + ruleLineHelp(error, ruleLines, record->rtl).simplified();
    // Told, but they fail nothing: the reading takes these lines as it always has.
    RuleWarnings warnings;
    for (const RuleLineWarning& w : warnings.find(ruleLines, record->rtl, parser.rulesStoppedAt))
        report.errors << name + QStringLiteral(" rules, line ") + QString::number(w.line + 1)
                + QStringLiteral(": warning: ") + w.text;
    StatusCounts counts;
    QString& out = report.output;
    if (p.tsv)
        out += QStringLiteral("clause\tstatus\tpieces\texpected\tdifference\twords\tparse")
            + (p.parses ? QStringLiteral("\tparses") : QString())
            + (p.why ? QStringLiteral("\twhy\n") : QStringLiteral("\n"));
    for (int i = 0; i < clauseList.size(); ++i) {
        const ClauseCheck check = checkClause(parser, ruleLines, record->rtl, clauseList[i]);
        const QString want = expected.value(i);
        counts.add(check, want);
        const bool hasExpected = !want.isEmpty();
        const bool matches = check.parse == want;
        const ParseDifference parted
            = hasExpected && !matches ? firstDifference(check.parse, want) : ParseDifference();
        const QString difference = hasExpected && !matches ? describe(parted) : QString();
        // Only the clauses that need it are parsed a second time.
        QStringList why
            = p.why && (check.status == ClauseStatus::Pieces || (hasExpected && !matches))
            ? whyFor(parser, ruleLines, record->rtl, clauseList[i], parted)
            : QStringList();
        // The rows have no other place for it; the lines say it in the status.
        if (p.why && p.tsv) {
            for (const LackingDaughter& l : check.lacking)
                why << lackingText(l);
        }
        // How the expected parse stands to the trees the rules allow.
        if (p.why && hasExpected && !matches)
            why << explainExpected(parser, ruleLines, record->rtl, clauseList[i], want).lines();
        std::optional<ClauseForest> forest;
        if (p.parses)
            forest = clauseForest(parser, ruleLines, record->rtl, clauseList[i], want);
        if (p.tsv) {
            out += QString::number(i + 1) + QLatin1Char('\t') + statusKey(check.status)
                + QLatin1Char('\t') + QString::number(check.pieces) + QLatin1Char('\t')
                + (!hasExpected   ? QStringLiteral("none")
                        : matches ? QStringLiteral("match")
                                  : QStringLiteral("differ"))
                + QLatin1Char('\t') + tsvField(difference) + QLatin1Char('\t')
                + tsvField(check.words) + QLatin1Char('\t') + tsvField(check.parse);
            if (forest)
                out += QLatin1Char('\t')
                    + (forest->trees->count().isInfinite() ? QStringLiteral("inf")
                                                           : forest->trees->count().toString());
            if (p.why)
                out += QLatin1Char('\t') + tsvField(why.join(QLatin1Char('\n')));
            out += QLatin1Char('\n');
        } else {
            out += QString::number(i + 1) + QStringLiteral(" \"") + check.words
                + QStringLiteral("\": ")
                + statusText(check)
                // The note on a lacking daughter holds commas of its own.
                + (check.lacking.isEmpty() ? QStringLiteral(", ") : QStringLiteral("; "))
                + (!hasExpected ? QStringLiteral("no expected parse")
                        : matches
                        ? QStringLiteral("matches the expected parse")
                        : QStringLiteral("differs from the expected parse: ") + difference)
                + (forest ? QStringLiteral("; ") + forest->summary() : QString())
                + QLatin1Char('\n');
            for (const QString& sentence : why)
                out += QStringLiteral("    ") + sentence + QLatin1Char('\n');
        }
    }
    if (!p.tsv) {
        QString summary = name + QStringLiteral(", ") + QString::number(clauseList.size())
            + (clauseList.size() == 1 ? QStringLiteral(" clause: ") : QStringLiteral(" clauses: "))
            + statusCountsText(counts);
        const QString expectations = expectationCountsText(counts);
        summary += QStringLiteral("; ")
            + (expectations.isEmpty() ? QStringLiteral("no expected parses") : expectations);
        out += summary + QLatin1Char('\n');
    }
    if (counts.differing > 0)
        report.exitStatus = CheckReport::Differs;
    if (!parser.ruleLineErrors.empty())
        report.exitStatus = CheckReport::RulesInError;
    return report;
}
