#include "storage/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QMetaObject>

namespace {

const QString settingsFileName = QStringLiteral("Quorvane.opt");

} // namespace

Workspace::Workspace(FileStore& files, MakeWriter makeWriter)
    : Workspace(QString(), files, std::move(makeWriter))
{
}

Workspace::Workspace(const QString& folder, FileStore& files)
    : Workspace(folder, files, MakeWriter())
{
}

Workspace::Workspace(const QString& folder, FileStore& files, MakeWriter makeWriter)
    : files(files)
    , makeWriter(std::move(makeWriter))
    , readOnlyFiles(files)
    , folderFiles(files)
    , folder(folder)
    , inFolder(std::make_unique<FolderPathStore>(folderFiles, folder))
{
    settle.setSingleShot(true);
    settle.setInterval(150);
    connect(&settle, &QTimer::timeout, this, &Workspace::lookForOutsideChanges);
}

void Workspace::open(Access accessAsked)
{
    Q_ASSERT(!guard);
    access = accessAsked;
    // Refusals look at the file where it is, so the folder is placed under them.
    inFolder = std::make_unique<FolderPathStore>(
        access == Access::ReadOnly ? static_cast<FileStore&>(readOnlyFiles) : folderFiles, folder);
    guard = std::make_unique<OutsideChangeGuard>(*inFolder);
    // The settings are the window's own; a change to them from outside is
    // not guarded against (the folder's lock keeps a second window out).
    guard->unguarded = settingsFileName;
    // A refused write is told on the writer's thread; the look at what
    // changed happens on ours.
    guard->refused = [this](const QString&) {
        QMetaObject::invokeMethod(
            this, [this] { lookForOutsideChanges(); }, Qt::QueuedConnection);
    };
    opt = std::make_unique<options>(*guard);
    psr = std::make_unique<RuleFiles>(*guard);
    clauseFiles = std::make_unique<Clauses>(*guard);
    // Read before anything is queued: a missing settings file is made at
    // once, as the first thing the folder gets.
    opt->readOptions();
    if (access == Access::ReadWrite)
        saves = makeWriter ? makeWriter(*guard) : std::make_unique<SaveQueue>(*guard);
    opt->setWriter(saves.get());
    psr->setWriter(saves.get());
    clauseFiles->setWriter(saves.get());
}

Workspace::~Workspace()
{
    flush();
    // The stores go before the writer they hand their saves to, and the
    // guard the writer writes through goes last.
    clauseFiles.reset();
    psr.reset();
    opt.reset();
    saves.reset();
}

void Workspace::flush()
{
    if (saves)
        saves->flush();
}

Workspace::Lock Workspace::lock(QString* holder)
{
    if (lockFile && lockFile->isLocked())
        return Lock::Held;
    lockFile = std::make_unique<QLockFile>(
        (folder.isEmpty() ? QDir::current() : QDir(folder)).filePath(lockFileName));
    // Only a lock whose process is gone is stale, however old it is: a
    // window may stay open for days.
    lockFile->setStaleLockTime(0);
    if (lockFile->tryLock(0))
        return Lock::Held;
    const QLockFile::LockError error = lockFile->error();
    if (error == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        if (holder) {
            if (lockFile->getLockInfo(&pid, &host, &application))
                *holder = QCoreApplication::translate("Workspace", "process %1 (%2) on %3")
                              .arg(pid)
                              .arg(application.isEmpty()
                                      ? QCoreApplication::translate("Workspace", "unknown")
                                      : application,
                                  host.isEmpty()
                                      ? QCoreApplication::translate("Workspace", "this computer")
                                      : host);
            else
                *holder = QCoreApplication::translate("Workspace", "another process");
        }
        return Lock::HeldElsewhere;
    }
    if (holder)
        *holder = error == QLockFile::PermissionError
            ? QStringLiteral("the folder cannot be written to")
            : QStringLiteral("the lock file cannot be made");
    return Lock::Failed;
}

void Workspace::watch(const QStringList& names)
{
    if (!watcher) {
        watcher = new QFileSystemWatcher(this);
        // A file replaced whole (as every save here and most editors do it)
        // is a change of the folder; one edited in place, of the file.
        connect(watcher, &QFileSystemWatcher::fileChanged, this, &Workspace::noticed);
        connect(watcher, &QFileSystemWatcher::directoryChanged, this, &Workspace::noticed);
        watcher->addPath(folder.isEmpty() ? QDir::currentPath() : QDir(folder).absolutePath());
    }
    const QStringList old = watcher->files();
    if (!old.isEmpty())
        watcher->removePaths(old);
    watched = names;
    for (const QString& name : watched)
        if (QFileInfo::exists(pathOf(name)))
            watcher->addPath(QFileInfo(pathOf(name)).absoluteFilePath());
}

void Workspace::stopWatching()
{
    settle.stop();
    watched.clear();
    delete watcher;
    watcher = nullptr;
}

void Workspace::noticed()
{
    settle.start();
}

void Workspace::lookForOutsideChanges()
{
    // A copy: a reload the signals lead to watches the files anew.
    const QStringList names = watched;
    for (const QString& name : names) {
        // Our own save on its way: the writer refuses it if the file changed
        // meanwhile, and then asks for another look.
        if (saves && saves->isWaiting(name))
            continue;
        const QString absolute = QFileInfo(pathOf(name)).absoluteFilePath();
        if (watcher && !watcher->files().contains(absolute) && QFileInfo::exists(pathOf(name)))
            watcher->addPath(absolute);
        switch (guard->compare(name)) {
        case OutsideChangeGuard::Outside::Same:
            break;
        case OutsideChangeGuard::Outside::Changed:
            Q_EMIT changedOutside(name);
            break;
        case OutsideChangeGuard::Outside::Removed:
            Q_EMIT removedOutside(name);
            break;
        }
    }
    if (saves) {
        for (const QString& name : qAsConst(watched))
            if (saves->isWaiting(name)) {
                settle.start();
                break;
            }
    }
}
