// The files on disk stay whole and the folder's own: a full disk never
// replaces a file with less than it should hold, and nothing is written
// through a link out of the working folder or over a file made read-only.

#include "AppFixture.h"

#include "app/MyTextEdit.h"
#include "grammar/TreeText.h"
#include "storage/FolderBound.h"
#include "workbench/TreeImport.h"

#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Set by main(): the test runs in a mount namespace of its own, where it may
// mount a small disk that no one else sees.
bool ownMounts = false;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef Q_OS_LINUX
// A window on a 64 KB disk of its own, holding the examples.
struct SmallDisk {
    AppFixture f { false };
    bool mounted = false;

    SmallDisk()
    {
        const QByteArray where = QFile::encodeName(f.dir.path());
        mounted = ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted)
            return;
        // The working directory was the folder under the new disk.
        QDir::setCurrent(f.dir.path());
        const QDir examples(QUORVANE_SOURCE_DIR "/examples");
        for (const QString& name : examples.entryList(QDir::Files))
            QFile::copy(examples.filePath(name), f.dir.filePath(name));
    }
    ~SmallDisk()
    {
        f.window.reset();
        f.workspace.reset();
        QDir::setCurrent(f.previousDir);
        if (mounted)
            ::umount2(QFile::encodeName(f.dir.path()).constData(), MNT_DETACH);
    }
    // Takes every byte left.
    void fill()
    {
        const int fd = ::open(QFile::encodeName(f.dir.filePath("filler")).constData(),
            O_WRONLY | O_CREAT | O_APPEND, 0644);
        QVERIFY(fd >= 0);
        const QByteArray block(512, 'x');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) { }
        for (int n = 64; n > 0; n /= 2)
            while (::write(fd, block.constData(), size_t(n)) > 0) { }
        ::close(fd);
    }
    void free() { QVERIFY(QFile::remove(f.dir.filePath("filler"))); }
};
#endif

// Makes `link` a symbolic link to `target`. On Windows, QFile::link makes a
// shortcut, a file of its own that only the desktop follows; a symbolic link
// needs an administrator or Developer Mode there, and wine makes none.
bool makeLink(const QString& target, const QString& link)
{
#ifdef Q_OS_WIN
    const QString from = QDir::toNativeSeparators(link), to = QDir::toNativeSeparators(target);
    return CreateSymbolicLinkW(reinterpret_cast<const wchar_t*>(from.utf16()),
               reinterpret_cast<const wchar_t*>(to.utf16()),
               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)
        && QFileInfo(link).isSymLink();
#else
    return QFile::link(target, link);
#endif
}

// Where links need rights the test may not have, the test is skipped.
#ifdef Q_OS_WIN
#define LINK_OR_SKIP(target, link)                                                                 \
    do {                                                                                           \
        if (!makeLink(target, link))                                                               \
            QSKIP("no symbolic link could be made: Windows makes them for an administrator or "    \
                  "in Developer Mode, wine makes none");                                           \
    } while (false)
#else
#define LINK_OR_SKIP(target, link) QVERIFY(makeLink(target, link))
#endif

void type(QTextEdit* pane, const QString& text)
{
    pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane, text);
}

} // namespace

class TestDiskFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The settings file emptied on a full disk: the write failed, and the
    // empty temporary file replaced it all the same.
    void fullDiskLeavesTheOldFileWhole()
    {
#ifdef Q_OS_LINUX
        if (!ownMounts)
            QSKIP("needs a mount namespace of its own (root) for a small disk");
        SmallDisk disk;
        QVERIFY(disk.mounted);
        const QByteArray old = contents("Quorvane.opt");
        disk.fill();
        QString error;
        QVERIFY(!FileStore::disk().write("Quorvane.opt", old + old, &error));
        QVERIFY2(FileStore::isNoSpace(error), qPrintable(error));
        QCOMPARE(contents("Quorvane.opt"), old);
#else
        QSKIP("small disks are mounted on Linux only");
#endif
    }

    void typingOnAFullDisk_data()
    {
        QTest::addColumn<bool>("rules");
        QTest::addColumn<QString>("file");
        QTest::newRow("rules pane") << true << "EnglishPSRs.txt";
        QTest::newRow("clause pane") << false << "EnglishClauses.txt";
    }
    // Typing on a full disk emptied the files, which the window then read
    // back as changed outside: what was typed is kept and saved once there
    // is room.
    void typingOnAFullDisk()
    {
#ifdef Q_OS_LINUX
        QFETCH(bool, rules);
        QFETCH(QString, file);
        if (!ownMounts)
            QSKIP("needs a mount namespace of its own (root) for a small disk");
        SmallDisk disk;
        QVERIFY(disk.mounted);
        disk.f.start();
        Ui_MainWindow& w = *disk.f.window;
        QTextEdit* pane = rules ? static_cast<QTextEdit*>(w.textEdit_psrs)
                                : static_cast<QTextEdit*>(w.textEdit_sentence);
        const QByteArray before = disk.f.readFile(file);
        const QByteArray settings = disk.f.readFile("Quorvane.opt");
        disk.fill();

        type(pane, "x");
        disk.f.flush();
        QCoreApplication::processEvents();
        const QString shown = w.statusbar->currentMessage();
        QVERIFY2(shown.contains("The disk is full") && shown.contains(file), qPrintable(shown));
        QCOMPARE(disk.f.readFile(file), before);
        QCOMPARE(disk.f.readFile("Quorvane.opt"), settings);
        disk.f.workspace->lookForOutsideChanges();
        QCoreApplication::processEvents();
        QVERIFY(pane->toPlainText().endsWith("x"));
        QVERIFY(!w.statusbar->currentMessage().contains("changed outside"));

        // Room again: the next change, in the other pane, saves this one too.
        disk.free();
        type(rules ? static_cast<QTextEdit*>(w.textEdit_sentence)
                   : static_cast<QTextEdit*>(w.textEdit_psrs),
            "y");
        disk.f.flush();
        const QByteArray after = disk.f.readFile(file);
        QVERIFY2(after.count('x') == before.count('x') + 1, after.constData());
#else
        QSKIP("small disks are mounted on Linux only");
#endif
    }

    void linkOrReadOnly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("link"); // else made read-only
        QTest::addColumn<bool>("rules"); // the pane that may not be typed in
        QTest::newRow("clause file, link out") << "EnglishClauses.txt" << true << false;
        QTest::newRow("rule file, link out") << "EnglishPSRs.txt" << true << true;
        QTest::newRow("clause file, read-only") << "EnglishClauses.txt" << false << false;
    }
    // One key in the clause pane replaced the file a link led to, outside
    // the folder; a clause file made read-only was replaced too, as root.
    void linkOrReadOnly()
    {
        QFETCH(QString, file);
        QFETCH(bool, link);
        QFETCH(bool, rules);
        AppFixture f;
        QTemporaryDir elsewhere;
        const QString target = link ? elsewhere.filePath(file) : f.dir.filePath(file);
        // Writable again at the end: Windows removes no read-only file, and so
        // not the folder that holds one.
        const auto writable = qScopeGuard(
            [&] { QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner); });
        if (link) {
            QVERIFY(QFile::rename(f.dir.filePath(file), target));
            LINK_OR_SKIP(target, f.dir.filePath(file));
        } else {
            QVERIFY(QFile::setPermissions(
                target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        const QByteArray before = contents(target);
        const auto mode = QFileInfo(target).permissions();
        f.start();
        Ui_MainWindow& w = *f.window;
        QTextEdit* closed = rules ? static_cast<QTextEdit*>(w.textEdit_psrs)
                                  : static_cast<QTextEdit*>(w.textEdit_sentence);
        QTextEdit* open = rules ? static_cast<QTextEdit*>(w.textEdit_sentence)
                                : static_cast<QTextEdit*>(w.textEdit_psrs);
        QVERIFY(closed->isReadOnly());
        QVERIFY(!open->isReadOnly());
        QCOMPARE(w.pushButton_addClause->isEnabled(), rules);
        const QString shown = w.statusbar->currentMessage();
        QVERIFY2(shown.contains(file)
                && shown.contains(link ? "outside the working folder" : "read-only"),
            qPrintable(shown));

        type(closed, "x");
        type(open, "y");
        // A save asked for all the same, as a reload or removal may.
        if (rules)
            f.psr->writePSRs("S <- NP VP", "English");
        else
            f.clauses->writeClauses("English");
        f.flush();
        QCOMPARE(contents(target), before);
        QCOMPARE(QFileInfo(target).permissions(), mode);
        QCOMPARE(QFileInfo(f.dir.filePath(file)).isSymLink(), link);

        // Another language, and back: the pane follows the file.
        f.window->setLanguage("Arabic");
        QVERIFY(!closed->isReadOnly());
        f.window->setLanguage("English");
        QVERIFY(closed->isReadOnly());
    }

    // A link whose target stays in the folder is the folder's own file.
    void linkInsideTheFolderIsWritten()
    {
        AppFixture f;
        QVERIFY(QDir(f.dir.path()).mkdir("kept"));
        const QString target = f.dir.filePath("kept/EnglishClauses.txt");
        QVERIFY(QFile::rename(f.dir.filePath("EnglishClauses.txt"), target));
        LINK_OR_SKIP(target, f.dir.filePath("EnglishClauses.txt"));
        QCOMPARE(writeRefusal("EnglishClauses.txt"), WriteRefusal::None);
        f.start();
        QVERIFY(!f.window->textEdit_sentence->isReadOnly());
        type(f.window->textEdit_sentence, "x");
        f.flush();
        QVERIFY(contents(target).contains("x"));
        QVERIFY(QFileInfo(f.dir.filePath("EnglishClauses.txt")).isSymLink());
    }

    void importRefusesToWriteThroughALink()
    {
        AppFixture f;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("EnglishClauses.txt");
        QVERIFY(QFile::rename(f.dir.filePath("EnglishClauses.txt"), target));
        LINK_OR_SKIP(target, f.dir.filePath("EnglishClauses.txt"));
        const QByteArray before = contents(target);
        Workspace folder;
        QCOMPARE(folder.lock(), Workspace::Lock::Held);
        folder.open(Workspace::Access::ReadWrite);
        const TreeTextRead read = readTreeText("(S (N dog) (V barks))", {});
        QVERIFY(!read.error.isError());
        const TreeImportResult result = importTrees(folder, { "English", read.trees });
        folder.flush();
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains("EnglishClauses.txt")
                && result.error.contains("outside the working folder"),
            qPrintable(result.error));
        QCOMPARE(contents(target), before);
        QVERIFY(!QFile::exists(f.dir.filePath("EnglishExpected.txt")));
    }

    void writtenFileKeepsItsModeAndOwner_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("givenAway"); // owned by another user (root only)
        QTest::newRow("private") << 0600 << false;
        QTest::newRow("group may read") << 0640 << false;
        QTest::newRow("shared with the group, set-group-id") << 02664 << false;
        QTest::newRow("another user's") << 0644 << true;
    }
    void writtenFileKeepsItsModeAndOwner()
    {
#ifdef Q_OS_UNIX
        QFETCH(int, mode);
        QFETCH(bool, givenAway);
        if (givenAway && ::geteuid() != 0)
            QSKIP("only an administrator writes another user's file");
        QTemporaryDir dir;
        const QString path = dir.filePath("EnglishClauses.txt");
        QFile::copy(QUORVANE_SOURCE_DIR "/examples/EnglishClauses.txt", path);
        const QByteArray name = QFile::encodeName(path);
        if (givenAway)
            QCOMPARE(::chown(name.constData(), 4321, 4321), 0);
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        struct stat before;
        QCOMPARE(::stat(name.constData(), &before), 0);

        QString error;
        QVERIFY2(FileStore::disk().write(path, "(N(dog))\n", &error), qPrintable(error));
        struct stat after;
        QCOMPARE(::stat(name.constData(), &after), 0);
        QCOMPARE(contents(path), QByteArray("(N(dog))\n"));
        QCOMPARE(int(after.st_mode & 07777), int(before.st_mode & 07777));
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
#else
        QSKIP("modes and owners are Unix's");
#endif
    }
};

int main(int argc, char* argv[])
{
#ifdef Q_OS_LINUX
    // Before any thread is started: a process with threads cannot leave the
    // mount namespace it shares with them.
    ownMounts = ::unshare(CLONE_NEWNS) == 0
        && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
#endif
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDiskFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diskfaults.moc"
