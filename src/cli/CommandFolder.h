#pragma once

#include "cli/CommandReport.h"

#include <QString>

class Workspace;
class Language;

// The one way the subcommands open the folder they work in and find the
// language asked for. The folder is --dir, or the working directory; the
// process stays where it was started, so paths the user gave are named from
// there.

// Whether `dir` is a folder that can be worked in; an empty one is the
// working directory.
bool folderUsable(const QString& dir);

// How the languages there are are listed when the one asked for is not.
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
