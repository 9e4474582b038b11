// On a screen at 200 % the window is twice as large and the tree is drawn at
// the screen's own resolution, while what is copied and exported stays the
// same. The scale is read when the application object is made, so the test
// runs itself twice as a child process, at scale 1 and at scale 2, each
// drawing the shipped English example into files; the parent compares them.

#include "AppFixture.h"

#include "app/HighDpi.h"
#include "app/TreeDiagram.h"
#include "common/SystemClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

const char renderOption[] = "--render-into";

// The child's export files, one per format.
const QStringList exportNames { "tree.svg", "tree.pdf", "tree.png", "tree.rtf", "tree.tex" };

void saveBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The child: draws the window and tree pane, the icon, the copies and an
// export in each format into `folder`. What cannot be drawn is left out, for
// the parent to find missing.
int renderInto(const QString& folder, int argc, char* argv[])
{
    enableHighDpi();
    QApplication app(argc, argv);
    // The export dialog's remembered choices go to a folder of the child's
    // own, not to the per-user file every other program run shares.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    AppFixture f;
    f.start();
    Ui_MainWindow& window = *f.window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;
    QCoreApplication::processEvents();
    const QDir out(folder);
    window.grab().save(out.filePath("window.png"));
    window.treeDiagram->grab().save(out.filePath("pane.png"));
    window.windowIcon().pixmap(QSize(64, 64)).save(out.filePath("icon.png"));
    QTabBar* bar = window.tabWidget->tabBar();
    const auto side = QTabBar::ButtonPosition(
        bar->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
    if (QWidget* close = bar->tabButton(0, side))
        close->grab().save(out.filePath("close.png"));

    window.copyTreeDiagram();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    qvariant_cast<QImage>(copied->imageData()).save(out.filePath("copy.png"));
    saveBytes(out.filePath("copy.svg"), copied->data("image/svg+xml"));
    window.copyTreeDiagramRTF();
    saveBytes(out.filePath("copy.rtf"), systemclipboard::rtf());

    const QList<ExportFormat> formats { ExportFormat::Svg, ExportFormat::Pdf, ExportFormat::Png,
        ExportFormat::Rtf, ExportFormat::Latex };
    for (int i = 0; i < formats.size(); ++i) {
        ExportChoice choice;
        choice.options.format = formats[i];
        choice.path = out.filePath(exportNames[i]);
        f.dialogs.exportAnswer = choice;
        window.exportTreeDiagram();
    }
    return 0;
}

// How far a pixel is from the white paper, in its strongest channel: the
// window's black lines, blue words and green labels are all full ink.
int inkOf(QRgb pixel)
{
    return 255 - std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
}

const int faintInk = 32;
const int fullInk = 224;

// Of the inked pixels, the share at full ink: a picture blown up smoothly
// has soft edges and few.
double fullInkShare(const QImage& image)
{
    int inked = 0, full = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int ink = inkOf(image.pixel(x, y));
            inked += ink >= faintInk;
            full += ink >= fullInk;
        }
    return inked ? double(full) / inked : 0;
}

// Of the 2x2 blocks that carry ink, the share whose four pixels are one
// colour: every one of them in a picture blown up pixel by pixel.
double uniformBlockShare(const QImage& image)
{
    int inked = 0, uniform = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb a = image.pixel(x, y), b = image.pixel(x + 1, y), c = image.pixel(x, y + 1),
                       d = image.pixel(x + 1, y + 1);
            if (std::max({ inkOf(a), inkOf(b), inkOf(c), inkOf(d) }) < faintInk)
                continue;
            ++inked;
            uniform += a == b && a == c && a == d;
        }
    return inked ? double(uniform) / inked : 1;
}

