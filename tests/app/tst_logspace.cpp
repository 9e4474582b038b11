// The logs never take the last space on the disk: the files typed into the
// window need it for their next save.

#include "app/platform/LogSpace.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const qint64 reserve = 1024 * 1024;

} // namespace

class TestLogSpace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void logsStopBelowTheReserve_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("noted"); // the stop is said in the log
        QTest::newRow("plenty") << 100 * reserve << true << false;
        QTest::newRow("just above") << reserve + 100 << true << false;
        QTest::newRow("below") << reserve - 1 << false << true;
        // Too little even for the note: only the window says it.
        QTest::newRow("nearly nothing") << qint64(8192) << false << false;
    }
    void logsStopBelowTheReserve()
    {
        QFETCH(qint64, free);
        QFETCH(bool, written);
        QFETCH(bool, noted);
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        std::FILE* stream = std::fopen(QFile::encodeName(path).constData(), "w");
        QVERIFY(stream);
        LogSpace space(reserve, [&free] { return free; });
        int told = 0;
        space.onStop([&told] { ++told; });

        for (int i = 0; i < 3; ++i)
            space.write(stream, "--------- DoBuild ---------\n");
        std::fclose(stream);
        const QByteArray log = contents(path);
        QCOMPARE(log.contains("DoBuild"), written);
        QCOMPARE(log.contains("the logs stop here"), noted);
        QCOMPARE(told, written ? 0 : 1);
    }

    // Once told, never again in the run; with room again the logs go on.
    void toldOnceAndGoesOnWithRoom()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        std::FILE* stream = std::fopen(QFile::encodeName(path).constData(), "w");
        QVERIFY(stream);
        qint64 free = reserve / 2;
        LogSpace space(reserve, [&free] { return free; });
        space.write(stream, "below the reserve\n");
        int told = 0;
        // Stopped before anyone listened: told as soon as someone does.
        space.onStop([&told] { ++told; });
        QCOMPARE(told, 1);

        free = 10 * reserve;
        QTRY_VERIFY_WITH_TIMEOUT(
            (space.write(stream, "kept\n"), std::fflush(stream), contents(path).contains("kept")),
            5000);
        free = reserve / 2;
        // Looked at again within a second, whatever was written.
        QTRY_VERIFY_WITH_TIMEOUT((space.write(stream, "filling\n"), std::fflush(stream),
                                     contents(path).count("the logs stop here") == 2),
            5000);
        space.write(stream, "after the stop\n");
        std::fclose(stream);
        const QByteArray log = contents(path);
        QVERIFY(!log.contains("below the reserve"));
        QVERIFY(!log.contains("after the stop"));
        QVERIFY(log.contains("the logs go on"));
        QCOMPARE(told, 1);
    }
};

QTEST_GUILESS_MAIN(TestLogSpace)
#include "tst_logspace.moc"
