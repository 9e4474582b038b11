// Faults the program must survive while it rewrites files on every keystroke:
// it keeps running, the status bar says what happened, and the previous
// version of every file stays whole.

#include "app/AppFixture.h"
#include "app/MyTextEdit.h"
#include "common/TempWorkingDir.h"

#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QtTest>

namespace {

// A whole window in a temporary copy of the examples, faults put in its way
// through the fixture's store.
struct FaultFixture : AppFixture {
    // Once the writer has tried every save and reported how it went.
    QString status()
    {
        flush();
        return window->statusbar->currentMessage();
    }
    QString output() const { return window->textEdit_parsed->toPlainText(); }
};

// The three rewrites the window makes: the rules on every change of the rules
// pane, the clauses on every change of the clause pane, the settings when the
// clause shown changes.
enum class Rewrite { Rules, Clauses, Settings };

void makeRewrite(FaultFixture& f, Rewrite what)
{
    switch (what) {
    case Rewrite::Rules:
        f.window->textEdit_psrs->setPlainText("NP <- (Det) N\nS <- NP V\n# edited while it failed");
        break;
    case Rewrite::Clauses:
        f.window->textEdit_sentence->setPlainText("the\tcat\tsleeps\nDet\tN\tV");
        break;
    case Rewrite::Settings:
        QVERIFY(f.window->pushButton_nextClause->isEnabled());
        f.window->pushButton_nextClause->click();
        break;
    }
}

QString fileOf(Rewrite what)
{
    switch (what) {
    case Rewrite::Rules:
        return "EnglishPSRs.txt";
    case Rewrite::Clauses:
        return "EnglishClauses.txt";
    case Rewrite::Settings:
        break;
    }
    return "Quorvane.opt";
}

QString failureOf(Rewrite what)
{
    switch (what) {
    case Rewrite::Rules:
        return "The rules could not be saved: ";
    case Rewrite::Clauses:
        return "The clauses could not be saved: ";
    case Rewrite::Settings:
        break;
    }
    return "The settings could not be saved: ";
}

void rewriteRows()
{
    QTest::addColumn<Rewrite>("what");
    QTest::newRow("rules") << Rewrite::Rules;
    QTest::newRow("clauses") << Rewrite::Clauses;
    QTest::newRow("settings") << Rewrite::Settings;
}

// Every file of the working directory with its bytes.
QMap<QString, QByteArray> snapshot(const QString& path)
{
    QMap<QString, QByteArray> files;
    const QDir dir(path);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

} // namespace

Q_DECLARE_METATYPE(Rewrite)

class tst_faults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void diskFullDuringRewrite_data() { rewriteRows(); }
    void diskFullDuringRewrite()
    {
        QFETCH(Rewrite, what);
        FaultFixture f;
        f.start();
        const auto before = snapshot(f.dir.path());
        f.store.diskFull.insert(fileOf(what));

        makeRewrite(f, what);

        // Said as the one fault the user can mend, naming the file.
        QVERIFY2(f.status().startsWith("The disk is full: ") && f.status().contains(fileOf(what)),
            qPrintable(f.status()));
        QCOMPARE(snapshot(f.dir.path()), before);
        // Still running: the rebuild after the failed save went ahead, and
        // once there is room again the next change is saved.
        QVERIFY(!f.output().isEmpty());
        f.store.diskFull.clear();
        f.window->textEdit_psrs->setPlainText("NP <- N\nS <- NP V");
        QCOMPARE(f.readFile("EnglishPSRs.txt"), QByteArray("NP <- N\r\nS <- NP V"));
    }

    void fileReplacedByFolder_data() { rewriteRows(); }
    void fileReplacedByFolder()
    {
        QFETCH(Rewrite, what);
        FaultFixture f;
        f.start();
        const QString name = fileOf(what);
        QVERIFY(QFile::remove(f.dir.filePath(name)));
        QVERIFY(QDir(f.dir.path()).mkpath(name + "/inside"));
        const auto before = snapshot(f.dir.path());

        makeRewrite(f, what);

        QVERIFY2(f.status().startsWith(failureOf(what)), qPrintable(f.status()));
        QVERIFY(f.status().contains("Is a folder"));
        QVERIFY(QFileInfo(f.dir.filePath(name + "/inside")).isDir());
        QCOMPARE(snapshot(f.dir.path()), before);
        QVERIFY(!f.output().isEmpty());
    }

    // A rule file in the way as a folder at start-up: nothing to read, and
    // the first save keeps the folder aside rather than failing for ever.
    void ruleFileIsFolderAtStart()
    {
        FaultFixture f;
        QVERIFY(QFile::remove(f.dir.filePath("EnglishPSRs.txt")));
        QVERIFY(QDir(f.dir.path()).mkpath("EnglishPSRs.txt/inside"));
        f.start();
        QVERIFY(f.window->textEdit_psrs->toPlainText().isEmpty());

        f.window->textEdit_psrs->setPlainText("NP <- N");

        QVERIFY(QFileInfo(f.dir.filePath("EnglishPSRs.txt.unreadable/inside")).isDir());
        QCOMPARE(f.readFile("EnglishPSRs.txt"), QByteArray("NP <- N"));
        QVERIFY2(f.status().contains("the original was kept as EnglishPSRs.txt.unreadable"),
            qPrintable(f.status()));
    }

