/*
 * Measures the time and peak memory the program needs for oversized inputs: one very long rule
 * line, many rule lines, or many languages in the settings. Each measurement fills a temporary
 * folder and runs a child process on it through runChild, so that the peak belongs to that input
 * alone. For window starts, startWindowIn prints its own time as a start_ms line on standard
 * error, which startIn finds in the captured text.
 */
#include "HugeInputs.h"
#include "BenchFiles.h"

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "grammar/Parser.h"
#include "storage/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace huge {

namespace {

using Clock = std::chrono::steady_clock;

void writeEnglish(const QTemporaryDir& dir, const QByteArray& rules)
{
    benchfiles::writeFile(dir, "Quorvane.opt", benchfiles::exampleFile("Quorvane.opt"));
    benchfiles::writeFile(dir, "EnglishPSRs.txt", rules);
    benchfiles::writeFile(dir, "EnglishClauses.txt", benchfiles::exampleFile("EnglishClauses.txt"));
}

QByteArray program(const char* name)
{
    return QFile::encodeName(
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name));
}

// The child starts the window and says how long that took.
Run startIn(const QTemporaryDir& dir)
{
    Run run;
    QByteArray errors;
    double processMs = 0;
    if (!runChild({ program("quorvane_bench"), "--start-window-in", QFile::encodeName(dir.path()) },
            processMs, run.peakMiB, &errors))
        qFatal("the window did not start: %s", errors.constData());
    // The last match is taken because other messages may share standard error; the 9 below is the
    // length of the marker with its space.
    const int at = errors.lastIndexOf("start_ms ");
    if (at < 0)
        qFatal("the window's start gave no time: %s", errors.constData());
    // The child's own figure is kept rather than processMs, which also covers launching and ending
    // the process.
    run.ms = errors.mid(at + 9).trimmed().toDouble();
    return run;
}

// Daughters as rules have them, each numbered so that no two are the same.
QByteArray daughter(int i)
{
    static const char* const shapes[]
        = { "(Det%1)", "(AdjP%1)*", "N%1", "(PP%1|AdvP%1)*", "V%1[+pl]", "Adv%1" };
    // Both placeholders in a shape get the number: 9 % 6 = 3 gives (PP9|AdvP9)*.
    return QByteArray(shapes[i % 6]).replace("%1", QByteArray::number(i));
}

} // namespace

// Runs `arguments` (the program first), its standard output thrown away and
// its standard error into `errors`; false when it did not exit with 0 or 1.
bool runChild(std::vector<QByteArray> arguments, double& ms, double& peakMiB, QByteArray* errors)
{
    std::vector<char*> argv;
    // The pointers lead into `arguments`, the function's own copy, which must not change or go
    // away before the spawn.
    for (QByteArray& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // A writable array, since mkstemp puts the real name in place of the X's.
    char errorPath[] = "/tmp/quorvane_bench_XXXXXX";
    const int errorFile = mkstemp(errorPath);
    if (errorFile < 0)
        return false;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    // A file, unlike a pipe, cannot fill up and block the child while the parent sits in wait4.
    posix_spawn_file_actions_adddup2(&files, errorFile, 2);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(errorFile);
    int status = 0;
    rusage usage {};
    // wait4 reports the usage of this one child, where getrusage would mix in earlier ones; after
    // a failed spawn there is nothing to wait for.
    const bool waited = spawned == 0 && wait4(pid, &status, 0, &usage) == pid;
    ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    peakMiB = usage.ru_maxrss / 1024.0; // the kernel counts in KiB
    QFile error(QString::fromLocal8Bit(errorPath));
    if (errors && error.open(QIODevice::ReadOnly))
        *errors = error.readAll();
    error.remove();
    return waited && WIFEXITED(status) && WEXITSTATUS(status) <= 1;
}

Run checkOneRuleLine(int bytes)
{
    QByteArray line = "XP <- X";
    line.reserve(bytes + 32);
    // The line stops at the first daughter that reaches the size, so it may run over: for 20 bytes
    // it grows from 7 to 14 to 23.
    for (int i = 0; line.size() < bytes; ++i)
        line += ' ' + daughter(i);
    QTemporaryDir dir;
    writeEnglish(dir, benchfiles::exampleFile("EnglishPSRs.txt") + "\n" + line + "\n");
    Run run;
    if (!runChild({ program("quorvane"), "check", "--dir", QFile::encodeName(dir.path()) }, run.ms,
            run.peakMiB, nullptr))
        qFatal("quorvane check on a rule line of %d bytes failed", bytes);
    return run;
}

Run startWithRuleLines(int lines)
{
    QByteArray rules = benchfiles::exampleFile("EnglishPSRs.txt") + "\n";
    // Each line a rule of its own head, read and coloured like the others.
    for (int i = 0; i < lines; ++i)
        rules += "X" + QByteArray::number(i) + "P <- (Adv) X" + QByteArray::number(i) + " "
            + daughter(i) + "\n";
    QTemporaryDir dir;
    writeEnglish(dir, rules);
    return startIn(dir);
}

Run startWithLanguages(int languages)
{
    QByteArray settings = benchfiles::exampleFile("Quorvane.opt");
    for (int i = 0; i < languages; ++i)
        settings += "Language=Language" + QByteArray::number(i)
            + "\nFontName=Times New Roman\nFontSize=18\nKeyboard=en\nRTL=false\nCurrentClause=0\n";
    QTemporaryDir dir;
    writeEnglish(dir, benchfiles::exampleFile("EnglishPSRs.txt"));
    // Replaces the settings writeEnglish has just written, so it must come after that call.
    benchfiles::writeFile(dir, "Quorvane.opt", settings);
    return startIn(dir);
}

namespace {

// Answers each dialog at once as if it were cancelled, so that a start with nobody at the screen
// does not wait for a click.
class Unanswered : public Dialogs {
public:
    void about(QWidget*, const QString&, const QString&) override { }
    bool warningOkCancel(QWidget*, const QString&, const QString&) override { return false; }
    QColor getColor(const QColor&) override { return QColor(); }
    std::optional<QString> getText(QWidget*, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

} // namespace

int startWindowIn(const QString& folder)
{
    // Must come first, because the log file below is opened by a name relative to the current
    // folder.
    if (!QDir::setCurrent(folder))
        return 2;
    Unanswered dialogs;
    Dialogs::install(&dialogs);
    if (!std::freopen("Quorvane.stdout.log.txt", "w", stdout))
        return 2;
    // The time runs from before the workspace opens until the shown window has had its pending
    // events processed once.
    const auto start = Clock::now();
    Workspace workspace;
    workspace.open(Workspace::Access::ReadWrite);
    Parser parser;
    {
        // The inner block destroys the window before the flush, while the workspace, the parser
        // and the installed dialogs still exist.
        Ui_MainWindow window(workspace, parser);
        window.applySplitterSizes();
        window.show();
        QCoreApplication::processEvents();
        std::fprintf(stderr, "start_ms %.3f\n",
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::fflush(stderr);
    }
    workspace.flush();
    // `dialogs` is a local, so the installed pointer is cleared before it dangles.
    Dialogs::install(nullptr);
    return 0;
}

} // namespace huge
