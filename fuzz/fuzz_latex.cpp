// The LaTeX writer over random trees and labels, both packages, snippet and
// document, both directions: what it writes stays LaTeX that reads as the
// tree, whatever the labels hold.

#include "FuzzSupport.h"
#include "LatexChecker.h"
#include "TreeStream.h"
#include "export/LatexExport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    fuzz::Stream in(data, size);
    const uint8_t flags = in.byte();
    ExportOptions options;
    options.format = ExportFormat::Latex;
    options.latexPackage = (flags & 1) ? LatexPackage::Qtree : LatexPackage::Forest;
    options.latexStandalone = flags & 2;
    LatexSetup setup;
    setup.rtl = flags & 4;
    setup.fontFamily = in.label();

    NODE top(0, nullptr, QString());
    fuzz::grow(&top, in, 0, false);
    const QString doc = latexDocument(&top, options, setup);
    const QString problem = latexProblem(doc);
    if (!problem.isEmpty())
        fuzz::fail(problem.toUtf8().constData(), doc.toUtf8());
    return 0;
}
