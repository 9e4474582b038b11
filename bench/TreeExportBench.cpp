/*
 * Measures the export of imported trees and checks what comes back. Generated Penn text is
 * imported in this process into a temporary folder; then the bench starts itself again with
 * --peak-of, and that copy forks, runs the export and prints one line of figures. The parent
 * parses the line and compares the exported file with the expected text.
 */
#include "TreeExportBench.h"

#include "grammar/TreeText.h"
#include "storage/Workspace.h"
#include "workbench/TreeImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray tree(int i)
{
    // One arg call fills both places of %1, so tree 7 has dog7 and cat7.
    return QStringLiteral("( (S (NP-SBJ-1 (DT the) (JJ big) (NN dog%1))\n"
                          "    (VP (VBD chased) (NP (DT a) (NN cat%1))\n"
                          "      (PP-LOC (IN into) (NP (DT the) (NN garden)))\n"
                          "      (S (NP-SBJ (-NONE- *-1)) (VP (TO to) (VP (VB play)))))\n"
                          "    (. .)) )\n")
        .arg(i)
        .toUtf8();
}

// What the export gives back for tree(i): tags, the trace and the phrase
// it leaves empty gone.
QByteArray written(int i)
{
    // This has to change together with tree(), since the comparison is byte for byte, spaces and
    // line ends included.
    return QStringLiteral("(S (NP (DT the) (JJ big) (NN dog%1)) (VP (VBD chased) (NP (DT a) (NN "
                          "cat%1)) (PP (IN into) (NP (DT the) (NN garden))) (S (VP (TO to) (VP "
                          "(VB play))))) (. .))\n")
        .arg(i)
        .toUtf8();
}

} // namespace

QByteArray benchTreebank(int trees)
{
    QByteArray text;
    for (int i = 0; i < trees; ++i)
        text += tree(i);
    return text;
}

TreeExportRun measureExpectedTreeExport(int trees)
{
    TreeExportRun run;
    QTemporaryDir folder;
    {
        // The enclosing block destroys the workspace before the export opens the same folder from
        // another process.
        TreeTextRead read = readTreeText(QString::fromUtf8(benchTreebank(trees)));
        if (read.error.isError())
            qFatal("the treebank does not read: %s", qPrintable(read.error.text()));
        Workspace workspace(folder.path());
        if (workspace.lock() != Workspace::Lock::Held)
            qFatal("cannot lock the folder");
        workspace.open(Workspace::Access::ReadWrite);
        if (!importTrees(workspace, { "Treebank", std::move(read.trees) }).ok)
            qFatal("the import failed");
    }

    QTemporaryDir out;
    const QString output = out.filePath("back.mrg");
    QProcess launcher;
    launcher.start(QCoreApplication::applicationFilePath(),
        { "--peak-of", QCoreApplication::applicationDirPath() + "/quorvane", "export", "--dir",
            folder.path(), "--language", "Treebank", "--format", "penn", "--tree", "expected",
            "--all", "--output", output });
    if (!launcher.waitForFinished(600000))
        return run;
    const QStringList said = QString::fromLatin1(launcher.readAllStandardOutput()).split(' ');
    // The line "ms 12.5 peak_kib 20480 status 0" splits into six parts, with the figures at 1, 3
    // and 5. Any other shape or exit status leaves both figures at -1.
    if (said.size() != 6 || said[5].trimmed() != "0")
        return run;
    run.ms = said[1].toDouble();
    run.peakMiB = said[3].toDouble() / 1024.0; // the kernel counts in KiB

    QFile back(output);
    if (!back.open(QIODevice::ReadOnly))
        return run;
    const QByteArray bytes = back.readAll();
    QByteArray wanted;
    for (int i = 0; i < trees; ++i)
        wanted += written(i);
    run.sameTrees = bytes == wanted;
    return run;
}

int runForPeak(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    // Started before the fork, so the time covers creating the process and loading the program.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        execv(argv[2], argv + 2);
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and 127 then shows up as the status.
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    // wait4 reports the usage of this one child, which is where the peak comes from.
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return 2;
    const double ms
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
    // A program ended by a signal has no exit code and is reported as -1.
    std::printf("ms %.3f peak_kib %ld status %d", ms, usage.ru_maxrss,
        WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}
