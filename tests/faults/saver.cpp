// Saves one of two versions of files through the real store, over and over,
// until it is killed. The test kills it at random moments and then looks at
// what is left on disk.

#include "storage/FileStore.h"
#include "storage/SaveQueue.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// Arguments: working directory, file names separated by commas, size of each
// version in bytes, and "queued" to save through the background writer.
int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5)
        return 2;
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 3;
    const QStringList names = QString::fromLocal8Bit(argv[2]).split(',');
    const int size = QByteArray(argv[3]).toInt();
    const bool queued = argc == 5 && QByteArray(argv[4]) == "queued";
    const QByteArray versions[2] = { QByteArray(size, 'a'), QByteArray(size, 'b') };

    SaveQueue writer(FileStore::disk());
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (unsigned n = 0;; ++n) {
        for (const QString& name : names) {
            if (queued) {
                writer.save(name, versions[n % 2], nullptr, [](const QString& error) {
                    std::fprintf(stderr, "%s\n", qPrintable(error));
                    std::exit(1);
                });
                continue;
            }
            QString error;
            if (!FileStore::disk().write(name, versions[n % 2], &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
        }
        // Reports failures; and lets the writer get ahead of the merging.
        if (queued && n % 4 == 3)
            writer.flush();
    }
}
