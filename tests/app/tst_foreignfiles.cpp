// Files in the working directory that this program did not make: a named
// pipe in a file's place, settings saved by an editor in UTF-16. The window
// opens, says what it could not read, and keeps the original aside before it
// saves over it.

#include "app/AppFixture.h"
#include "app/MyTextEdit.h"

#include <QFileInfo>
#include <QStatusBar>
#include <QTextCodec>
#include <QTextEdit>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// Opens the pipe's other end, again and again, once the window has taken
// too long: a window that waits on the pipe then goes on and the test
// fails, where it would otherwise hang the suite.
class PipeWatchdog {
public:
    explicit PipeWatchdog(const QString& path)
        : name(QFile::encodeName(path))
        , thread([this] { watch(); })
    {
    }
    ~PipeWatchdog() { stop(); }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            finished = true;
        }
        done.notify_all();
        if (thread.joinable())
            thread.join();
    }

    std::atomic<bool> fired { false };

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (done.wait_for(lock, std::chrono::seconds(20), [this] { return finished; }))
            return;
        fired = true;
        while (!done.wait_for(lock, std::chrono::milliseconds(50), [this] { return finished; })) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }

    const QByteArray name;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread thread;
};
#endif

QString status(AppFixture& f)
{
    f.flush();
    return f.window->statusbar->currentMessage();
}

} // namespace

class TestForeignFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namedPipeInAFilesPlace_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("rules") << "EnglishPSRs.txt";
        QTest::newRow("clauses") << "EnglishClauses.txt";
    }

    void namedPipeInAFilesPlace()
    {
        QFETCH(QString, file);
#ifndef Q_OS_UNIX
        QSKIP("named pipes live in the folder only on POSIX systems");
#else
        AppFixture f;
        const QString path = f.dir.filePath(file);
        QVERIFY(QFile::remove(path));
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        PipeWatchdog watchdog(path);
        f.start();
        watchdog.stop();
        QVERIFY2(!watchdog.fired, "the window waited on the named pipe");
        QVERIFY2(status(f).contains(file + " is not a regular file"), qPrintable(status(f)));
        // The first save keeps the pipe aside, unopened, and writes the file.
        if (file == "EnglishPSRs.txt")
            f.window->textEdit_psrs->setPlainText("NP <- N");
        else
            f.window->textEdit_sentence->setPlainText("dog\tN");
        f.flush();
        QVERIFY(QFileInfo(f.dir.filePath(file)).isFile());
        QVERIFY(!QFileInfo(f.dir.filePath(file + ".unreadable")).isFile());
        QVERIFY(QFileInfo(f.dir.filePath(file + ".unreadable")).exists());
#endif
    }

    // Saved by an editor in UTF-16, the settings would pass for code-page text
    // and be written over with the defaults: the Arabic record and the
    // window's place would be gone, with no copy kept.
    void settingsInUtf16()
    {
        AppFixture f;
        const QString text = QString::fromLatin1(f.readFile("Quorvane.opt"));
        QVERIFY(text.contains("Language=Arabic"));
        QTextCodec* utf16 = QTextCodec::codecForName("UTF-16LE");
        const QString marked = QChar(0xFEFF) + text;
        QTextCodec::ConverterState asGiven(QTextCodec::IgnoreHeader);
        const QByteArray original = utf16->fromUnicode(marked.constData(), marked.size(), &asGiven);
        f.writeFile("Quorvane.opt", original);

        f.start();

        QVERIFY2(status(f).startsWith("Quorvane.opt could not be read in full (it begins with a "
                                      "UTF-16 byte-order mark"),
            qPrintable(status(f)));
        QCOMPARE(f.readFile("Quorvane.opt.unreadable"), original);
        QVERIFY(!f.readFile("Quorvane.opt").contains('\0'));
    }
};

QTEST_MAIN(TestForeignFiles)
#include "tst_foreignfiles.moc"
