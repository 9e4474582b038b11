#include "storage/GuardedFile.h"

#include "grammar/Trace.h"
#include "storage/SaveQueue.h"

GuardedFiles::GuardedFiles(FileStore& store, const QString& what, const QString& traceLead,
    const std::function<void(const QString&)>& report)
    : store(store)
    , what(what)
    , traceLead(traceLead)
    , report(report)
{
}

GuardedFiles::~GuardedFiles()
{
    // Saves still queued are written; nobody is left to hear how they went.
    if (writer)
        writer->forget(this);
}

void GuardedFiles::setWriter(SaveQueue* newWriter)
{
    if (writer && writer != newWriter) {
        writer->flush();
        writer->forget(this);
    }
    writer = newWriter;
}

FileStore::ReadResult GuardedFiles::read(const QString& path)
{
    // Everything typed before the read is in the file read, and a language
    // switch or removal starts from files that hold it all.
    if (writer)
        writer->retryUnsaved();
    finishSaves();
    FileStore::ReadResult file = store.read(path);
    // Still no room for it: what was typed is still the file's text, not
    // what the disk kept.
    QByteArray typed;
    if (writer && writer->unsaved(path, &typed)) {
        file.status = FileStore::ReadResult::Ok;
        file.bytes = typed;
        file.error.clear();
    }
    return file;
}

bool GuardedFiles::exists(const QString& path) const
{
    finishSaves();
    return store.exists(path);
}

void GuardedFiles::finishSaves() const
{
    if (writer)
        writer->flush();
}

void GuardedFiles::markUnread(const QString& path, const QString& reason)
{
    unread.insert(path, reason);
}

void GuardedFiles::markRead(const QString& path)
{
    unread.remove(path);
}

void GuardedFiles::tell(const QString& message) const
{
    if (report)
        report(message);
}

bool GuardedFiles::save(
    const QString& path, const QByteArray& bytes, const std::function<void()>& handedOver)
{
    // A folder opened read-only: not saving is what was asked for, not a fault.
    if (!store.writable()) {
        if (!traceLead.isEmpty())
            trace::writeLine(traceLead + path + " (read only)");
        return false;
    }
    QString aside;
    if (!keepAside(path, &aside)) {
        if (!traceLead.isEmpty())
            trace::writeLine(traceLead + aside);
        tell(aside);
        return false;
    }
    if (!aside.isEmpty())
        tell(aside);

    if (writer) {
        if (handedOver)
            handedOver();
        writer->save(
            path, bytes, this, [this, path](const QString& error) { failed(path, error); });
        return true;
    }
    QString error;
    const bool written = handedOver ? store.writeAfterOpen(path, bytes, &error, handedOver)
                                    : store.write(path, bytes, &error);
    if (!written) {
        failed(path, error);
        return false;
    }
    return true;
}

void GuardedFiles::failed(const QString& path, const QString& error)
{
    if (!traceLead.isEmpty())
        trace::writeLine(traceLead + error);
    if (FileStore::isNoSpace(error)) {
        // Every file still waiting for room, whichever pane it belongs to.
        QStringList names = writer ? writer->unsavedPaths() : QStringList();
        if (!names.contains(path))
            names << path;
        tell("The disk is full: " + names.join(", ")
            + " could not be saved. What you typed stays in the window and is saved with the next "
              "change.");
        return;
    }
    tell("The " + what + " could not be saved: " + error + ". " + path + " was left as it was.");
}

bool GuardedFiles::keepAside(const QString& path, QString* message)
{
    const auto found = unread.constFind(path);
    if (found == unread.constEnd())
        return true;
    const QString reason = found.value();
    // A path is marked only by a read, which finished the saves before it,
    // and every save after that comes through here first: nothing of this
    // path is queued while it is marked.
    if (!store.exists(path)) {
        unread.remove(path);
        return true;
    }
    QString aside = path + ".unreadable";
    for (int n = 1; store.exists(aside); ++n) {
        if (n > 999) {
            *message = path + " could not be read in full (" + reason
                + ") and there is no free name to keep it under; it was not saved over.";
            return false;
        }
        aside = path + ".unreadable." + QString::number(n);
    }
    QString error;
    if (!store.rename(path, aside, &error)) {
        *message = path + " could not be read in full (" + reason
            + ") and could not be kept aside: " + error + ". It was not saved over.";
        return false;
    }
    unread.remove(path);
    *message = path + " could not be read in full (" + reason + "); the original was kept as "
        + aside + ".";
    return true;
}
