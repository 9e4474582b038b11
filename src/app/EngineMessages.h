#pragma once

#include <QString>

// The grammar engine words its messages in English, because the same text
// goes to the trace log, which stays English whatever the language. The
// window shows them in the user's language: this finds the engine's
// template a message was made from and gives its translation with the same
// values filled in. A text no template matches is shown as it came.
QString engineMessageForDisplay(const QString& english);
