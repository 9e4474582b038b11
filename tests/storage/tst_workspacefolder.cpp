// A workspace opened on a folder by its path, as the command line's --dir
// opens it: everything it reads, writes, locks and watches is in that folder,
// and nothing where the process stands.

#include "storage/Workspace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList names(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestWorkspaceFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everythingInTheFolder()
    {
        QTemporaryDir folder;
        QTemporaryDir here;
        const QString started = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here.path()));
        write(folder.filePath("Quorvane.opt"),
            "CurrentLanguage=Mini\r\nLanguage=Mini\r\nFontName=Times New Roman\r\nFontSize=12\r\n"
            "Keyboard=en\r\nRTL=false\r\nCurrentClause=0\r\n");
        write(folder.filePath("MiniClauses.txt"), "(N(dogs)) (V(bark))\n");
        {
            Workspace workspace(folder.path());
            QCOMPARE(workspace.lock(), Workspace::Lock::Held);
            QVERIFY(QFile::exists(folder.filePath(Workspace::lockFileName)));
            workspace.open(Workspace::Access::ReadWrite);
            QCOMPARE(workspace.settings().LanguageName, QString("Mini"));
            Clauses& clauses = workspace.clauses();
            QCOMPARE(clauses.readClauses("Mini"), QStringList { "(N(dogs)) (V(bark))" });

            // A change from outside is seen in the folder, not where the
            // process stands.
            QSignalSpy changed(&workspace, &Workspace::changedOutside);
            workspace.watch({ "MiniClauses.txt" });
            write(folder.filePath("MiniClauses.txt"), "(N(cats)) (V(sleep))\n");
            QVERIFY(changed.wait(10000));
            QCOMPARE(changed.first().first().toString(), QString("MiniClauses.txt"));
            workspace.stopWatching();

            clauses.readClauses("Mini");
            clauses.clauses = QStringList { "(N(birds)) (V(sing))" };
            QVERIFY(clauses.writeClauses("Mini"));
            workspace.flush();
        }
        QFile saved(folder.filePath("MiniClauses.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY2(saved.readAll().contains("(N(birds)) (V(sing))"), "the save is in the folder");
        QCOMPARE(QDir::currentPath(), QDir(here.path()).canonicalPath());
        QCOMPARE(names(here.path()), QStringList());
        QVERIFY(QDir::setCurrent(started));
    }

    // A file the folder's workspace cannot read is named as the folder has
    // it, as it is from inside the folder.
    void filesNamedAsInTheFolder()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("MiniClauses.txt"));
        Workspace workspace(folder.path());
        workspace.open(Workspace::Access::ReadOnly);
        const FileStore::ReadResult read = workspace.store().read("MiniClauses.txt");
        QCOMPARE(read.status, FileStore::ReadResult::Failed);
        QCOMPARE(read.error, QString("MiniClauses.txt (Is a folder)"));
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceFolder)
#include "tst_workspacefolder.moc"