    void unreadableFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Rewrite>("what");
        QTest::newRow("rules") << "EnglishPSRs.txt" << Rewrite::Rules;
        QTest::newRow("clauses") << "EnglishClauses.txt" << Rewrite::Clauses;
        QTest::newRow("settings") << "Quorvane.opt" << Rewrite::Settings;
    }
    void unreadableFile()
    {
        QFETCH(QString, name);
        QFETCH(Rewrite, what);
        FaultFixture f;
        const QByteArray original = f.readFile(name);
        f.store.unreadable.insert(name);
        f.start();
        QVERIFY2(f.status().contains(name), qPrintable(f.status()));

        // Settings that could not be read start at their defaults: one
        // language and no clause to move to, so change the font size instead.
        if (what == Rewrite::Settings)
            f.window->textSize("14");
        else
            makeRewrite(f, what);

        QCOMPARE(f.readFile(name + ".unreadable"), original);
        QVERIFY(f.readFile(name) != original);
        // The settings are rewritten while the window starts, so their note
        // is the start-up one; the others say where the original went.
        if (what != Rewrite::Settings)
            QVERIFY2(f.status().contains("the original was kept as " + name + ".unreadable"),
                qPrintable(f.status()));
    }

    void workingDirectoryVanishes()
    {
        FaultFixture f;
        f.start();
        const QString outputBefore = f.output();
#ifdef Q_OS_WIN
        // Its files go, but the folder a program works in is the program's
        // until it leaves it.
        if (!QDir(f.dir.path()).removeRecursively() && QFileInfo::exists(f.dir.path()))
            QSKIP("Windows removes no folder that a program works in");
#else
        QVERIFY(QDir(f.dir.path()).removeRecursively());
#endif

        // Each change is followed by a rebuild that re-colours the rules pane
        // and so saves the rules as well; the status bar shows the last
        // failure, which need not be the file just changed.
        for (Rewrite what : { Rewrite::Rules, Rewrite::Clauses, Rewrite::Settings }) {
            f.window->statusbar->clearMessage();
            makeRewrite(f, what);
            QVERIFY2(f.status().contains(" could not be saved: "),
                qPrintable(fileOf(what) + ": " + f.status()));
        }
        // Rebuilding goes on from what is in the panes.
        QVERIFY(!f.output().isEmpty());
        QVERIFY(f.output() != outputBefore);
        QVERIFY(!QFileInfo::exists(f.dir.path()));
        // Moving between clauses and languages keeps working too.
        f.window->pushButton_prevClause->click();
        f.window->setLanguage("Arabic");
        QVERIFY(f.window->textEdit_psrs->toPlainText().isEmpty());
    }

    // A helper saves two versions of files in turn until it is killed; each
    // file left is always one of them, whole: saved one at a time, or through
    // the background writer while the next saves are already queued.
    void killedDuringSave_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("queued");
        QTest::newRow("one save at a time") << QStringList { "EnglishPSRs.txt" } << false;
        QTest::newRow("through the writer, three files")
            << QStringList { "EnglishPSRs.txt", "EnglishClauses.txt", "Quorvane.opt" } << true;
    }
    void killedDuringSave()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, queued);
        TempWorkingDir work;
        QVERIFY(work.isValid());
        const int size = 1 << 20;
        const QByteArray a(size, 'a');
        const QByteArray b(size, 'b');
        QString error;
        for (const QString& name : names)
            QVERIFY(FileStore::disk().write(name, a, &error));

        QStringList arguments { work.path(), names.join(','), QString::number(size) };
        if (queued)
            arguments << "queued";
        bool saved = false;
        for (int round = 0; round < 12; ++round) {
            QProcess saver;
            saver.start(QStringLiteral(QUORVANE_SAVER), arguments);
            QVERIFY(saver.waitForStarted());
            QVERIFY(saver.waitForReadyRead(10000));
            QTest::qWait(3 + 7 * round);
            QCOMPARE(saver.state(), QProcess::Running);
            saver.kill();
            QVERIFY(saver.waitForFinished(10000));
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

            for (const QString& name : names) {
                QFile file(work.filePath(name));
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray left = file.readAll();
                QVERIFY2(left == a || left == b,
                    qPrintable(QString("round %1, %2: %3 bytes, not one whole version")
                                   .arg(round)
                                   .arg(name)
                                   .arg(left.size())));
                saved = saved || left == b;
            }
        }
        // The kills found the helper at work, not still starting.
        QVERIFY(saved);
    }
};

QTEST_MAIN(tst_faults)
#include "tst_faults.moc"
