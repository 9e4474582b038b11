// The background writer: order per file, merging into the newest text, reads
// after saves, failures back on the window's thread, nothing lost at the end.

#include "grammar/Trace.h"
#include "storage/Clauses.h"
#include "storage/RuleFiles.h"
#include "storage/SaveQueue.h"
#include "storage/options.h"

#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Files in memory, written from the writer's thread. Writes can be held at a
// gate, slowed down, or made to fail; every write is logged in order.
class WriterStore : public FileStore {
public:
    ReadResult read(const QString& path) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ReadResult result;
        if (!files.contains(path))
            result.status = ReadResult::Missing;
        else
            result.bytes = files.value(path);
        return result;
    }

    bool write(const QString& path, const QByteArray& bytes, QString* error) override
    {
        std::unique_lock<std::mutex> lock(mutex);
        ++started;
        ++inFlight;
        maxInFlight = std::max(maxInFlight, inFlight);
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
        if (delay.count() > 0) {
            lock.unlock();
            std::this_thread::sleep_for(delay);
            lock.lock();
        }
        --inFlight;
        if (failing.contains(path)) {
            if (error)
                *error = path + " (No space left on device)";
            return false;
        }
        written << path + ":" + QString::fromUtf8(bytes);
        files[path] = bytes;
        return true;
    }

    bool rename(const QString&, const QString&, QString*) override { return false; }
    bool exists(const QString& path) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        return files.contains(path);
    }

    void hold()
    {
        std::lock_guard<std::mutex> lock(mutex);
        open = false;
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        changed.notify_all();
    }
    // Returns once `n` writes have begun.
    void waitForStarted(int n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return started >= n; });
    }
    QStringList log()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return written;
    }
    int mostAtOnce()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return maxInFlight;
    }
    QByteArray file(const QString& path)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return files.value(path);
    }

    std::chrono::milliseconds delay { 0 };
    QSet<QString> failing; // set before the writer starts on them

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    int started = 0;
    int inFlight = 0;
    int maxInFlight = 0;
    QStringList written; // "path:bytes" in the order written
    QMap<QString, QByteArray> files;
};

// "A1" saves "A1" to the file "A".
void saveToken(SaveQueue& queue, const QString& token)
{
    queue.save(token.left(1), token.toUtf8(), nullptr, {});
}

