#include "app/platform/RtfClipboard.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstring>
#else
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#endif

// Writer's own names. It reads the document's kind from the classname (its
// text document) and pastes only when the description is offered as well.
const char* const odfPackageFormat
    = "application/x-openoffice-embed-source-xml;windows_formatname=\"Star Embed Source (XML)\"";
const char* const odfDescriptorFormat
    = "application/x-openoffice-objectdescriptor-xml;windows_formatname=\"Star Object Descriptor "
      "(XML)\";classname=\"8BC6B165-B1B2-4EDD-aa47-dae2ee689dd6\"";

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

// Another program (a clipboard manager, the paste target reading the last
// copy) may hold the clipboard for a moment: try again for about a fifth of
// a second before giving up.
bool openClipboardPatiently()
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(nullptr))
            return true;
        Sleep(20);
    }
    return false;
}

} // namespace

bool putRtfOnClipboard(const QByteArray& document, QString* error)
{
    const UINT format = RegisterClipboardFormatW(L"Rich Text Format");
    if (format == 0)
        return fail(error, QStringLiteral("the RTF clipboard format could not be registered"));
    if (!openClipboardPatiently())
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

bool putRtfOnClipboard(const QByteArray& document, const QByteArray&, QString* error)
{
    return putRtfOnClipboard(document, error);
}

#else

namespace {

// Readers differ in the name they look for; all three carry the same bytes.
QMimeData* rtfMimeData(const QByteArray& document)
{
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/rtf"), document);
    mime->setData(QStringLiteral("text/richtext"), document);
    mime->setData(QStringLiteral("application/rtf"), document);
    return mime;
}

} // namespace

bool putRtfOnClipboard(const QByteArray& document, QString* error)
{
    return putRtfOnClipboard(document, QByteArray(), error);
}

bool putRtfOnClipboard(const QByteArray& document, const QByteArray& odfPackage, QString* error)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return fail(error, QStringLiteral("there is no clipboard"));
    QMimeData* mime = rtfMimeData(document);
    if (!odfPackage.isEmpty()) {
        mime->setData(QString::fromLatin1(odfPackageFormat), odfPackage);
        // The description travels in the name; its bytes are not read.
        mime->setData(QString::fromLatin1(odfDescriptorFormat), QByteArray());
    }
    clipboard->setMimeData(mime);
    return true;
}

#endif
