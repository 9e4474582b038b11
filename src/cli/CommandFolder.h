#pragma once

#include "cli/CommandReport.h"

#include <QString>

class Workspace;
class Language;

// How export and import open the folder they work in, and export finds the
// language asked for. The folder is --dir, or the working directory; the
// process stays where it was started, so paths the user gave are named from
// there. (The check opens its folder read-only in the workbench, the same way.)

// Whether `dir` is a folder that can be worked in; an empty one is the
// working directory.
bool folderUsable(const QString& dir);

// How the known languages are listed when the one asked for is not one of them.
enum class KnownLanguages { EachOnce, AsStored };

struct FolderLanguage {
    QString name;
    const Language* record = nullptr; // null: not there, told in the report
};

// Opens `folder` for reading and finds the language `asked` (empty: the
// settings' current one). An unknown language is a line in `report` naming
// those there are, exit status 1.
FolderLanguage openLanguage(
    Workspace& folder, const QString& asked, KnownLanguages known, CommandReport& report);
