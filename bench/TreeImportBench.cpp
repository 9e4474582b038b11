/*
 * Times treebank imports in two ways: inside this process, and through the quorvane program beside
 * the bench. A second measurement runs import, check and export as separate child processes over
 * one folder and records the time and peak memory of each. Both work on the same generated text,
 * and a failed import or check ends the whole bench through qFatal.
 */
#include "TreeImportBench.h"
#include "HugeInputs.h"

#include "grammar/TreeText.h"
#include "storage/Workspace.h"
#include "workbench/TreeImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

QByteArray treebank(int trees)
{
    QByteArray text;
    for (int i = 0; i < trees; ++i)
        text += QStringLiteral("( (S (NP-SBJ (DT the) (JJ big) (NN dog%1))\n"
                               "    (VP (VBD chased) (NP (DT a) (NN cat))\n"
                               "      (PP (IN into) (NP (DT the) (NN garden)))) (. .)) )\n")
                    .arg(i)
                    .toUtf8();
    return text;
}

QByteArray program(const char* name)
{
    // File name encoding gives the bytes the child process needs as its program path.
    return QFile::encodeName(
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name));
}

// Takes its own copy, so sorting leaves the caller's samples in order. An even count gives the
// upper middle value: 1, 2, 3, 4 gives 3. No samples give 0.
double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

} // namespace

TreeImportTimes measureTreeImport(int trees, int repeats)
{
    const QByteArray bytes = treebank(trees);
    QTemporaryDir source;
    QFile file(source.filePath("trees.mrg"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the treebank");
    // Closing flushes the buffered bytes, so that both imports read the complete file.
    file.close();

    std::vector<double> inProcess;
    std::vector<double> commandLine;
    // The in-process import names no folder for its workspace, so each round makes a fresh
    // temporary folder the current one and goes back afterwards.
    const QString previous = QDir::currentPath();
    for (int i = 0; i < repeats; ++i) {
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        QElapsedTimer timer;
        timer.start();
        {
            QFile in(source.filePath("trees.mrg"));
            in.open(QIODevice::ReadOnly);
            TreeTextRead read = readTreeText(QString::fromUtf8(in.readAll()));
            if (read.error.isError())
                qFatal("the treebank does not read: %s", qPrintable(read.error.text()));
            Workspace workspace;
            if (workspace.lock() != Workspace::Lock::Held)
                qFatal("cannot lock the folder");
            workspace.open(Workspace::Access::ReadWrite);
            if (!importTrees(workspace, { "Treebank", std::move(read.trees) }).ok)
                qFatal("the import failed");
        }
        // Taken after the block closes, so destroying the workspace counts as part of the import;
        // creating the temporary folder came before the timer and does not.
        inProcess.push_back(timer.nsecsElapsed() / 1e6);
        // Done before the round ends, because the temporary folder is removed then and the process
        // would be left standing in a deleted directory.
        QDir::setCurrent(previous);

        QTemporaryDir other;
        QProcess program;
        // Restarted after the second folder exists, so the figure holds just the program's start,
        // run and exit.
        timer.restart();
        program.start(QCoreApplication::applicationDirPath() + "/quorvane",
            { "import", "--language", "Treebank", "--trees", source.filePath("trees.mrg"), "--dir",
                other.path() });
        if (!program.waitForFinished(120000) || program.exitCode() != 0)
            qFatal("quorvane import failed: %s", program.readAllStandardError().constData());
        commandLine.push_back(timer.nsecsElapsed() / 1e6);
    }
    return { median(inProcess), median(commandLine) };
}

bool writeTreebank(int trees, const QString& path)
{
    const QByteArray bytes = treebank(trees);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TreeScale measureTreeScale(int trees)
{
    QTemporaryDir source;
    const QString path = source.filePath("trees.mrg");
    if (!writeTreebank(trees, path))
        qFatal("cannot write the treebank");
    // All three steps share this folder: check and export work on what the import stored there, so
    // the import has to come first.
    QTemporaryDir folder;
    const QByteArray dir = QFile::encodeName(folder.path());
    TreeScale scale;
    QByteArray errors;
    if (!huge::runChild({ program("quorvane"), "import", "--language", "Treebank", "--trees",
                            QFile::encodeName(path), "--dir", dir },
            scale.import.ms, scale.import.peakMiB, &errors))
        qFatal("quorvane import of %d trees failed: %s", trees, errors.constData());
    // The rules are empty: every clause is checked against its tree and
    // differs, so the check exits 1.
    if (!huge::runChild({ program("quorvane"), "check", "--language", "Treebank", "--dir", dir },
            scale.check.ms, scale.check.peakMiB, &errors))
        qFatal("quorvane check of %d trees failed: %s", trees, errors.constData());
    // Measured into a local and copied only on success, so figures from a failed export do not
    // reach the result. An exit status of 1 also counts as a finished run for runChild, hence the
    // extra test that the output file has content; a missing file has size 0.
    TreeScaleStep exported;
    if (huge::runChild({ program("quorvane"), "export", "--language", "Treebank", "--tree",
                           "expected", "--format", "penn", "--all", "--output",
                           QFile::encodeName(source.filePath("out.mrg")), "--dir", dir },
            exported.ms, exported.peakMiB, &errors)
        && QFileInfo(source.filePath("out.mrg")).size() > 0)
        scale.exportExpected = exported;
    return scale;
}
