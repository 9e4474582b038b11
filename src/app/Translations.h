#pragma once

#include <QString>
#include <QStringList>

// The window's texts in the user's language. Only the window is translated:
// files, logs, the trace and the command line stay in English whatever the
// language, so that they read the same on every machine.

// Installs on the application the program's translation for the first of
// `uiLanguages` (most wanted first, as QLocale::uiLanguages() gives them)
// that has one, with Qt's own for the same language (its standard buttons).
// English, the texts' own language, ends the search: nothing is installed.
// Returns the language installed ("fr", "ar"), or an empty string.
// The files are looked for in `folders`, in order.
QString installTranslations(const QStringList& uiLanguages, const QStringList& folders);

// The same for the system's languages (LANGUAGE, then the locale, on Linux),
// looked for beside the program: build/translations when run from the build
// folder, <prefix>/share/quorvane/translations when installed.
QString installTranslations();

// The folders installTranslations() looks in, for the program in `programFolder`.
QStringList translationFolders(const QString& programFolder);
