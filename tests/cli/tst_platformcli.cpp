// The command line as the user of each platform meets it, started as a shell
// starts it: figures drawn with the system's fonts, arguments in any script,
// and the help naming the per-user folder where this platform keeps it.

#include "common/ProgramRun.h"
#include "export/tst_pdfexport_textmap.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Result = ProgramRun;

// A folder holding one language with one clause.
struct Folder {
    QTemporaryDir dir;
    QTemporaryDir outputs;

    explicit Folder(const QString& language)
    {
        write("Quorvane.opt",
            ("CurrentLanguage=" + language + "\r\nLanguage=" + language
                + "\r\nFontName=Times New Roman\r\nFontSize=18\r\nKeyboard=en\r\nRTL=false\r\n"
                  "CurrentClause=0\r\n")
                .toUtf8());
        write(language + "PSRs.txt", "S <- NP VP\r\nNP <- (Det) N\r\nVP <- V NP\r\n");
        write(language + "Clauses.txt", "(Det(the)) (N(dog)) (V(chased)) (Det(a)) (N(cat))\n");
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    // Nothing set for Qt's platform or fonts, as in a user's shell: the test
    // runner sets both for the tests themselves, and under wine a program
    // started from a test inherits them.
    Result run(const QStringList& arguments) const
    {
        QStringList unset { "QT_QPA_PLATFORM", "QT_QPA_FONTDIR" };
#ifndef Q_OS_WIN
        // Windows always has a desktop to draw on (under wine, its X display).
        unset << "DISPLAY"
              << "WAYLAND_DISPLAY";
#endif
        return runProgram(
            QUORVANE_BINARY_DIR "/quorvane", arguments, dir.path(), environmentWithout(unset));
    }
};

} // namespace

class TestPlatformCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The words are in the file: in the PDF as text, in the PNG as ink (the
    // lines drawn white, so that whatever is dark is text).
    void figuresHaveTheirText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("pdf") << "t.pdf";
        QTest::newRow("png") << "t.png";
    }
    void figuresHaveTheirText()
    {
        QFETCH(QString, file);
        const Folder f("English");
        const QString output = f.outputs.filePath(file);
        const Result r = f.run({ "export", "--output", output, "--dpi", "100", "--word-color",
            "black", "--label-color", "black", "--line-color", "white" });
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
        if (file.endsWith(".pdf")) {
            QFile pdf(output);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QString text = pdftext::textObjects(pdf.readAll()).join(' ');
            for (const char* word : { "S", "NP", "dog", "chased", "cat" })
                QVERIFY2(text.contains(word), qPrintable(word + (": " + text)));
            return;
        }
        const QImage image = QImage(output).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qGray(image.pixel(x, y)) < 128;
        // Fourteen labels and words at 18 pt and 100 dpi ink hundreds of
        // pixels (945 under wine); without fonts, none.
        QVERIFY2(inked > 300, qPrintable(QString::number(inked)));
    }

    // A language's name and an output's path in any script reach the
    // program as typed (Windows' 8-bit code page has no Greek).
    void argumentsInAnyScript_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("Greek output") << "English" << QString::fromUtf8("δέντρο.svg");
        QTest::newRow("Greek language") << QString::fromUtf8("Ελληνικά") << "t.svg";
    }
    void argumentsInAnyScript()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        const Folder f(language);
        const Result r
            = f.run({ "export", "--language", language, "--output", f.outputs.filePath(file) });
        QCOMPARE(QString::fromUtf8(r.err), QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(QDir(f.outputs.path()).entryList(QDir::Files), QStringList { file });
    }

    // The help names the per-user folder and its variable as this platform
    // writes them.
    void helpNamesTheUserFolder()
    {
        const Folder f("English");
        const Result r = f.run({ "--help" });
        QCOMPARE(r.status, 0);
        const QString help = QString::fromLocal8Bit(r.out).remove('\r');
#ifdef Q_OS_WIN
        const QStringList named { "%USERPROFILE%\\Documents\\Quorvane", "%QUORVANE_HOME%" };
        const QStringList notNamed { "~/Quorvane", "$QUORVANE_HOME" };
#else
        const QStringList named { "it works in ~/Quorvane or $QUORVANE_HOME,\n" };
        const QStringList notNamed { "%USERPROFILE%", "Documents" };
#endif
        for (const QString& text : named)
            QVERIFY2(help.contains(text), qPrintable(text + " is not in:\n" + help));
        for (const QString& text : notNamed)
            QVERIFY2(!help.contains(text), qPrintable(text + " is in:\n" + help));
    }
};

QTEST_GUILESS_MAIN(TestPlatformCli)
#include "tst_platformcli.moc"
