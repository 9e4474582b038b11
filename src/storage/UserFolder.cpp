#include "storage/UserFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <vector>
#endif

namespace {

const QString settingsFile = QStringLiteral("Quorvane.opt");

bool samePlace(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

bool isRoot(const QString& path)
{
    return QDir(path).isRoot();
}

// Every file under `root`, relative, the settings file last.
QStringList exampleFiles(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    if (files.removeAll(settingsFile) > 0)
        files << settingsFile;
    return files;
}

} // namespace

StartPlace StartPlace::ofThisProcess(const QStringList& arguments)
{
    StartPlace place;
    place.current = QDir::currentPath();
    place.home = QDir::homePath();
#ifdef Q_OS_WIN
    place.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#endif
    place.quorvaneHome = qEnvironmentVariable("QUORVANE_HOME");
    place.userFolderAsked = arguments.mid(1).contains(QString::fromLatin1(userFolderOption));
    return place;
}

QString userFolderPath(const StartPlace& place)
{
    if (!place.quorvaneHome.isEmpty())
        return QDir::cleanPath(QDir(place.current).absoluteFilePath(place.quorvaneHome));
    const QString parent = place.documents.isEmpty() ? place.home : place.documents;
    return QDir::cleanPath(QDir(parent).filePath(QStringLiteral("Quorvane")));
}

FolderChoice chooseWorkingFolder(const StartPlace& place)
{
    if (!place.userFolderAsked) {
        if (QFileInfo::exists(QDir(place.current).filePath(settingsFile)))
            return { place.current, false };
        const QFileInfo current(place.current);
        const bool nowhereToKeep = samePlace(place.current, place.home) || isRoot(place.current)
            || !current.isDir() || !current.isWritable();
        if (!nowhereToKeep)
            return { place.current, false };
    }
    return { userFolderPath(place), true };
}

SeedResult seedUserFolder(const QString& folder, const QString& examples)
{
    SeedResult result;
    const QDir target(folder);
    if (!QDir().mkpath(folder)) {
        result.error = QStringLiteral("the folder %1 cannot be created").arg(folder);
        return result;
    }
    result.ok = true;
    if (QFileInfo::exists(target.filePath(settingsFile)) || examples.isEmpty()
        || !QFileInfo(examples).isDir())
        return result;

    for (const QString& name : exampleFiles(examples)) {
        const QString to = target.filePath(name);
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            continue;
        const QString from = QDir(examples).filePath(name);
        if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(from, to)) {
            result.ok = false;
            result.error = QStringLiteral("%1 cannot be copied into %2").arg(name, folder);
            return result;
        }
        // Installed examples are read-only for the user; the copies are theirs.
        QFile::setPermissions(to, QFile::permissions(to) | QFile::ReadOwner | QFile::WriteOwner);
        result.copied << name;
    }
    return result;
}

QString installedExamplesFolder(const QString& executableFolder)
{
    const QString installed
        = QDir::cleanPath(executableFolder + QStringLiteral("/../share/quorvane/examples"));
    // The Windows installer and the zip keep everything in the program's own
    // folder, as programs there do.
    const QString beside = QDir::cleanPath(executableFolder + QStringLiteral("/examples"));
    // Run from a build folder inside the source tree, the examples are the
    // source's own; a folder seeded from none would get an empty language
    // and never be seeded again.
    const QString source = QDir::cleanPath(executableFolder + QStringLiteral("/../examples"));
    for (const QString& folder : { installed, beside, source })
        if (QFileInfo::exists(folder + QStringLiteral("/Quorvane.opt")))
            return folder;
    return installed;
}

namespace {

// The running program's own file, named exactly (in any script, wherever it
// was started from); empty where the system does not tell.
QString runningProgram()
{
#ifdef Q_OS_WIN
    // Under wine /proc/self/exe would be found too, and name wine itself.
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return QString();
        if (length < path.size())
            return QFileInfo(QString::fromWCharArray(path.data(), int(length))).canonicalFilePath();
        path.resize(path.size() * 2);
    }
#else
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
#endif
}

} // namespace

QString executableFolder(const QString& argv0)
{
    // Linux and Windows name the running program exactly; elsewhere argv[0]
    // is a path or a name found on PATH.
    const QString self = runningProgram();
    if (!self.isEmpty())
        return QFileInfo(self).absolutePath();
    QString program = argv0;
    if (!argv0.contains(QLatin1Char('/')) && !argv0.contains(QLatin1Char('\\'))) {
        const QString found = QStandardPaths::findExecutable(argv0);
        if (!found.isEmpty())
            program = found;
    }
    return QFileInfo(program).canonicalPath();
}
