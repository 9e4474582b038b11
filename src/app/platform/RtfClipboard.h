#pragma once

#include <QByteArray>
#include <QString>

// Places an RTF document on the system clipboard as its only content, under
// the platform's identifier for Rich Text Format. On failure returns false and,
// when `error` is given, says why.
bool putRtfOnClipboard(const QByteArray& document, QString* error);
