/*
 * Puts the shared disk store through its calls on real files. Each test starts in its own
 * temporary working directory, made by init and dropped by cleanup, so relative names never meet
 * files from another test. Reads are judged by their status and bytes, writes and renames by what
 * a later read or directory listing finds.
 */
#include "common/TempWorkingDir.h"
#include "storage/FileStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestFileStore : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkingDir> workDir;
    FileStore& disk = FileStore::disk();

private Q_SLOTS:
    void init()
    {
        workDir = std::make_unique<TempWorkingDir>();
        QVERIFY(workDir->isValid());
    }

    void cleanup() { workDir.reset(); }

    void readStatuses()
    {
        QCOMPARE(disk.read("none.txt").status, FileStore::ReadResult::Missing);
        QVERIFY(!disk.exists("none.txt"));

        QString error;
        QVERIFY(disk.write("a.txt", "bytes", &error));
        const FileStore::ReadResult ok = disk.read("a.txt");
        QCOMPARE(ok.status, FileStore::ReadResult::Ok);
        QCOMPARE(ok.bytes, QByteArray("bytes"));

        // A folder is there but holds no bytes to read, so it counts as Failed, with its name in
        // the error, and not as Missing.
        QVERIFY(QDir().mkdir("folder"));
        const FileStore::ReadResult folder = disk.read("folder");
        QCOMPARE(folder.status, FileStore::ReadResult::Failed);
        QVERIFY(folder.error.contains("folder"));
    }

    void writeReplacesWholeAndLeavesNoTemporary()
    {
        QString error;
        QVERIFY(disk.write("a.txt", "a much longer first content", &error));
        QVERIFY(disk.write("a.txt", "short", &error));
        QCOMPARE(disk.read("a.txt").bytes, QByteArray("short"));
        // The listing would also show a helper file left beside the target, which reading a.txt
        // cannot reveal.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList { "a.txt" });
    }

    void failedWritesReportAndKeepTheOldFile()
    {
        QString error;
        QVERIFY(QDir().mkdir("folder"));
        QVERIFY(!disk.write("folder", "x", &error));
        QVERIFY(error.contains("folder"));
        QVERIFY(QFileInfo("folder").isDir());

        // The flag records whether the callback ran; with the parent folder absent the file is
        // never opened, so it stays false.
        bool opened = false;
        error.clear();
        QVERIFY(!disk.writeAfterOpen("no/such/dir.txt", "x", &error, [&] { opened = true; }));
        QVERIFY(!opened);
        QVERIFY(!error.isEmpty());
    }

    void renameNeverReplaces()
    {
        QString error;
        QVERIFY(disk.write("a", "A", &error));
        QVERIFY(disk.write("b", "B", &error));
        QVERIFY(!disk.rename("a", "b", &error));
        QCOMPARE(disk.read("b").bytes, QByteArray("B"));
        QVERIFY(disk.rename("a", "c", &error));
        QVERIFY(!disk.exists("a"));
        QCOMPARE(disk.read("c").bytes, QByteArray("A"));
    }
};

QTEST_APPLESS_MAIN(TestFileStore)
#include "tst_filestore.moc"
