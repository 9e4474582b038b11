#pragma once

// Shared pieces of the fuzz targets: the input cut into texts, and the trace
// silenced so that millions of runs do not flood standard output.

#include "grammar/Trace.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void silenceTrace()
{
    static const bool done = [] {
        trace::setSink([](const QString&) {});
        return true;
    }();
    (void)done;
}

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

// Texts separated by NUL bytes; missing parts are empty. A NUL keeps the
// corpus files readable and lets the fuzzer move the boundary freely.
inline QList<QByteArray> parts(const uint8_t* data, size_t size, int count)
{
    QList<QByteArray> result = bytes(data, size).split('\0');
    while (result.size() > count) {
        result[count - 1] += '\0' + result.takeAt(count);
    }
    while (result.size() < count)
        result.append(QByteArray());
    return result;
}

// Control bytes shown as \xNN, so that a failing case can be read.
inline QByteArray printable(const QByteArray& text)
{
    QByteArray out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\n') || u == 0x7f || c == '\\')
            out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out;
}

[[noreturn]] inline void fail(const char* what, const QByteArray& detail = QByteArray())
{
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, printable(detail).constData());
    std::abort();
}

} // namespace fuzz
