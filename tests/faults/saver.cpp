// Saves one of two versions of a file through the real store, over and over,
// until it is killed. The test kills it at random moments and then looks at
// what is left on disk.

#include "storage/FileStore.h"

#include <QByteArray>
#include <QDir>

#include <cstdio>

// Arguments: working directory, file name, size of each version in bytes.
int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 3;
    const QString name = QString::fromLocal8Bit(argv[2]);
    const int size = QByteArray(argv[3]).toInt();
    const QByteArray versions[2] = { QByteArray(size, 'a'), QByteArray(size, 'b') };
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (unsigned n = 0;; ++n) {
        QString error;
        if (!FileStore::disk().write(name, versions[n % 2], &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
}
