#pragma once

#include <QString>
#include <QStringList>

// Where the program works. Started from a terminal in a folder that holds a
// settings file, it works there. Started from the menu (which passes
// --user-folder), or in a place nobody keeps grammars in (the home folder
// itself, the root, a folder it cannot write to), it works in the per-user
// folder instead, so that a first start shows the example languages rather
// than an empty one and leaves no files in the home folder. The choice is made
// once, before anything is read; after it the program reads and writes only
// its working directory.

constexpr char userFolderOption[] = "--user-folder";

// What the choice depends on; ofThisProcess() gathers it at start.
struct StartPlace {
    QString current; // the working directory at start
    QString home; // the user's home folder
    // Where the per-user folder is made: Windows keeps a user's documents in
    // the Documents folder; empty: the home folder, as on Linux.
    QString documents;
    QString quorvaneHome; // $QUORVANE_HOME; empty when unset
    bool userFolderAsked = false; // --user-folder among the arguments

    static StartPlace ofThisProcess(const QStringList& arguments);
};

struct FolderChoice {
    QString path;
    bool userFolder = false; // the per-user folder rather than the current one
};

FolderChoice chooseWorkingFolder(const StartPlace& place);

// ~/Quorvane (on Windows Documents\Quorvane), or $QUORVANE_HOME (relative to
// the current folder if relative).
QString userFolderPath(const StartPlace& place);

struct SeedResult {
    bool ok = false;
    QStringList copied; // relative paths, in the order they were written
    QString error;
};

// Makes `folder` if needed and, while it holds no settings file, copies into
// it every file under `examples` that it lacks. Never writes over a file. The
// settings file comes last: a seeding cut short is finished at the next start,
// and a folder in use is left alone. No examples folder: nothing to copy.
SeedResult seedUserFolder(const QString& folder, const QString& examples);

// The examples an installed program seeds from: <prefix>/share/quorvane/examples
// beside <prefix>/bin, or examples/ in the program's own folder (Windows),
// found from the program's own place, so that an installed tree works
// wherever it was put. A program run from a build folder inside the source
// tree finds the source's examples instead.
QString installedExamplesFolder(const QString& executableFolder);

// The folder of the running program, before any application object exists.
QString executableFolder(const QString& argv0);
