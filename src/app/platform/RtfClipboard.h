#pragma once

#include <QByteArray>
#include <QString>

// Places an RTF document on the system clipboard as its only content, under
// the platform's identifier for Rich Text Format. On failure returns false and,
// when `error` is given, says why.
bool putRtfOnClipboard(const QByteArray& document, QString* error);

// Beside the RTF, a text document package holding the same drawing (see
// export/OdfDrawing.h). Writer takes it before RTF and puts the drawing at the
// cursor; from RTF it places a pasted group off the page. Where the platform
// clipboard is not X11's the package is not offered and the RTF is all there is.
bool putRtfOnClipboard(const QByteArray& document, const QByteArray& odfPackage, QString* error);

// The clipboard names under which the package and its description are offered.
extern const char* const odfPackageFormat;
extern const char* const odfDescriptorFormat;
