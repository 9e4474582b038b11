#include "ExportFixture.h"

#include "export/DiagramExport.h"
#include "export/DiagramFigure.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString dogsBark = QStringLiteral("(S(NP(Det(the))(N(café)))(VP(V(bark))))");

// The one page's MediaBox, in points.
QSizeF mediaBox(const QByteArray& pdf)
{
    const QRegularExpression box(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf.constData(), pdf.size()));
    if (!m.hasMatch())
        return QSizeF();
    return QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
        m.captured(4).toDouble() - m.captured(2).toDouble());
}

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestPdfExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The page is the figure: the width asked for, or the natural size, and
    // as tall as the figure is for that width. Qt keeps page sizes in whole
    // points, hence the half point.
    void pageSize_data()
    {
        QTest::addColumn<double>("widthCm");
        QTest::newRow("natural") << 0.0;
        QTest::newRow("12 cm") << 12.0;
        QTest::newRow("4.5 cm") << 4.5;
    }
    void pageSize()
    {
        QFETCH(double, widthCm);
        const ExportFixture f(dogsBark);
        ExportOptions options;
        options.format = ExportFormat::Pdf;
        options.widthCm = widthCm;
        const QSizeF page = mediaBox(exportBytes(f.top.get(), f.style, options, nullptr));
        const DiagramFigure figure = makeDiagramFigure(f.top.get(), f.style);
        const double natural = figure.bounds.width() / figure.layoutDpi * 72;
        const double expectedWidth = widthCm > 0 ? widthCm / 2.54 * 72 : natural;
        QVERIFY2(qAbs(page.width() - expectedWidth) < 0.5,
            qPrintable(QString::number(page.width()) + " vs " + QString::number(expectedWidth)));
        const double aspect = figure.bounds.height() / figure.bounds.width();
        QVERIFY2(qAbs(page.height() - expectedWidth * aspect) < 0.5,
            qPrintable(QString::number(page.height())));
    }

    // A reader finds every label as text, and the fonts inside the file.
    void labelsAndFonts()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
        if (pdftotext.isEmpty() || pdffonts.isEmpty())
            QSKIP("poppler-utils are not installed (scripts/install-deps.sh installs them)");
        const ExportFixture f(dogsBark);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.pdf"));
        ExportOptions options;
        options.format = ExportFormat::Pdf;
        QString error;
        QVERIFY2(exportDiagram(f.top.get(), f.style, options, path, &error), qPrintable(error));

        const QStringList words = run(pdftotext, { path, QStringLiteral("-") })
                                      .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        QStringList expected { "S", "NP", "Det", "the", "N", "café", "VP", "V", "bark" };
        QStringList found = words;
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);

        // Every font line of pdffonts says "emb yes".
        const QStringList fonts
            = run(pdffonts, { path }).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts)
            QVERIFY2(font.contains(QRegularExpression("\\byes\\s+\\w+\\s+\\w+\\s+\\d+\\s+\\d+$")),
                qPrintable(font));
    }

    void unwritablePath()
    {
        const ExportFixture f(dogsBark);
        QTemporaryDir dir;
        ExportOptions options;
        options.format = ExportFormat::Pdf;
        const QString path = dir.filePath(QStringLiteral("missing/tree.pdf"));
        QString error;
        QVERIFY(!exportDiagram(f.top.get(), f.style, options, path, &error));
        QVERIFY2(
            error.startsWith(QStringLiteral("cannot write ") + path + ": "), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestPdfExport)
#include "tst_pdfexport.moc"
