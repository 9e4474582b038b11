// Reads a working folder after the program was killed, as the next start
// would, without writing anything: `quorvane_killcheck DIR` prints the
// current clause of the current language and exits 0 when every file is
// whole and the clause index is valid, or says what is wrong and exits 1.

#include "grammar/Trace.h"
#include "storage/Workspace.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

int fail(const QString& what)
{
    std::printf("broken: %s\n", what.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return fail("usage: quorvane_killcheck DIR");
    trace::setSink([](const QString&) {});
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : QDir().entryList(QDir::Files))
        if (name.contains(".unreadable"))
            return fail(name + " was kept aside as unreadable");

    // A store that refuses writes: a missing settings file must not be
    // made here, and a file read in part must not be kept aside.
    if (!QFile::exists("Quorvane.opt"))
        return fail("the settings file is gone");
    Workspace folder;
    folder.open(Workspace::Access::ReadOnly);
    const options& settings = folder.settings();
    if (!settings.readProblems.isEmpty())
        return fail("the settings file reads with problems: " + settings.readProblems.join(' '));

    QStringList problems;
    RuleFiles& rules = folder.rules();
    rules.report = [&](const QString& text) { problems << text; };
    Clauses& clauses = folder.clauses();
    clauses.report = [&](const QString& text) { problems << text; };
    QString current;
    for (const Language& language : settings.Languages) {
        rules.readPSRs(language.LanguageName);
        const QStringList read = clauses.readClauses(language.LanguageName);
        if (!problems.isEmpty())
            return fail(language.LanguageName + ": " + problems.join(' '));
        if (language.currentClause < 0 || language.currentClause >= read.size())
            return fail(QStringLiteral("%1: clause %2 of %3")
                            .arg(language.LanguageName)
                            .arg(language.currentClause + 1)
                            .arg(read.size()));
        if (language.LanguageName == settings.LanguageName)
            current = read.at(language.currentClause);
    }
    std::printf("%s\n", current.toUtf8().constData());
    return 0;
}
