// The window and its working folder: one window at a time, a read-only one
// that writes nothing, files changed or removed by other programs while the
// window is open, and arguments the window does not take.

#include "app/AppFixture.h"
#include "app/FolderAccess.h"
#include "app/MyTextEdit.h"
#include "cli/CommandLine.h"
#include "common/LineEnds.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

namespace {

// Every file of the folder with its content.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
    }
    return files;
}

// As an editor that saves in place does it.
void writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// As most editors, sync tools and a checkout do it: a new file put in place.
void writeReplacing(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
}

void typeAtEnd(QTextEdit* pane, const QString& text)
{
    pane->setFocus();
    pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane, text);
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

} // namespace

class TestWorkingFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A window started on a folder another running window holds: the prompt
    // names the holder's process; the answer decides read-only or quit. Once
    // the holder is killed its stale lock is taken over.
    void secondStartOnLockedFolder()
    {
        AppFixture f;
        QProcess first;
        first.setWorkingDirectory(f.dir.path());
        first.setProcessEnvironment(offscreen());
        first.start(QUORVANE_BINARY_DIR "/quorvane", {});
        QVERIFY(first.waitForStarted());
        // The lock file is made first and says whose it is a moment later:
        // until then a second window can only say "another process".
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo(f.dir.filePath(Workspace::lockFileName)).size() > 0, 20000);

        {
            Workspace second(f.store);
            f.dialogs.openReadOnlyAnswer = true;
            QCOMPARE(folderAccessForWindow(second), Workspace::Access::ReadOnly);
            QCOMPARE(f.dialogs.lockHolders.size(), 1);
            QVERIFY2(f.dialogs.lockHolders.first().contains(QString::number(first.processId())),
                qPrintable(f.dialogs.lockHolders.first()));
        }
        {
            Workspace second(f.store);
            f.dialogs.openReadOnlyAnswer = false;
            QCOMPARE(folderAccessForWindow(second), std::nullopt);
        }

        first.kill();
        first.waitForFinished();
        Workspace next(f.store);
        QCOMPARE(folderAccessForWindow(next), Workspace::Access::ReadWrite);
        QCOMPARE(f.dialogs.lockHolders.size(), 2);
    }

    // A read-only window: its title says so, nothing can be typed, and
    // paging, switching languages and changing the font write nothing.
    void readOnlyWindowWritesNothing()
    {
        AppFixture f;
        const QMap<QString, QByteArray> before = snapshot(f.dir.path());
        f.start(Workspace::Access::ReadOnly);
        QVERIFY(f.window->windowTitle().contains("read only"));
        QVERIFY(f.workspace->writer() == nullptr);

        const QString rules = f.window->textEdit_psrs->toPlainText();
        const QString clause = f.window->textEdit_sentence->toPlainText();
        typeAtEnd(f.window->textEdit_psrs, "X");
        typeAtEnd(f.window->textEdit_sentence, "Y");
        QCOMPARE(f.window->textEdit_psrs->toPlainText(), rules);
        QCOMPARE(f.window->textEdit_sentence->toPlainText(), clause);
        QVERIFY(!f.window->pushButton_addClause->isEnabled());
        QVERIFY(!f.window->pushButton_remClause->isEnabled());
        f.window->pushButton_nextClause->click();
        f.window->comboSize->setCurrentText("20");
        f.window->tabWidget->setCurrentIndex(1);
        f.window->tabWidget->setCurrentIndex(0);
        f.flush();
        QCoreApplication::processEvents();

        QCOMPARE(snapshot(f.dir.path()), before);
        QCOMPARE(f.store.writes, (QMap<QString, int>()));
        // Not saving is what was asked for: no failure is shown.
        QVERIFY2(!f.window->statusbar->currentMessage().contains("could not be saved"),
            qPrintable(f.window->statusbar->currentMessage()));
    }

    // A file changed by another program while the window is open: the pane
    // shows it, the status bar says so, and the next keystroke builds on
    // the new text instead of writing the old one back.
    void outsideChangeIsReloaded_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<bool>("rules");
        QTest::newRow("rules, replaced") << false << true;
        QTest::newRow("rules, edited in place") << true << true;
        QTest::newRow("clauses, replaced") << false << false;
        QTest::newRow("clauses, edited in place") << true << false;
    }
    void outsideChangeIsReloaded()
    {
        QFETCH(bool, inPlace);
        QFETCH(bool, rules);
        AppFixture f;
        f.start();
        const QString name = rules ? "EnglishPSRs.txt" : "EnglishClauses.txt";
        QTextEdit* pane = rules ? f.window->textEdit_psrs : f.window->textEdit_sentence;
        const QByteArray outside = rules
            ? QByteArray("S <- NP VP\r\nNP <- (Det) N\r\nVP <- V (NP)\r\n# from outside\r\n")
            : QByteArray("(Det(the)) (N(zebra)) (V(grazes))\n");
        if (inPlace)
            writeInPlace(f.dir.filePath(name), outside);
        else
            writeReplacing(f.dir.filePath(name), outside);

        const QString shows = rules ? QString("# from outside") : QString("zebra");
        QTRY_VERIFY_WITH_TIMEOUT(pane->toPlainText().contains(shows), 5000);
        QVERIFY2(
            f.window->statusbar->currentMessage().contains(name + " was changed outside Quorvane"),
            qPrintable(f.window->statusbar->currentMessage()));
        QCOMPARE(f.readFile(name), outside);

        typeAtEnd(pane, "z");
        const QByteArray after = f.readFile(name);
        QVERIFY2(after.contains(rules ? "# from outsidez" : "zebra"), after.constData());
        QVERIFY(after != outside);
    }

    // The write queued before the outside change was noticed does not land
    // over it: the guard refuses it and the pane takes up the new file.
    void queuedSaveNeverOverwritesAnOutsideChange()
    {
        AppFixture f;
        f.start();
        const QByteArray outside("NP <- N\r\n");
        // The window does not know of the change yet: no event has run.
        writeInPlace(f.dir.filePath("EnglishPSRs.txt"), outside);
        f.window->textEdit_psrs->setFocus();
        f.window->textEdit_psrs->moveCursor(QTextCursor::End);
        f.window->textEdit_psrs->insertPlainText("\nVP <- V");
        f.flush();
        QCOMPARE(f.readFile("EnglishPSRs.txt"), outside);
        QTRY_COMPARE_WITH_TIMEOUT(f.window->textEdit_psrs->toPlainText(), QString("NP <- N"), 5000);
    }

    // A file removed outside is written again from what the window shows.
    void removedFileIsWrittenBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("rules") << "EnglishPSRs.txt";
        QTest::newRow("clauses") << "EnglishClauses.txt";
    }
    void removedFileIsWrittenBack()
    {
        QFETCH(QString, name);
        AppFixture f;
        f.start();
        const QByteArray before = f.readFile(name);
        QVERIFY(QFile::remove(f.dir.filePath(name)));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(f.dir.filePath(name)), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(f.readFile(name), before, 5000);
        QVERIFY2(
            f.window->statusbar->currentMessage().contains(name + " was removed outside Quorvane"),
            qPrintable(f.window->statusbar->currentMessage()));
    }

    // Started as the menu starts it, the user folder gets the example
    // languages, not an empty one: from the source tree when the program runs
    // from the build folder, from share/ beside bin/ once installed, wherever
    // the installed tree was put.
    void userFolderIsSeeded_data()
    {
        QTest::addColumn<QString>("installedIn"); // empty: the build folder
        QTest::newRow("from the build tree") << QString();
        QTest::newRow("installed in a folder named in Greek") << QString::fromUtf8("Εγκατάσταση");
    }
    void userFolderIsSeeded()
    {
        QFETCH(QString, installedIn);
        const QString examples = QUORVANE_SOURCE_DIR "/examples";
        QTemporaryDir home;
        QString program = QUORVANE_BINARY_DIR "/quorvane";
        if (installedIn.isEmpty()) {
            if (QDir::cleanPath(QUORVANE_BINARY_DIR "/../examples") != QDir::cleanPath(examples))
                QSKIP("the build folder is not inside the source tree");
        } else {
            const QDir prefix(home.filePath(installedIn));
            QVERIFY(prefix.mkpath("bin") && prefix.mkpath("share/quorvane/examples"));
#ifdef Q_OS_WIN
            program += ".exe";
#endif
            const QString copy = prefix.filePath("bin/" + QFileInfo(program).fileName());
            QVERIFY(QFile::copy(program, copy));
            program = copy;
            for (const QString& name : QDir(examples).entryList(QDir::Files))
                QVERIFY(QFile::copy(QDir(examples).filePath(name),
                    prefix.filePath("share/quorvane/examples/" + name)));
        }
        QProcess started;
        started.setWorkingDirectory(home.path());
        QProcessEnvironment env = offscreen();
        env.insert("QUORVANE_HOME", home.filePath("Q"));
        started.setProcessEnvironment(env);
        started.start(program, { "--user-folder" });
        QVERIFY(started.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.filePath("Q/Quorvane.lock")), 20000);
        started.kill();
        started.waitForFinished();
        QFile rules(home.filePath("Q/ArabicPSRs.txt"));
        QVERIFY(rules.open(QIODevice::ReadOnly));
        QFile shipped(examples + "/ArabicPSRs.txt");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QCOMPARE(rules.readAll(), shipped.readAll());
    }

    // The window takes no option but --user-folder (and Qt's own): anything
    // else is refused with the usage, before any window or file is made.
    void windowArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("unknown option")
            << QStringList { "--bogus" } << "unknown option \"--bogus\"";
        QTest::newRow("an option of export")
            << QStringList { "--language", "English" } << "unknown option \"--language\"";
        QTest::newRow("stray argument")
            << QStringList { "--user-folder", "English" } << "unexpected argument \"English\"";
        QTest::newRow("Qt's own with a value") << QStringList { "-style", "fusion" } << "";
        QTest::newRow("Qt's own, joined") << QStringList { "-platform=offscreen" } << "";
        QTest::newRow("the menu's start") << QStringList { "--user-folder" } << "";
        QTest::newRow("nothing") << QStringList {} << "";
    }
    void windowArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        QCOMPARE(windowArgumentsProblem(QStringList { "quorvane" } + arguments), problem);
        if (problem.isEmpty())
            return;

        QTemporaryDir dir;
        QProcess program;
        program.setWorkingDirectory(dir.path());
        program.setProcessEnvironment(offscreen());
        program.start(QUORVANE_BINARY_DIR "/quorvane", arguments);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(err.startsWith(
                     lineEnds::written(lineEnds::standardError, "quorvane: " + problem + "\n")),
            qPrintable(err));
        QVERIFY2(err.contains("usage: quorvane"), qPrintable(err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }
};

QTEST_MAIN(TestWorkingFolder)
#include "tst_workingfolder.moc"