// Why `twice` is not `once` drawn afresh at twice the resolution; empty
// when it is.
QString notSharpBecause(const QImage& twice, const QImage& once)
{
    if (twice.size() != once.size() * 2)
        return QStringLiteral("%1x%2 pixels, not twice %3x%4")
            .arg(twice.width())
            .arg(twice.height())
            .arg(once.width())
            .arg(once.height());
    const double blocks = uniformBlockShare(twice);
    if (blocks > 0.85)
        return QStringLiteral("%1 of the inked 2x2 blocks are one colour: pixels doubled")
            .arg(blocks);
    const double full = fullInkShare(twice), fullBefore = fullInkShare(once);
    if (full < 0.8 * fullBefore)
        return QStringLiteral("%1 of the ink is full against %2 at scale 1: blurred")
            .arg(full)
            .arg(fullBefore);
    return QString();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// PDFs carry the time they were made.
QByteArray withoutDates(const QByteArray& bytes)
{
    static const QRegularExpression date(QStringLiteral("\\(D:[0-9Z+'-]*\\)"));
    return QString::fromLatin1(bytes).replace(date, QStringLiteral("(D:)")).toLatin1();
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
    QTemporaryDir drawn;

    QString atScale(int scale, const QString& name) const
    {
        return drawn.filePath(QString::number(scale) + "/" + name);
    }
    QImage imageAt(int scale, const QString& name) const
    {
        return QImage(atScale(scale, name)).convertToFormat(QImage::Format_RGB32);
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (int scale : { 1, 2 }) {
            const QString folder = drawn.filePath(QString::number(scale));
            QVERIFY(QDir().mkpath(folder));
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Only the factor asked for: none from the screen or the caller.
            for (const char* other : { "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_ENABLE_HIGHDPI_SCALING" })
                env.remove(other);
            env.insert("QT_QPA_PLATFORM", "offscreen");
            // The offscreen screen claims 100 dpi, which Windows' fractional
            // factors take for 104 % where elsewhere it is rounded to 100 %:
            // a screen of the usual 96 dpi.
            env.insert("QT_FONT_DPI", "96");
            env.insert("QT_SCALE_FACTOR", QString::number(scale));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), { renderOption, folder });
            QVERIFY(child.waitForFinished(120000));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                qPrintable(QStringLiteral("the child at scale %1 ended with %2")
                               .arg(scale)
                               .arg(child.exitCode())));
        }
    }

    void drawnAtTwiceThePixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("window") << "window.png";
        QTest::newRow("tree pane") << "pane.png";
        QTest::newRow("icon") << "icon.png";
        QTest::newRow("tab close button") << "close.png";
    }
    void drawnAtTwiceThePixels()
    {
        QFETCH(QString, name);
        const QImage once = imageAt(1, name), twice = imageAt(2, name);
        QVERIFY(!once.isNull());
        QCOMPARE(twice.size(), once.size() * 2);
    }

    // The judge of sharpness, shown both ways: the tree pane drawn at
    // scale 2 passes; the scale-1 pane blown up, by doubling pixels or
    // smoothly, does not.
    void treeIsSharp_data()
    {
        QTest::addColumn<int>("enlarged");
        QTest::addColumn<bool>("sharp");
        QTest::newRow("drawn at scale 2") << -1 << true;
        QTest::newRow("scale 1 doubled") << int(Qt::FastTransformation) << false;
        QTest::newRow("scale 1 smoothed") << int(Qt::SmoothTransformation) << false;
    }
    void treeIsSharp()
    {
        QFETCH(int, enlarged);
        QFETCH(bool, sharp);
        const QImage once = imageAt(1, "pane.png");
        QVERIFY(fullInkShare(once) > 0); // a tree was drawn
        const QImage twice = enlarged < 0
            ? imageAt(2, "pane.png")
            : once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::TransformationMode(enlarged));
        const QString why = notSharpBecause(twice, once);
        QVERIFY2(why.isEmpty() == sharp, qPrintable(why.isEmpty() ? "judged sharp" : why));
    }

    // The language tab's close cross too is drawn afresh, not a small
    // bitmap enlarged.
    void tabCloseIsSharp()
    {
        const QImage once = imageAt(1, "close.png");
        QVERIFY(fullInkShare(once) > 0);
        const QString why = notSharpBecause(imageAt(2, "close.png"), once);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void copiesAndExportsIgnoreTheScale_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : QStringList { "copy.png", "copy.svg", "copy.rtf" } + exportNames)
            QTest::newRow(qPrintable(name)) << name;
    }
    void copiesAndExportsIgnoreTheScale()
    {
        QFETCH(QString, name);
        const QByteArray once = withoutDates(fileBytes(atScale(1, name)));
        QVERIFY(!once.isEmpty());
        QVERIFY(withoutDates(fileBytes(atScale(2, name))) == once);
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], renderOption) == 0)
        return renderInto(QString::fromLocal8Bit(argv[2]), argc, argv);
    QGuiApplication app(argc, argv);
    TestHighDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
