// The RTF drawing over random trees, labels, fonts and geometry: whatever it
// is given, the document stays well formed.

#include "FuzzSupport.h"
#include "RtfChecker.h"
#include "TreeStream.h"
#include "export/RtfDrawing.h"
#include "grammar/NODE.h"

#include <memory>

// Input is read in order as flags, style, then tree, so moving a read changes what saved corpus
// files mean. An exhausted stream yields zeros, so even empty input runs through.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    fuzz::Stream in(data, size);
    RtfStyle style;
    const uint8_t flags = in.byte();
    style.rtl = flags & 1;
    style.otherFontFamily = in.label();
    style.languageFontFamily = in.label();
    style.otherPointSize = in.number();
    style.terminalPointSize = in.number();
    // The remainder keeps its sign, so H stays within -199 to 199: -32768 gives -168.
    style.H = in.number() % 200;
    style.terminalNodeColor = QColor(in.byte(), in.byte(), in.byte());
    style.otherNodeColor = QColor(in.byte(), in.byte(), in.byte());
    style.lineColor = QColor(in.byte(), in.byte(), in.byte());

    NODE top(0, nullptr, QString());
    // grow() reads geometry only for the children it adds, so the root's width is read here.
    top.width = in.number();
    fuzz::grow(&top, in, 0);

    RtfDrawing drawing;
    // Bit 1 of flags passes a null tree: flags of 3 means rtl with no tree.
    const QByteArray doc = drawing.build((flags & 2) ? nullptr : &top, style);
    const QByteArray problem = rtfProblem(doc);
    if (!problem.isEmpty())
        fuzz::fail(problem.constData(), doc);
    return 0;
}
