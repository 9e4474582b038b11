#pragma once

#include <QString>

// The grammar engine and the storage word their messages in English, because
// the same texts go to the trace log, which stays English whatever the
// language. The window shows them in the user's language: this finds the
// template a message was made from and gives its translation with the same
// values filled in. A text no template matches is shown as it came.
QString messageForDisplay(const QString& english);

// A language name's refusal reason in the user's language.
QString languageNameReasonForDisplay(const QString& english);
