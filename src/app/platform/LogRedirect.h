#pragma once

#include <QString>

#include <cstdio>

// Sends standard output and standard error to the two log files in the
// working directory, truncating them. Text mode, so each platform gets its
// own line ends; the program writes UTF-8 into them.
bool redirectStandardStreams(const QString& stdoutPath, const QString& stderrPath);

// A log that a stream writes into and that is started afresh, its full
// predecessor kept under a second name, once it has grown past a limit. The
// trace of a rebuild runs to megabytes with a large grammar, so without a
// bound the log would fill the disk within an afternoon.
class RollingLog {
public:
    RollingLog(std::FILE* stream, const QString& path, const QString& oldPath, long limit);

    // Between two rebuilds: when the file has passed the limit, it replaces
    // the old one and the stream goes on in a new, empty file.
    bool rollIfFull();

    // The standard output's log, once start-up has redirected it; null in
    // tests and tools that keep their standard output.
    static RollingLog* standardOutput;
    static constexpr long defaultLimit = 8L * 1024 * 1024;

private:
    std::FILE* stream;
    QString path;
    QString oldPath;
    long limit;
};
