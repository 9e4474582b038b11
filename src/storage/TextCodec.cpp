#include "storage/TextCodec.h"

#include <QTextCodec>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace textcodec {
namespace {

const char utf8Bom[] = "\xEF\xBB\xBF";

bool isWindows1252(const QTextCodec* codec)
{
#ifdef Q_OS_WIN
    if (GetACP() == 1252)
        return true;
#endif
    return codec->name() == "windows-1252" || codec->mibEnum() == 2252;
}

// Qt maps the five bytes windows-1252 leaves undefined to C1 controls; they
// are treated as unreadable so a stray byte is noticed rather than carried.
bool undefinedIn1252(unsigned char byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

QString hexByte(unsigned char byte)
{
    return QStringLiteral("0x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

// Offset of the first byte the code page cannot read, or -1.
int firstUndefinedByte(QTextCodec* codec, const QByteArray& bytes)
{
    if (isWindows1252(codec)) {
        for (int i = 0; i < bytes.size(); ++i)
            if (undefinedIn1252(static_cast<unsigned char>(bytes[i])))
                return i;
        return -1;
    }
    QTextCodec::ConverterState whole;
    const QString all = codec->toUnicode(bytes.constData(), bytes.size(), &whole);
    if (whole.invalidChars == 0 && !all.contains(QChar::ReplacementCharacter))
        return -1;
    QTextCodec::ConverterState state;
    for (int i = 0; i < bytes.size(); ++i) {
        const QString piece = codec->toUnicode(bytes.constData() + i, 1, &state);
        if (state.invalidChars > 0 || piece.contains(QChar::ReplacementCharacter))
            return i;
    }
    return bytes.size();
}

// QString::fromUtf8 drops a leading U+FEFF; a clause file keeps it as text.
QString utf8Text(const QByteArray& bytes)
{
    static QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return utf8->toUnicode(bytes.constData(), bytes.size(), &state);
}

// Whether the bytes hold letters beyond ASCII. Byte-order marks do not
// count: read in the code page they are the mangled mark the readers drop,
// as they always were.
bool holdsLettersBeyondAscii(const QByteArray& bytes)
{
    const int n = bytes.size();
    for (int i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(bytes[i]) <= 0x7F)
            continue;
        if (i + 2 < n && bytes[i] == utf8Bom[0] && bytes[i + 1] == utf8Bom[1]
            && bytes[i + 2] == utf8Bom[2]) {
            i += 2;
            continue;
        }
        return true;
    }
    return false;
}

bool readsAsUtf8(const QByteArray& bytes)
{
    return bytes.startsWith(utf8Bom)
        || (holdsLettersBeyondAscii(bytes) && firstInvalidUtf8(bytes) < 0);
}

// The wide encoding whose byte-order mark starts `bytes`, or null.
const char* wideEncodingMark(const QByteArray& bytes)
{
    if (bytes.startsWith(QByteArray("\xFF\xFE\0\0", 4))
        || bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4)))
        return "UTF-32";
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return "UTF-16";
    return nullptr;
}

QString nulError(int offset)
{
    return QStringLiteral("byte 0x00 at offset %1 is a NUL byte, not text").arg(offset);
}

// A NUL is well-formed UTF-8 but no text of ours; what follows it is not read.
Decoded stopAtNul(Decoded decoded, const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    const int bad = decoded.complete ? -1 : firstInvalidUtf8(bytes);
    if (nul < 0 || (bad >= 0 && bad < nul))
        return decoded;
    decoded.complete = false;
    decoded.text = utf8Text(bytes.left(nul));
    decoded.error = nulError(nul);
    return decoded;
}

bool isLineEnd(char16_t c, LineEnds ends)
{
    if (c == u'\n' || c == u'\r')
        return true;
    if (ends == LineEnds::CrLf)
        return false;
    return c == 0x0B || c == 0x0C || c == 0x1C || c == 0x1D || c == 0x1E || c == 0x85 || c == 0x2028
        || c == 0x2029;
}

} // namespace

#ifdef Q_OS_WIN
namespace {

// Qt calls the ANSI code page "System"; the user's messages name it as
// Windows does. Qt's own codec of that name, where it has one, converts as on
// every other system, so the files stay the same byte for byte.
QByteArray ansiCodePageName()
{
    return "windows-" + QByteArray::number(uint(GetACP()));
}

QTextCodec* ansiCodePage()
{
    if (QTextCodec* codec = QTextCodec::codecForName(ansiCodePageName()))
        return codec;
    return QTextCodec::codecForName("System");
}

} // namespace
#endif

QTextCodec* codePage()
{
#ifdef Q_OS_WIN
    static QTextCodec* codec = ansiCodePage();
#else
    static QTextCodec* codec = QTextCodec::codecForName("windows-1252");
#endif
    return codec;
}

