#pragma once

#include <QString>

// A language name becomes the front of two file names (name + "PSRs.txt",
// name + "Clauses.txt") in the working directory and a line of the settings
// file. A name is refused, with a reason fit for the user, when it
//  - is empty;
//  - holds a path separator (/ or \), "..", a colon, or any of <>"|?*;
//  - holds a control character (C0, DEL, C1) or a lone surrogate, which
//    would break the settings file or the file name;
//  - ends with white space, which the settings file would lose on reading;
//  - is too long for the file names made from it, kept-aside copies
//    included, to fit the file system's limit on a name;
//  - begins, up to its first dot, with a Windows device name (CON, PRN, AUX,
//    NUL, COM1-9, LPT1-9, CONIN$, CONOUT$), any letter case.
// A name ending with a dot is allowed: the suffix follows it, so no file name
// ends with a dot.
bool isSafeLanguageName(const QString& name, QString* reason);
