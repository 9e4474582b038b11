#include "app/platform/RtfClipboard.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstring>
#else
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#endif

namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

#ifdef Q_OS_WIN

namespace {

// A movable global block holding the document and a terminating zero, as
// readers of the clipboard's text formats expect.
HGLOBAL copyToGlobal(const QByteArray& document)
{
    const SIZE_T size = SIZE_T(document.size());
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size + 1);
    if (!block)
        return nullptr;
    char* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(bytes, document.constData(), size);
    bytes[size] = '\0';
    GlobalUnlock(block);
    return block;
}

} // namespace

bool putRtfOnClipboard(const QByteArray& document, QString* error)
{
    const UINT format = RegisterClipboardFormatW(L"Rich Text Format");
    if (format == 0)
        return fail(error, QStringLiteral("the RTF clipboard format could not be registered"));
    if (!OpenClipboard(nullptr))
        return fail(error, QStringLiteral("the clipboard could not be opened"));

    QString problem;
    if (!EmptyClipboard()) {
        problem = QStringLiteral("the clipboard could not be emptied");
    } else if (HGLOBAL block = copyToGlobal(document)) {
        // On success the system owns the block; on failure it stays ours.
        if (!SetClipboardData(format, block)) {
            GlobalFree(block);
            problem = QStringLiteral("the document could not be placed on the clipboard");
        }
    } else {
        problem = QStringLiteral("no memory for the document");
    }
    CloseClipboard();
    return problem.isEmpty() ? true : fail(error, problem);
}

#else

bool putRtfOnClipboard(const QByteArray& document, QString* error)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return fail(error, QStringLiteral("there is no clipboard"));
    // Readers differ in the name they look for; all three carry the same bytes.
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/rtf"), document);
    mime->setData(QStringLiteral("text/richtext"), document);
    mime->setData(QStringLiteral("application/rtf"), document);
    clipboard->setMimeData(mime);
    return true;
}

#endif
