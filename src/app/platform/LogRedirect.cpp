#include "app/platform/LogRedirect.h"

#include <QFile>

#include <cstdio>

bool redirectStandardStreams(const QString& stdoutPath, const QString& stderrPath)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const bool out = std::freopen(QFile::encodeName(stdoutPath).constData(), "w", stdout);
    const bool err = std::freopen(QFile::encodeName(stderrPath).constData(), "w", stderr);
    return out && err;
}
