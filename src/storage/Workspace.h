#pragma once

#include "storage/Clauses.h"
#include "storage/FolderBound.h"
#include "storage/FolderPathStore.h"
#include "storage/OutsideChangeGuard.h"
#include "storage/ReadOnlyFileStore.h"
#include "storage/RuleFiles.h"
#include "storage/SaveQueue.h"
#include "storage/options.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QFileSystemWatcher;
class QLockFile;

// The one owner of a working folder: its lock, the store every file goes
// through, the ordered writer, the settings and the rule and clause files,
// and the watch on files other programs change. The window, the command line,
// the soak run, the tests and the benchmarks all open the folder through it.
//
// The folder is the working directory, or one named to it; paths in it stay
// relative to it either way, and the process stays where it is.
class Workspace : public QObject {
    Q_OBJECT

public:
    enum class Access { ReadWrite, ReadOnly };

    // Makes the writer over the store the workspace hands it; tests count
    // saves with a writer of their own.
    using MakeWriter = std::function<std::unique_ptr<SaveQueue>(FileStore&)>;

    // Nothing is read or written until open(). `files` is the disk unless a
    // test puts faults in the way.
    explicit Workspace(FileStore& files = FileStore::disk(), MakeWriter makeWriter = {});
    // The folder `folder` (empty: the working directory).
    explicit Workspace(const QString& folder, FileStore& files = FileStore::disk());
    // Writes every save still waiting.
    ~Workspace() override;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // The folder's lock file, held while the window works there.
    static constexpr char lockFileName[] = "Quorvane.lock";
    enum class Lock { Held, HeldElsewhere, Failed };
    // Takes the lock; a lock left by a process that is gone is taken over.
    // Otherwise `holder` says who has it ("process 1234 (quorvane) on host").
    Lock lock(QString* holder = nullptr);

    // Reads the settings; from here on the files may be read and written
    // through the workspace. A read-only workspace writes nothing at all.
    void open(Access access);

    bool readOnly() const { return access == Access::ReadOnly; }
    FileStore& store() { return *guard; }
    // Null when read-only.
    SaveQueue* writer() const { return saves.get(); }
    options& settings() { return *opt; }
    RuleFiles& rules() { return *psr; }
    Clauses& clauses() { return *clauseFiles; }

    // Watches these files (names in the folder) for changes from outside,
    // in place of those watched before.
    void watch(const QStringList& names);
    // Watches nothing; the watcher goes while the event loop is still there.
    void stopWatching();
    // Looks at the watched files now rather than after the next notice.
    void lookForOutsideChanges();
    // Returns once every save made so far is written.
    void flush();

Q_SIGNALS:
    // A watched file now differs from what this program last read or wrote.
    void changedOutside(const QString& name);
    // A watched file this program had read or written is gone.
    void removedOutside(const QString& name);

private:
    Workspace(const QString& folder, FileStore& files, MakeWriter makeWriter);
    void noticed();
    // Where a file of the folder is, from the working directory.
    QString pathOf(const QString& name) const { return inFolder->placed(name); }

    FileStore& files;
    const MakeWriter makeWriter;
    Access access = Access::ReadOnly;
    ReadOnlyFileStore readOnlyFiles;
    FolderBoundStore
        folderFiles; // what the window may write: `files` less links out and read-only files
    const QString folder;
    std::unique_ptr<FolderPathStore> inFolder; // the folder's files by their names in it
    std::unique_ptr<OutsideChangeGuard> guard;
    std::unique_ptr<SaveQueue> saves;
    std::unique_ptr<options> opt;
    std::unique_ptr<RuleFiles> psr;
    std::unique_ptr<Clauses> clauseFiles;

    std::unique_ptr<QLockFile> lockFile;
    QFileSystemWatcher* watcher = nullptr; // made on the first watch, once the event loop exists
    QStringList watched;
    QTimer settle; // one look after a burst of notices
};
