#include "app/platform/LogRedirect.h"

#include <QFile>

#include <cstdio>

RollingLog* RollingLog::standardOutput = nullptr;

bool redirectStandardStreams(const QString& stdoutPath, const QString& stderrPath)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const bool out = std::freopen(QFile::encodeName(stdoutPath).constData(), "w", stdout);
    const bool err = std::freopen(QFile::encodeName(stderrPath).constData(), "w", stderr);
    return out && err;
}

RollingLog::RollingLog(std::FILE* stream, const QString& path, const QString& oldPath, long limit)
    : stream(stream)
    , path(path)
    , oldPath(oldPath)
    , limit(limit)
{
}

bool RollingLog::rollIfFull()
{
    std::fflush(stream);
    const long size = std::ftell(stream);
    if (size < limit)
        return true;
#ifdef Q_OS_WIN
    const char* nowhere = "NUL";
#else
    const char* nowhere = "/dev/null";
#endif
    // An open file cannot be renamed everywhere: let go of it first.
    std::freopen(nowhere, "w", stream);
    const QByteArray current = QFile::encodeName(path);
    const QByteArray old = QFile::encodeName(oldPath);
    std::remove(old.constData());
    std::rename(current.constData(), old.constData());
    // Should the rename have failed, "w" still starts the file afresh: a
    // lost trace is better than a full disk.
    return std::freopen(current.constData(), "w", stream) != nullptr;
}