// The code page by the name users know it by: Qt calls the Windows one
// "System", which tells nobody which it is.
QString codePageName()
{
#ifdef Q_OS_WIN
    return QString::fromLatin1(ansiCodePageName());
#else
    return QString::fromLatin1(codePage()->name());
#endif
}

QString mangledBom()
{
    return QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBF");
}

QByteArray encodeUtf8(const QString& text)
{
    return QByteArray(utf8Bom) + text.toUtf8();
}

QByteArray encode(const QString& text)
{
    QTextCodec* codec = codePage();
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = codec->fromUnicode(text.constData(), text.size(), &state);
    // Code-page bytes that start with EF BB BF, or that happen to be UTF-8,
    // would read back as UTF-8: they must read back as they were written.
    const bool fits = state.invalidChars == 0 && firstUndefinedByte(codec, bytes) < 0
        && codec->toUnicode(bytes) == text && !readsAsUtf8(bytes);
    if (fits)
        return bytes;
    return encodeUtf8(text);
}

Decoded decode(const QByteArray& bytes)
{
    Decoded result;
    // Read in the code page, such a file would pass for text, its NULs
    // included, and be saved over as if it had been read.
    if (const char* wide = wideEncodingMark(bytes)) {
        result.complete = false;
        result.error = QStringLiteral("it begins with a %1 byte-order mark, and only UTF-8 and %2 "
                                      "are read")
                           .arg(QString::fromLatin1(wide), codePageName());
        return result;
    }
    if (readsAsUtf8(bytes)) {
        const QByteArray text = bytes.startsWith(utf8Bom) ? bytes.mid(3) : bytes;
        result = stopAtNul(decodeUtf8(text), text);
        result.utf8 = true;
        return result;
    }
    QTextCodec* codec = codePage();
    const int nul = bytes.indexOf('\0');
    const int undefined = firstUndefinedByte(codec, nul < 0 ? bytes : bytes.left(nul));
    if (nul >= 0 && (undefined < 0 || undefined >= nul)) {
        result.complete = false;
        result.text = codec->toUnicode(bytes.left(nul));
        result.error = nulError(nul);
        return result;
    }
    const int bad = undefined;
    if (bad < 0) {
        result.text = codec->toUnicode(bytes);
        return result;
    }
    result.complete = false;
    result.text = codec->toUnicode(bytes.left(bad));
    if (bad < bytes.size())
        result.error = QStringLiteral("byte %1 at offset %2 is not defined in %3")
                           .arg(hexByte(static_cast<unsigned char>(bytes[bad])))
                           .arg(bad)
                           .arg(codePageName());
    else
        result.error = QStringLiteral("the text ends inside a character of %1").arg(codePageName());
    return result;
}

Decoded decodeUtf8(const QByteArray& bytes)
{
    Decoded result;
    const int bad = firstInvalidUtf8(bytes);
    if (bad < 0) {
        result.text = utf8Text(bytes);
        return result;
    }
    result.complete = false;
    result.text = utf8Text(bytes.left(bad));
    result.error = QStringLiteral("byte %1 at offset %2 is not valid UTF-8")
                       .arg(hexByte(static_cast<unsigned char>(bytes[bad])))
                       .arg(bad);
    return result;
}

int firstInvalidUtf8(const QByteArray& bytes)
{
    const int n = bytes.size();
    int i = 0;
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
            min = 0x80;
            code = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            min = 0x800;
            code = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            min = 0x10000;
            code = b0 & 0x07;
        } else {
            return i;
        }
        if (i + length > n)
            return i;
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (b & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

QStringList splitLines(const QString& text, LineEnds ends, bool dropUnended)
{
    QStringList lines;
    const int n = text.size();
    int start = 0;
    int i = 0;
    while (i < n) {
        const char16_t c = text[i].unicode();
        if (!isLineEnd(c, ends)) {
            ++i;
            continue;
        }
        lines.append(text.mid(start, i - start));
        i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < n && !dropUnended)
        lines.append(text.mid(start));
    return lines;
}

Decoded decodeRead(const FileStore::ReadResult& file, Decoded (*decoder)(const QByteArray&))
{
    if (file.status != FileStore::ReadResult::Failed)
        return decoder(file.bytes);
    Decoded decoded;
    decoded.complete = false;
    decoded.error = file.error;
    return decoded;
}

QString readProblem(
    const FileStore::ReadResult& file, const QString& path, Decoded (*decoder)(const QByteArray&))
{
    // The store's reason names the file.
    if (file.status == FileStore::ReadResult::Failed)
        return file.error;
    if (file.status == FileStore::ReadResult::Missing)
        return QString();
    const Decoded decoded = decoder(file.bytes);
    return decoded.complete ? QString()
                            : path + QStringLiteral(" cannot be read: ") + decoded.error;
}

} // namespace textcodec
