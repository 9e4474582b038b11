#include "common/ProgramRun.h"
#include "storage/UserFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small examples folder shaped like the installed one: the settings file,
// a language's two files, and the icon in a subfolder.
struct Examples {
    QTemporaryDir dir;
    Examples()
    {
        writeFile(dir.filePath("Quorvane.opt"), "CurrentLanguage=English\n");
        writeFile(dir.filePath("EnglishPSRs.txt"), "S -> NP VP\n");
        writeFile(dir.filePath("EnglishClauses.txt"), "(N(dogs)) (V(bark))\n");
        writeFile(dir.filePath("images/icon.png"), "PNG");
    }
    QString path() const { return dir.path(); }
};

} // namespace

class TestUserFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Where the program works, by how and where it was started. Paths in the
    // table are relative to a temporary root holding "home" and "work".
    void choice_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("settingsThere"); // Quorvane.opt in the current folder
        QTest::addColumn<bool>("asked"); // --user-folder, as the menu entry passes it
        QTest::addColumn<QString>("quorvaneHome");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("userFolder");

        QTest::newRow("terminal in a grammar folder") << "work" << true << false << ""
                                                      << "work" << false;
        QTest::newRow("terminal in a grammar folder, QUORVANE_HOME set")
            << "work" << true << false << "/elsewhere"
            << "work" << false;
        QTest::newRow("terminal in an empty folder: as before, it starts one there")
            << "work" << false << false << ""
            << "work" << false;
        QTest::newRow("menu entry, started in the home folder") << "home" << false << true << ""
                                                                << "home/Quorvane" << true;
        QTest::newRow("menu entry wins over a grammar folder") << "work" << true << true << ""
                                                               << "home/Quorvane" << true;
        QTest::newRow("terminal in the home folder without settings")
            << "home" << false << false << ""
            << "home/Quorvane" << true;
        QTest::newRow("home folder reached through a link") << "homelink" << false << false << ""
                                                            << "home/Quorvane" << true;
        QTest::newRow("terminal in the home folder that holds settings")
            << "home" << true << false << ""
            << "home" << false;
        QTest::newRow("terminal in the root folder") << "/" << false << false << ""
                                                     << "home/Quorvane" << true;
        QTest::newRow("a current folder that is gone") << "gone" << false << false << ""
                                                       << "home/Quorvane" << true;
        QTest::newRow("QUORVANE_HOME absolute") << "home" << false << true << "/grammars/mine"
                                                << "grammars/mine" << true;
        QTest::newRow("QUORVANE_HOME relative to the current folder")
            << "work" << false << true << "mine/../grammars"
            << "work/grammars" << true;
    }

    void choice()
    {
        QFETCH(QString, current);
        QFETCH(bool, settingsThere);
        QFETCH(bool, asked);
        QFETCH(QString, quorvaneHome);
        QFETCH(QString, expected);
        QFETCH(bool, userFolder);

        QTemporaryDir root;
        const QDir r(root.path());
        QVERIFY(r.mkpath("home") && r.mkpath("work"));
        QVERIFY(QFile::link(r.filePath("home"), r.filePath("homelink")));
        const QString currentPath = current == "/" ? "/" : r.filePath(current);
        if (settingsThere)
            QVERIFY(writeFile(QDir(currentPath).filePath("Quorvane.opt"), "x"));

        StartPlace place;
        place.current = currentPath;
        place.home = r.filePath("home");
        place.quorvaneHome
            = quorvaneHome.startsWith('/') ? root.path() + quorvaneHome : quorvaneHome;
        place.userFolderAsked = asked;
        const FolderChoice choice = chooseWorkingFolder(place);
        QCOMPARE(choice.path, r.filePath(expected));
        QCOMPARE(choice.userFolder, userFolder);
    }

    // A folder the user cannot write to is no place to start a grammar in.
    // Root writes anywhere, so there the case cannot be set up.
    void unwritableCurrentFolder()
    {
        QTemporaryDir root;
        const QString locked = QDir(root.path()).filePath("locked");
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        const bool rootUser = writeFile(QDir(locked).filePath("probe"), "x");
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (rootUser)
            QSKIP("running as root: every folder is writable");
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        StartPlace place;
        place.current = locked;
        place.home = root.path() + "/home";
        const FolderChoice choice = chooseWorkingFolder(place);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(choice.path, place.home + "/Quorvane");
        QVERIFY(choice.userFolder);
    }

    // The first start creates the folder with every example, byte for byte,
    // the settings file written last, and the copies the user's to change.
    void firstStartSeeds()
    {
        Examples examples;
        QVERIFY(QFile::setPermissions(examples.dir.filePath("EnglishPSRs.txt"),
            QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QTemporaryDir home;
        const QString folder = home.filePath("a/b/Quorvane");

        const SeedResult seeded = seedUserFolder(folder, examples.path());
        QVERIFY2(seeded.ok, qPrintable(seeded.error));
        QCOMPARE(folderSnapshot(folder), folderSnapshot(examples.path()));
        QCOMPARE(seeded.copied.size(), 4);
        QCOMPARE(seeded.copied.last(), QString("Quorvane.opt"));
        QVERIFY(QFile::permissions(folder + "/EnglishPSRs.txt") & QFile::WriteOwner);
    }

    // Once the folder holds a settings file it is the user's: a later start
    // copies nothing, neither over an edited file nor in place of a removed one.
    void laterStartsLeaveTheFolderAlone()
    {
        Examples examples;
        QTemporaryDir home;
        const QString folder = home.filePath("Quorvane");
        QVERIFY(seedUserFolder(folder, examples.path()).ok);
        QVERIFY(writeFile(folder + "/EnglishPSRs.txt", "S -> N V\n"));
        QVERIFY(QFile::remove(folder + "/EnglishClauses.txt"));
        const auto before = folderSnapshot(folder);

        const SeedResult again = seedUserFolder(folder, examples.path());
        QVERIFY(again.ok);
        QVERIFY(again.copied.isEmpty());
        QCOMPARE(folderSnapshot(folder), before);
    }

    // A folder that exists without settings (QUORVANE_HOME naming a folder of
    // the user's, or a seeding cut short) gets what it lacks and keeps what it has.
    void existingFilesAreNeverWrittenOver()
    {
        Examples examples;
        QTemporaryDir home;
        const QString folder = home.filePath("grammars");
        QVERIFY(writeFile(folder + "/EnglishPSRs.txt", "mine\n"));
        QVERIFY(writeFile(folder + "/images/icon.png", "my icon"));
        QVERIFY(writeFile(folder + "/notes.txt", "notes"));

        const SeedResult seeded = seedUserFolder(folder, examples.path());
        QVERIFY2(seeded.ok, qPrintable(seeded.error));
        QCOMPARE(seeded.copied, QStringList({ "EnglishClauses.txt", "Quorvane.opt" }));
        const auto files = folderSnapshot(folder);
        QCOMPARE(files.value("EnglishPSRs.txt"), QByteArray("mine\n"));
        QCOMPARE(files.value("images/icon.png"), QByteArray("my icon"));
        QCOMPARE(files.value("notes.txt"), QByteArray("notes"));
        QCOMPARE(files.value("Quorvane.opt"), QByteArray("CurrentLanguage=English\n"));
    }

    // Without installed examples (a program run from its build folder) the
    // folder is still made, and the program starts its defaults there.
    void noExamplesStillMakesTheFolder()
    {
        QTemporaryDir home;
        const QString folder = home.filePath("Quorvane");
        const SeedResult seeded = seedUserFolder(folder, home.filePath("no/such/examples"));
        QVERIFY(seeded.ok);
        QVERIFY(seeded.copied.isEmpty());
        QVERIFY(QFileInfo(folder).isDir());
    }

    // Where a program finds the examples it seeds from, by how it was laid
    // out: paths relative to a temporary root; the program lives in "program".
    void examplesOfTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("examplesAt");
        QTest::addColumn<QString>("expected");

        QTest::newRow("installed under a prefix")
            << "usr/bin" << QStringList { "usr/share/quorvane/examples" }
            << "usr/share/quorvane/examples";
        QTest::newRow("in the program's folder (Windows)")
            << "Quorvane" << QStringList { "Quorvane/examples" } << "Quorvane/examples";
        QTest::newRow("build folder in the source tree")
            << "source/build" << QStringList { "source/examples" } << "source/examples";
        QTest::newRow("installed one wins over the source's")
            << "usr/bin" << QStringList { "usr/share/quorvane/examples", "usr/examples" }
            << "usr/share/quorvane/examples";
        QTest::newRow("none: the installed place, holding nothing")
            << "usr/bin" << QStringList {} << "usr/share/quorvane/examples";
    }

    void examplesOfTheProgram()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, examplesAt);
        QFETCH(QString, expected);

        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(program));
        for (const QString& at : examplesAt)
            QVERIFY(writeFile(root.filePath(at + "/Quorvane.opt"), "CurrentLanguage=English\n"));
        QCOMPARE(installedExamplesFolder(root.filePath(program)), root.filePath(expected));
    }

    void folderThatCannotBeMade()
    {
        Examples examples;
        QTemporaryDir home;
        QVERIFY(writeFile(home.filePath("file"), "x"));
        const SeedResult seeded = seedUserFolder(home.filePath("file/Quorvane"), examples.path());
        QVERIFY(!seeded.ok);
        QVERIFY2(seeded.error.contains(home.filePath("file/Quorvane")), qPrintable(seeded.error));
    }

    void choiceReadsTheProcess()
    {
        qputenv("QUORVANE_HOME", "/somewhere");
        const StartPlace asked = StartPlace::ofThisProcess({ "quorvane", "--user-folder" });
        const StartPlace plain = StartPlace::ofThisProcess({ "--user-folder" });
        qunsetenv("QUORVANE_HOME");
        QVERIFY(asked.userFolderAsked);
        QVERIFY(!plain.userFolderAsked); // the program's own name is no argument
        QCOMPARE(asked.quorvaneHome, QString("/somewhere"));
        QCOMPARE(asked.current, QDir::currentPath());
        QCOMPARE(asked.home, QDir::homePath());
    }

    // Without QUORVANE_HOME the per-user folder is made where the platform
    // keeps a user's files: the home folder, on Windows the Documents folder.
    void userFolderWhereThePlatformKeepsFiles()
    {
        qunsetenv("QUORVANE_HOME");
        const StartPlace place = StartPlace::ofThisProcess({ "quorvane", "--user-folder" });
#ifdef Q_OS_WIN
        const QString parent = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(!parent.isEmpty());
#else
        const QString parent = QDir::homePath();
#endif
        const FolderChoice choice = chooseWorkingFolder(place);
        QCOMPARE(choice.path, parent + "/Quorvane");
        QVERIFY(choice.userFolder);
    }
};

QTEST_GUILESS_MAIN(TestUserFolder)
#include "tst_userfolder.moc"
