#pragma once

#include "storage/FileStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextCodec;

// Text of the stored files. Rule and settings files use the 8-bit code page
// (the ANSI code page on Windows, windows-1252 elsewhere) so they move between
// systems byte for byte; text the code page cannot hold goes out as UTF-8
// behind a byte-order mark instead. Read, such a file may also be UTF-8
// without the mark, as editors save it. Clause files are always UTF-8.
namespace textcodec {

QTextCodec* codePage();
// Its name as messages give it: "windows-1252", or the ANSI code page's.
QString codePageName();

// The code page's bytes when they read back as exactly `text`; otherwise
// EF BB BF and the UTF-8 bytes.
QByteArray encode(const QString& text);

struct Decoded {
    QString text; // everything before the first byte that could not be read
    bool complete = true;
    QString error; // why decoding stopped, when it did
    bool utf8 = false; // read as UTF-8, not in the code page
};

// A rule or settings file: UTF-8 when it starts with EF BB BF (the mark is
// dropped), or when it holds bytes above 0x7F and all of it is well-formed
// UTF-8 (text in the code page with such letters almost never is); otherwise
// the code page. Stops at a byte the code page leaves undefined, at malformed
// UTF-8 and at a NUL byte; a UTF-16 or UTF-32 byte-order mark stops it before
// anything is read.
Decoded decode(const QByteArray& bytes);

// The bytes of a text read as UTF-8 and written back as UTF-8: the
// byte-order mark and the text, as encode() writes what the code page cannot
// hold.
QByteArray encodeUtf8(const QString& text);

// Strict UTF-8: stops at the first malformed sequence.
Decoded decodeUtf8(const QByteArray& bytes);

// What a read gave: the decoded bytes, or nothing read with the read's error.
Decoded decodeRead(const FileStore::ReadResult& file, Decoded (*decoder)(const QByteArray&));

// Why a file that is there cannot be read in full, naming it; empty when it
// can be, or when it is missing.
QString readProblem(
    const FileStore::ReadResult& file, const QString& path, Decoded (*decoder)(const QByteArray&));

// Offset of the first malformed UTF-8 sequence, or -1.
int firstInvalidUtf8(const QByteArray& bytes);

enum class LineEnds {
    CrLf, // CR LF, lone CR and lone LF
    Unicode // the above plus VT, FF, 1C-1E, NEL, U+2028 and U+2029
};

// Cuts text into lines without their ends; text after the last end is a last
// line. With `dropUnended` that last, unended line is left out: after a
// decoding failure it is the line the failure cut short.
QStringList splitLines(const QString& text, LineEnds ends, bool dropUnended = false);

// U+00EF U+00BB U+00BF: a UTF-8 byte-order mark read as windows-1252.
QString mangledBom();

} // namespace textcodec