enum class Kind { Rules, Clauses, Settings };

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSaveQueue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        trace::setSink([](const QString&) {});
    }

    // The first save is held on its way to disk while the others are made.
    void orderAndMerging_data()
    {
        QTest::addColumn<QStringList>("saves");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("one file: the waiting saves become the newest")
            << QStringList { "A1", "A2", "A3" } << QStringList { "A:A1", "A:A3" };
        QTest::newRow("two files, interleaved")
            << QStringList { "A1", "B1", "A2", "B2" } << QStringList { "A:A1", "B:B2", "A:A2" };
        QTest::newRow("a merged save keeps its place in the line") << QStringList { "A1", "B1",
            "A2", "C1", "A3" } << QStringList { "A:A1", "B:B1", "A:A3", "C:C1" };
        QTest::newRow("nothing waiting to merge with") << QStringList { "A1", "B1", "C1",
            "A2" } << QStringList { "A:A1", "B:B1", "C:C1", "A:A2" };
    }
    void orderAndMerging()
    {
        QFETCH(QStringList, saves);
        QFETCH(QStringList, written);
        WriterStore store;
        SaveQueue queue(store);
        store.hold();
        saveToken(queue, saves.first());
        store.waitForStarted(1);
        for (int i = 1; i < saves.size(); ++i)
            saveToken(queue, saves[i]);
        store.release();
        queue.flush();

        QCOMPARE(store.log(), written);
        QCOMPARE(store.mostAtOnce(), 1);
        // Every file ends with its newest text.
        for (const QString& token : saves)
            QCOMPARE(store.file(token.left(1)), saves.filter(token.left(1)).last().toUtf8());
    }

    // Without holding anything, a stream of saves to three files: however the
    // writer happens to merge them, each file is written in the order its
    // saves were made and ends with its last one.
    void streamKeepsOrderPerFile()
    {
        WriterStore store;
        SaveQueue queue(store);
        const int rounds = 300;
        for (int n = 0; n < rounds; ++n) {
            for (const char* file : { "A", "B", "C" })
                queue.save(file, QByteArray::number(n), nullptr, {});
        }
        queue.flush();
        QCOMPARE(store.mostAtOnce(), 1);
        QMap<QString, int> last;
        for (const QString& entry : store.log()) {
            const QString path = entry.section(':', 0, 0);
            const int n = entry.section(':', 1).toInt();
            QVERIFY2(n > last.value(path, -1), qPrintable(entry + " after an older save"));
            last[path] = n;
        }
        for (const char* file : { "A", "B", "C" })
            QCOMPARE(store.file(file), QByteArray::number(rounds - 1));
    }

    // A read through any of the three stores sees the newest text saved,
    // though the disk is slow and the saves are still on their way.
    void readSeesNewestSave_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("rules") << Kind::Rules;
        QTest::newRow("clauses") << Kind::Clauses;
        QTest::newRow("settings") << Kind::Settings;
    }
    void readSeesNewestSave()
    {
        QFETCH(Kind, kind);
        WriterStore store;
        store.delay = std::chrono::milliseconds(30);
        SaveQueue queue(store);
        switch (kind) {
        case Kind::Rules: {
            RuleFiles psr(store);
            psr.setWriter(&queue);
            for (const char* text : { "NP <- N", "NP <- Det N", "NP <- (Det) N" })
                QVERIFY(psr.writePSRs(text, "X"));
            QCOMPARE(psr.readPSRs("X"), QString("NP <- (Det) N"));
            break;
        }
        case Kind::Clauses: {
            Clauses clauses(store);
            clauses.setWriter(&queue);
            for (const char* clause : { "(N(a))", "(N(ab))", "(N(abc))" }) {
                clauses.clauses = QStringList { clause };
                QVERIFY(clauses.writeClauses("X"));
            }
            QCOMPARE(clauses.readClauses("X"), QStringList { "(N(abc))" });
            break;
        }
        case Kind::Settings: {
            options opt(store, "X.opt");
            opt.readOptions();
            opt.setWriter(&queue);
            for (int size : { 11, 12, 13 })
                opt.setFontSize(size);
            options again(store, "X.opt");
            again.setWriter(&queue);
            again.readOptions();
            QCOMPARE(again.Languages.front().FontSize, 13);
            break;
        }
        }
    }

    // A failed save is traced and reported on the thread that made the queue,
    // through its event loop or at the next flush. A rule file's save is
    // traced as written once it is handed over; its failure follows.
    void failureReachesOwnerThread_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("byFlush");
        QTest::addColumn<QString>("trace");
        QTest::addColumn<QString>("report");
        const QString full = " (No space left on device)";
        // A full disk is the one fault the user mends, by freeing space.
        const auto diskFull = [](const QString& name) {
            return "The disk is full: " + name
                + " could not be saved. What you typed stays in the window and is saved with the "
                  "next change.";
        };
        QTest::newRow("rules, at the flush")
            << Kind::Rules << true
            << "Writing PSRs\nFinished writing PSRs\nIOException writing PSRs file:  XPSRs.txt"
                + full + "\n"
            << diskFull("XPSRs.txt");
        QTest::newRow("clauses, through the event loop")
            << Kind::Clauses << false
            << "IOException writing clauses file:  XClauses.txt" + full + "\n"
            << diskFull("XClauses.txt");
        QTest::newRow("settings, through the event loop")
            << Kind::Settings << false << QString() << diskFull("X.opt");
    }
    void failureReachesOwnerThread()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, byFlush);
        QFETCH(QString, trace);
        QFETCH(QString, report);
        WriterStore store;
        store.failing = { "XPSRs.txt", "XClauses.txt", "X.opt" };
        SaveQueue queue(store);
        QStringList reports;
        std::vector<std::thread::id> threads;
        const auto hear = [&](const QString& m) {
            reports << m;
            threads.push_back(std::this_thread::get_id());
        };
        RuleFiles psr(store);
        Clauses clauses(store);
        options opt(store, "X.opt");
        for (std::function<void(const QString&)>* r : { &psr.report, &clauses.report, &opt.report })
            *r = hear;
        psr.setWriter(&queue);
        clauses.setWriter(&queue);
        opt.setWriter(&queue);

        trace::Capture capture;
        bool handedOver = false;
        switch (kind) {
        case Kind::Rules:
            handedOver = psr.writePSRs("NP <- N", "X");
            break;
        case Kind::Clauses:
            handedOver = clauses.writeClauses("X");
            break;
        case Kind::Settings:
            handedOver = opt.writeOptions();
            break;
        }
        QVERIFY(handedOver);
        if (byFlush)
            queue.flush();
        else
            QTRY_COMPARE(reports.size(), 1);

        QCOMPARE(reports, QStringList { report });
        QCOMPARE(threads.front(), std::this_thread::get_id());
        QCOMPARE(capture.text(), trace);
        // Reported once only.
        queue.flush();
        QCoreApplication::processEvents();
        QCOMPARE(reports.size(), 1);
    }

    // A store that goes away with a failing save still queued hears nothing
    // of it; the save is still tried.
    void goneOwnerHearsNothing()
    {
        WriterStore store;
        store.failing = { "XClauses.txt" };
        SaveQueue queue(store);
        int reports = 0;
        store.hold();
        {
            Clauses clauses(store);
            clauses.report = [&](const QString&) { ++reports; };
            clauses.setWriter(&queue);
            QVERIFY(clauses.writeClauses("X")); // taken up and held
            store.waitForStarted(1);
            QVERIFY(clauses.writeClauses("X")); // waiting in the line
        }
        store.release();
        queue.flush();
        QCoreApplication::processEvents();
        QCOMPARE(reports, 0);
    }

    // The writer's end writes every save still waiting: what is typed just
    // before the window closes reaches the disk.
    void endWritesEverything()
    {
        WriterStore store;
        store.delay = std::chrono::milliseconds(5);
        {
            SaveQueue queue(store);
            for (const char* token : { "A1", "B1", "A2", "C1", "B2", "A3" })
                saveToken(queue, token);
        }
        QCOMPARE(store.file("A"), QByteArray("A3"));
        QCOMPARE(store.file("B"), QByteArray("B2"));
        QCOMPARE(store.file("C"), QByteArray("C1"));
    }
};

QTEST_MAIN(TestSaveQueue)
#include "tst_savequeue.moc"
