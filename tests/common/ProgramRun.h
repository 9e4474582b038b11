#pragma once

// The program as a user's shell starts it, and the folders it leaves behind:
// shared by the tests that run the real quorvane executable.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

struct ProgramRun {
    // The exit code; -1 when the program crashed or did not end in time.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// This machine's environment less the variables named: the test runner sets
// Qt's platform (and under wine its fonts) for the tests themselves, and a
// program started from a test would inherit them.
inline QProcessEnvironment environmentWithout(const QStringList& names)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : names)
        env.remove(name);
    return env;
}

// Runs the program built beside the tests in `workingDir` and waits for it
// (two minutes at the most: a loaded machine is slow, a hang is a failure).
inline ProgramRun runProgram(const QString& program, const QStringList& arguments,
    const QString& workingDir, const QProcessEnvironment& env)
{
    QProcess process;
    process.setWorkingDirectory(workingDir);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ProgramRun r;
    if (!process.waitForFinished(120000))
        return r;
    r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

// Every file under `root` with its bytes, by path relative to it (with
// `recursive` false, the folder's own files only).
inline QMap<QString, QByteArray> folderSnapshot(const QString& root, bool recursive = true)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden,
        recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(root).relativeFilePath(path), file.readAll());
    }
    return files;
}
