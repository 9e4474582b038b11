#pragma once

// The clipboard as another program finds it after one of our copies. The
// RTF copy on Windows goes to the system clipboard through its own interface;
// the image copy goes through Qt's clipboard, which is the system's only on
// the windows platform (the offscreen one keeps a clipboard of the process's
// own). Elsewhere every copy goes through Qt's clipboard, and this reads it.

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstring>
#endif

namespace systemclipboard {

// The names under which this platform's word processors look for RTF.
inline QStringList rtfNames()
{
#ifdef Q_OS_WIN
    return { QStringLiteral("Rich Text Format") };
#else
    return { QStringLiteral("text/rtf"), QStringLiteral("text/richtext"),
        QStringLiteral("application/rtf") };
#endif
}

// Whether what Qt's clipboard holds is what other programs see.
inline bool qtClipboardIsTheSystems()
{
#ifdef Q_OS_WIN
    return QGuiApplication::platformName() == QLatin1String("windows");
#else
    return true;
#endif
}

#ifdef Q_OS_WIN
namespace detail {

// Another program (wine's own clipboard manager, say) may hold the clipboard
// for a moment.
inline bool open()
{
    for (int i = 0; i < 100; ++i) {
        if (OpenClipboard(nullptr))
            return true;
        Sleep(10);
    }
    return false;
}

inline UINT formatNumber(const QString& name)
{
    return RegisterClipboardFormatW(reinterpret_cast<LPCWSTR>(name.utf16()));
}

inline QString formatName(UINT format)
{
    switch (format) {
    case CF_TEXT:
        return QStringLiteral("CF_TEXT");
    case CF_BITMAP:
        return QStringLiteral("CF_BITMAP");
    case CF_OEMTEXT:
        return QStringLiteral("CF_OEMTEXT");
    case CF_DIB:
        return QStringLiteral("CF_DIB");
    case CF_UNICODETEXT:
        return QStringLiteral("CF_UNICODETEXT");
    case CF_LOCALE:
        return QStringLiteral("CF_LOCALE");
    case CF_DIBV5:
        return QStringLiteral("CF_DIBV5");
    default:
        break;
    }
    wchar_t name[256];
    const int n = GetClipboardFormatNameW(format, name, 256);
    return n > 0 ? QString::fromWCharArray(name, n) : QStringLiteral("#%1").arg(format);
}

inline QByteArray dataOf(UINT format)
{
    QByteArray bytes;
    if (!open())
        return bytes;
    if (HANDLE block = GetClipboardData(format)) {
        if (const char* p = static_cast<const char*>(GlobalLock(block))) {
            bytes = QByteArray(p, int(GlobalSize(block)));
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return bytes;
}

// A device-independent bitmap is a BMP file without its file header.
inline QImage fromDib(const QByteArray& dib)
{
    BITMAPINFOHEADER header;
    if (dib.size() < int(sizeof header))
        return QImage();
    std::memcpy(&header, dib.constData(), sizeof header);
    int colours = int(header.biClrUsed);
    if (colours == 0 && header.biBitCount <= 8)
        colours = 1 << header.biBitCount;
    int offset = int(sizeof(BITMAPFILEHEADER) + header.biSize) + colours * 4;
    if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof header)
        offset += 12;
    BITMAPFILEHEADER file {};
    file.bfType = 0x4D42; // "BM"
    file.bfSize = DWORD(sizeof file + dib.size());
    file.bfOffBits = DWORD(offset);
    QByteArray bmp(reinterpret_cast<const char*>(&file), int(sizeof file));
    bmp += dib;
    return QImage::fromData(bmp, "BMP");
}

} // namespace detail
#endif

// Every format the clipboard holds, by name; Windows' own formats by their
// constants' names.
inline QStringList formats()
{
#ifdef Q_OS_WIN
    QStringList names;
    if (!detail::open())
        return { QStringLiteral("(the clipboard could not be opened)") };
    for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format))
        names << detail::formatName(format);
    CloseClipboard();
    return names;
#else
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime ? mime->formats() : QStringList();
#endif
}

// The bytes held under `name`, empty when there are none.
inline QByteArray data(const QString& name)
{
#ifdef Q_OS_WIN
    return detail::dataOf(detail::formatNumber(name));
#else
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime ? mime->data(name) : QByteArray();
#endif
}

// The RTF document as a word processor reads it: a text format's bytes up to
// their terminating zero, as the block may be longer than the text.
inline QByteArray rtf(const QString& name = rtfNames().first())
{
    const QByteArray bytes = data(name);
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

// The picture the clipboard holds, read as a device-independent bitmap on
// Windows.
inline QImage image()
{
#ifdef Q_OS_WIN
    return detail::fromDib(detail::dataOf(CF_DIB));
#else
    return QGuiApplication::clipboard()->image();
#endif
}

// The image copy's picture, where the image copy put it.
inline QImage copiedImage()
{
    return qtClipboardIsTheSystems() ? image() : QGuiApplication::clipboard()->image();
}

// The formats every copy left, wherever each went.
inline QStringList copiedFormats()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QStringList names = mime ? mime->formats() : QStringList();
    if (!qtClipboardIsTheSystems())
        names += formats();
    return names;
}

// Empties Qt's clipboard and the system's.
inline void clear()
{
    QGuiApplication::clipboard()->clear();
#ifdef Q_OS_WIN
    if (!qtClipboardIsTheSystems() && detail::open()) {
        EmptyClipboard();
        CloseClipboard();
    }
#endif
}

} // namespace systemclipboard
