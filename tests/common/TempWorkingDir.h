#pragma once

#include <QDir>
#include <QTemporaryDir>

// Makes a fresh temporary folder the working directory while it lives, since
// the program reads and writes every file relative to it.
class TempWorkingDir {
public:
    TempWorkingDir()
        : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
    }
    ~TempWorkingDir() { QDir::setCurrent(previous); }
    TempWorkingDir(const TempWorkingDir&) = delete;
    TempWorkingDir& operator=(const TempWorkingDir&) = delete;

    bool isValid() const
    {
        return dir.isValid() && QDir::currentPath() == QDir(dir.path()).canonicalPath();
    }
    QString path() const { return dir.path(); }
    QString filePath(const QString& name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
    QString previous;
};
