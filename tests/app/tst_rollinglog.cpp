// The trace log is bounded: past its limit it is kept as the old log and a
// new one begun, between two rebuilds.

#include "AppFixture.h"
#include "common/LineEnds.h"

#include "app/MyTextEdit.h"
#include "app/platform/LogRedirect.h"

#include <QTextEdit>

#include <cstdio>

namespace {

// The test's own log stands for the trace log, and is written as it is.
const QString traceLog = "Quorvane.stdout.log.txt";
const QByteArray rebuildStart = lineEnds::written(traceLog, "\n\n--------- DoBuild ---------\n");

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRollingLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oldLogIsReplacedNotAppended()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        const QString old = dir.filePath("log.old.txt");
        std::FILE* stream = std::fopen(QFile::encodeName(path).constData(), "w");
        QVERIFY(stream);
        RollingLog log(stream, path, old, 10);

        std::fputs("short", stream);
        QVERIFY(log.rollIfFull());
        QVERIFY(!QFile::exists(old)); // under the limit: nothing happens

        std::fputs(" and now long", stream);
        QVERIFY(log.rollIfFull());
        QCOMPARE(contents(old), QByteArray("short and now long"));
        QCOMPARE(contents(path), QByteArray());

        std::fputs("second file's text", stream);
        QVERIFY(log.rollIfFull());
        QCOMPARE(contents(old), QByteArray("second file's text"));
        std::fputs("third", stream);
        std::fflush(stream);
        QCOMPARE(contents(path), QByteArray("third"));
        std::fclose(stream);
    }

    // Keystroke after keystroke, whenever the log was begun again it starts
    // with a whole rebuild, and the latest rebuild is whole in it.
    void currentLogStartsWithAWholeRebuild()
    {
        AppFixture f;
        f.start();
        const QString path = f.dir.filePath("trace.txt");
        const QString old = f.dir.filePath("trace.old.txt");
        std::FILE* stream = std::fopen(QFile::encodeName(path).constData(), "w");
        QVERIFY(stream);
        trace::Sink before = trace::setSink(
            [stream](const QString& text) { std::fputs(text.toUtf8().constData(), stream); });
        RollingLog log(stream, path, old, 20000);
        RollingLog::standardOutput = &log;

        int rolls = 0;
        QByteArray lastOld;
        for (int i = 0; i < 30; ++i) {
            QTest::keyClicks(f.window->textEdit_sentence, "x");
            std::fflush(stream);
            const QByteArray current = contents(path);
            const QByteArray nowOld = contents(old);
            if (nowOld != lastOld) {
                ++rolls;
                QVERIFY(current.startsWith(rebuildStart));
                QVERIFY(nowOld.size() < 2 * 20000); // replaced, not appended to
                lastOld = nowOld;
            }
            // The keystroke's rebuild ends the file, whole.
            const int start = current.lastIndexOf("Clause 0 changed");
            QVERIFY(start >= 0 || current.startsWith(rebuildStart));
            QVERIFY(current.endsWith(lineEnds::written(traceLog, "Drawing\n")));
        }
        QVERIFY(rolls >= 2);

        RollingLog::standardOutput = nullptr;
        trace::setSink(before);
        std::fclose(stream);
    }
};

QTEST_MAIN(TestRollingLog)
#include "tst_rollinglog.moc"
