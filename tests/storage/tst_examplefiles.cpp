// The shipped example languages read by the program and saved again: the
// rule and settings files through the 8-bit code page, the clause files as
// UTF-8. A save that changes nothing must give back the bytes that were read,
// or the first edit would rewrite every line of a user's files.

#include "common/TempWorkingDir.h"
#include "storage/Clauses.h"
#include "storage/RuleFiles.h"
#include "storage/options.h"

#include <QFile>
#include <QtTest>

namespace {

enum class Kind { Rules, Clauses, Settings };

QByteArray example(const QString& name)
{
    QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/examples/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The settings file's lines end as text files do on the system that wrote it.
QByteArray withSystemLineEnds(QByteArray bytes)
{
#ifdef Q_OS_WIN
    bytes.replace("\n", "\r\n");
#endif
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestExampleFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedAsRead_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        for (const char* language : { "English", "Arabic" }) {
            const QString rules = RuleFiles::fileName(language);
            const QString clauses = Clauses::fileName(language);
            QTest::newRow(qPrintable(rules))
                << Kind::Rules << language << example(rules) << example(rules);
            QTest::newRow(qPrintable(clauses))
                << Kind::Clauses << language << example(clauses) << example(clauses);
        }
        const QByteArray settings = example("Quorvane.opt");
        QTest::newRow("Quorvane.opt")
            << Kind::Settings << "" << settings << withSystemLineEnds(settings);

        // The examples are ASCII; letters of the code page take the same way.
        const QByteArray rules = example("EnglishPSRs.txt") + "\r\n# caf\xE9, na\xEFve, \x80 5";
        QTest::newRow("rules with code-page letters") << Kind::Rules << "English" << rules << rules;
        QByteArray accented = settings;
        accented.replace("FontName=Amiri", "FontName=Amiri Qur\xE0n");
        QTest::newRow("settings with a code-page letter")
            << Kind::Settings << "" << accented << withSystemLineEnds(accented);
    }

    void savedAsRead()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, language);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        const QString name = kind == Kind::Rules ? RuleFiles::fileName(language)
            : kind == Kind::Clauses              ? Clauses::fileName(language)
                                                 : QStringLiteral("Quorvane.opt");
        QVERIFY2(!bytes.isEmpty(), qPrintable(name + " was not found among the examples"));
        TempWorkingDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeFile(name, bytes));

        QStringList problems;
        const auto report = [&problems](const QString& message) { problems << message; };
        // Each is read, the file taken away, and written again from what
        // was read: the write cannot be skipped as one of no change.
        switch (kind) {
        case Kind::Rules: {
            RuleFiles files;
            files.report = report;
            const QString text = files.readPSRs(language);
            QVERIFY(QFile::remove(name));
            QVERIFY(files.writePSRs(text, language));
            break;
        }
        case Kind::Clauses: {
            Clauses store;
            store.report = report;
            store.clauses = store.readClauses(language);
            QVERIFY(QFile::remove(name));
            QVERIFY(store.writeClauses(language));
            break;
        }
        case Kind::Settings: {
            options settings;
            settings.report = report;
            settings.readOptions();
            problems += settings.readProblems;
            QVERIFY(QFile::remove(name));
            QVERIFY(settings.writeOptions());
            break;
        }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(readFile(name), saved);
    }
};

QTEST_APPLESS_MAIN(TestExampleFiles)
#include "tst_examplefiles.moc"
