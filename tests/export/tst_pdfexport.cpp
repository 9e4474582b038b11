#include "ExportFixture.h"
#include "tst_pdfexport_textmap.h"

#include "export/DiagramExport.h"
#include "export/DiagramFigure.h"
#include "marks/Marks.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>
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

// Whether the font, or a font the system falls back to, has glyphs for all of
// the text.
bool drawableIn(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0))
            return false;
    return true;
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

    // A reader finds every label as text, each word in the order it was
    // typed, whatever the script: joined Arabic letters and letters beyond
    // U+FFFF have no way back to text through the font's own map. Read both
    // from the file's text maps and, where poppler is installed, by pdftotext;
    // and the fonts are inside the file.
    void labelsReadBack_data()
    {
        QTest::addColumn<QString>("bracketed");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("English") << dogsBark << false << QStringLiteral("Times New Roman")
                                 << QStringList { "S", "NP", "Det", "the", "N", "café", "VP", "V",
                                        "bark" };
        QTest::newRow("Arabic") << QStringLiteral(
            "(S(V(قرأ))(NP(N(الولد)))(NP(N(الكتاب))(Adj(الجديد))))")
                                << true << QStringLiteral("Amiri")
                                << QStringList { "S", "V", "قرأ", "NP", "N", "الولد", "NP", "N",
                                       "الكتاب", "Adj", "الجديد" };
        // Mathematical bold letters, U+1D40D and on.
        const QString boldNp = QStringLiteral("\U0001D40D\U0001D40F");
        const QString boldDog = QStringLiteral("\U0001D41D\U0001D428\U0001D420");
        QTest::newRow("beyond the basic plane")
            << QStringLiteral("(S(%1(%2))(VP(bark)))").arg(boldNp, boldDog) << false
            << QStringLiteral("Times New Roman")
            << QStringList { "S", boldNp, boldDog, "VP", "bark" };
    }
    void labelsReadBack()
    {
        QFETCH(QString, bracketed);
        QFETCH(bool, rtl);
        QFETCH(QString, family);
        QFETCH(QStringList, labels);
        const ExportFixture f(bracketed, rtl, family, 22);
        for (const QString& label : labels)
            if (!drawableIn(label, f.style.terminalNodeFont))
                QSKIP(qPrintable("no font here draws " + label));
        ExportOptions options;
        options.format = ExportFormat::Pdf;
        const QByteArray pdf = exportBytes(f.top.get(), f.style, options, nullptr);

        // The file's own maps: every label whole, and nothing else.
        const QString mapped = pdftext::textObjects(pdf).join(QString());
        for (const QString& label : labels)
            QVERIFY2(mapped.contains(label), qPrintable(label + " not in " + mapped));
        QCOMPARE(mapped.size(), labels.join(QString()).size());

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
        if (pdftotext.isEmpty() || pdffonts.isEmpty())
            QSKIP("poppler-utils are not installed (scripts/install-deps.sh installs them)");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
        file.close();

        // pdftotext marks right-to-left runs with embedding controls.
        const QString read = run(pdftotext, { path, QStringLiteral("-") })
                                 .remove(QRegularExpression(
                                     QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]")));
        QStringList found = read.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        found.sort();
        labels.sort();
        QCOMPARE(found, labels);

        // Every font line of pdffonts says "emb yes" and "sub yes".
        const QStringList fonts
            = run(pdffonts, { path }).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts)
            QVERIFY2(font.contains(QRegularExpression("\\byes\\s+yes\\s+\\w+\\s+\\d+\\s+\\d+$")),
                qPrintable(font));
    }

    // Each embedded font is named as the subset it is (six capitals and "+",
    // once), and the italic a mark asks for carries its font's slant.
    void fontsNamedAsSubsets()
    {
        const ExportFixture f(dogsBark);
        ExportOptions options;
        options.format = ExportFormat::Pdf;
        options.marks = MarksLine::fromText(QStringLiteral("italic 2")).marks();
        QCOMPARE(options.marks.size(), 1);
        const QByteArray bytes = exportBytes(f.top.get(), f.style, options, nullptr);
        const QString pdf = QString::fromLatin1(bytes.constData(), bytes.size());
        QVERIFY(!pdf.isEmpty());
        const QRegularExpression named(QStringLiteral("/(?:BaseFont|FontName)\\s*/([^\\s/]+)"));
        int names = 0;
        for (auto it = named.globalMatch(pdf); it.hasNext(); ++names) {
            const QString name = it.next().captured(1);
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+(?![A-Z]{6}\\+)\\S"))
                         .match(name)
                         .hasMatch(),
                qPrintable(name));
        }
        QVERIFY(names > 0);
        const QRegularExpression descriptor(
            QStringLiteral("/FontName\\s*/(\\S+)[^>]*?/ItalicAngle\\s+([-\\d.]+)"),
            QRegularExpression::DotMatchesEverythingOption);
        // The upright faces' post tables say 0, the italic's its lean (its
        // name and the way it leans vary with the system's fonts).
        QStringList slanted;
        int descriptors = 0;
        for (auto it = descriptor.globalMatch(pdf); it.hasNext(); ++descriptors) {
            const auto m = it.next();
            const double angle = m.captured(2).toDouble();
            if (angle != 0)
                slanted << m.captured(1);
        }
        QVERIFY(descriptors > 1);
        QCOMPARE(slanted.size(), 1);
    }

    // The glosses and the translation read back as text, each gloss whole
    // even where its abbreviations are set in a smaller size.
    void glossesReadBack()
    {
        const ExportFixture f(dogsBark);
        ExportOptions options;
        options.format = ExportFormat::Pdf;
        options.glosses.glosses = QStringList { "DEF", "dog-PL", "bark.PRS" };
        options.glosses.translation = QStringLiteral("The dogs bark");
        const QByteArray pdf = exportBytes(f.top.get(), f.style, options, nullptr);
        const QString mapped = pdftext::textObjects(pdf).join(QString());
        for (const QString& text : { QStringLiteral("DEF"), QStringLiteral("dog-PL"),
                 QStringLiteral("bark.PRS"), QString::fromUtf8("‘The dogs bark’") })
            QVERIFY2(mapped.contains(text), qPrintable(text + " not in " + mapped));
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
