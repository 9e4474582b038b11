// The installed program started as its menu entry starts it (the desktop
// file's Exec line, in the home folder), and as a user starts it from a
// terminal, checked by where it ends up working.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString desktopFile = QStringLiteral("share/applications/vhmo.quorvane.1.desktop");

// A file that cannot be opened reads as empty, so a log polled before the program has made it
// simply holds no match yet.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys are paths relative to root, so folders in different places can be compared key by key,
// subfolders included. Hidden files are not listed.
QMap<QString, QByteArray> filesUnder(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readAll(path));
    }
    return files;
}

} // namespace

// initTestCase installs once into a temporary folder that every row then shares. Each row builds
// its own root with a home and a work folder, so no row sees what an earlier start wrote.
class TestInstalledStart : public QObject {
    Q_OBJECT

    QTemporaryDir installed;
    // The staged /usr inside the temporary folder. It is empty until initTestCase has installed,
    // so nothing may use it before then.
    QString prefix;

    // The menu entry's command, resolved as the desktop resolves it: the
    // program found on PATH, here the installed bin/.
    QStringList menuCommand() const
    {
        // The first line starting with "Exec=" wins, and mid(5) drops those five characters. A
        // missing file or line gives an empty list, which the test catches before it takes the
        // program's name.
        const QByteArray entry = readAll(prefix + "/" + desktopFile);
        for (const QByteArray& line : entry.split('\n'))
            if (line.startsWith("Exec="))
                return QString::fromUtf8(line.mid(5)).split(' ', Qt::SkipEmptyParts);
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(installed.isValid());
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // CMake puts DESTDIR in front of the prefix: with "--prefix /usr" the files land in the
        // temporary folder's usr/, while the install itself still works as for /usr and the
        // system's own /usr is not touched.
        env.insert("DESTDIR", installed.path());
        install.setProcessEnvironment(env);
        install.start(CMAKE_COMMAND_PATH, { "--install", QUORVANE_BINARY_DIR, "--prefix", "/usr" });
        // Up to two minutes. A failure in here stops the whole run, as Qt Test runs no test
        // function once initTestCase has failed.
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        prefix = installed.path() + "/usr";
        QVERIFY(QFile::exists(prefix + "/" + desktopFile));
    }

    // Each start: where it is started, with what, and the folder where it
    // must then write its settings and its logs. "home" is the user's home;
    // "work" a folder of the user's holding a grammar.
    void startsInTheRightFolder_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("startIn");
        QTest::addColumn<QString>("quorvaneHome");
        QTest::addColumn<QString>("worksIn");
        QTest::addColumn<bool>("seeded");

        QTest::newRow("menu entry") << true << "home"
                                    << ""
                                    << "home/Quorvane" << true;
        // Only home and work are made beforehand, so this row passes only if the start creates the
        // folder named by the variable.
        QTest::newRow("menu entry, QUORVANE_HOME") << true << "home"
                                                   << "elsewhere/grammars"
                                                   << "elsewhere/grammars" << true;
        QTest::newRow("terminal in the home folder") << false << "home"
                                                     << ""
                                                     << "home/Quorvane" << true;
        // Not seeded: the folder already holds a grammar, so the shipped examples are not expected
        // to appear in it.
        QTest::newRow("terminal in a grammar folder") << false << "work"
                                                      << ""
                                                      << "work" << false;
    }

    void startsInTheRightFolder()
    {
        QFETCH(bool, fromMenu);
        QFETCH(QString, startIn);
        QFETCH(QString, quorvaneHome);
        QFETCH(QString, worksIn);
        QFETCH(bool, seeded);

        QTemporaryDir root;
        const QDir r(root.path());
        QVERIFY(r.mkpath("home") && r.mkpath("work"));
        const QString examples = prefix + "/share/quorvane/examples";
        QVERIFY(QFile::copy(examples + "/Quorvane.opt", r.filePath("work/Quorvane.opt")));
        QVERIFY(QFile::copy(examples + "/EnglishPSRs.txt", r.filePath("work/EnglishPSRs.txt")));
        QVERIFY(
            QFile::copy(examples + "/EnglishClauses.txt", r.filePath("work/EnglishClauses.txt")));

        QStringList command = fromMenu ? menuCommand() : QStringList { "quorvane" };
        QVERIFY(!command.isEmpty());
        // Looked up in the installed bin/ alone, so that a copy elsewhere on the machine's PATH
        // cannot be started instead. takeFirst leaves only the arguments in command for the start
        // below.
        const QString program
            = QStandardPaths::findExecutable(command.takeFirst(), { prefix + "/bin" });
        QVERIFY(!program.isEmpty());

        QProcess quorvane;
        quorvane.setWorkingDirectory(r.filePath(startIn));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // The user's home is the temporary one, which keeps the start away from the real home of
        // whoever runs the tests. QUORVANE_HOME is removed because an inherited value would steer
        // the rows that mean to go without it.
        env.insert("HOME", r.filePath("home"));
        env.remove("QUORVANE_HOME");
        if (!quorvaneHome.isEmpty())
            env.insert("QUORVANE_HOME", r.filePath(quorvaneHome));
        quorvane.setProcessEnvironment(env);
        quorvane.start(program, command);
        QVERIFY(quorvane.waitForStarted());
        const QString folder = r.filePath(worksIn);
        const QString log = folder + "/Quorvane.stdout.log.txt";
        // The log is read again at each poll, for up to 30 seconds; the finished parse is the sign
        // that the start got through.
        QTRY_VERIFY_WITH_TIMEOUT(readAll(log).contains("Finished Parse"), 30000);
        // The window would stay open, so the process is killed, and waited for so that it no
        // longer writes while its files are compared.
        quorvane.kill();
        quorvane.waitForFinished();

        QVERIFY(QFile::exists(folder + "/Quorvane.opt"));
        QVERIFY(QFile::exists(folder + "/Quorvane.stderr.log.txt"));
        // The first rebuild read the seeded English rules, not an empty language.
        QVERIFY(readAll(log).contains("Reading PSRs"));
        QVERIFY2(readAll(log).contains("NP"), readAll(log).left(2000).constData());
        if (seeded) {
            const auto shipped = filesUnder(examples);
            const auto there = filesUnder(folder);
            // One way only: each shipped file must be there by name, while the folder may hold
            // more, such as the logs. Contents are compared for just two files, one text and one
            // image.
            for (auto it = shipped.begin(); it != shipped.end(); ++it)
                QVERIFY2(there.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(there.value("ArabicPSRs.txt"), shipped.value("ArabicPSRs.txt"));
            QCOMPARE(there.value("images/icon.png"), shipped.value("images/icon.png"));
        }
        // Nothing of the program's lands anywhere else.
        for (const QString& other :
            QStringList { "home", "work", "home/Quorvane", "elsewhere/grammars" })
            if (r.filePath(other) != folder) {
                QVERIFY2(!QFile::exists(r.filePath(other + "/Quorvane.stdout.log.txt")),
                    qPrintable(other));
                // The test itself copied a Quorvane.opt into work, so its presence there says
                // nothing.
                if (other != "work")
                    QVERIFY2(
                        !QFile::exists(r.filePath(other + "/Quorvane.opt")), qPrintable(other));
            }
    }
};

// The test needs no window of its own, as the program under test runs in a separate process.
QTEST_GUILESS_MAIN(TestInstalledStart)
#include "tst_installedstart.moc"
