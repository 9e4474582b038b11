#include "app/platform/RtfClipboard.h"
#include "common/SystemClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QtTest>

namespace {

// The names the Writer package travels under, where it is offered.
QStringList packageNames()
{
#ifdef Q_OS_WIN
    // Writer on Windows reads the description as a binary record of its
    // own, which is not written: the RTF goes alone.
    return {};
#else
    return { QString::fromLatin1(odfPackageFormat), QString::fromLatin1(odfDescriptorFormat) };
#endif
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// A picture with something on it, as the image copy leaves one.
QImage drawnImage()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(5, 5, 20, 10, QColor(0, 0, 255));
    painter.setPen(Qt::black);
    painter.drawLine(0, 29, 39, 0);
    return image;
}

} // namespace

class TestRtfClipboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void documentUnderEveryRtfName_data();
    void documentUnderEveryRtfName();
    void replacesEarlierContent_data();
    void replacesEarlierContent();
    void packageBesideTheRtf();
    void noPackageNoDocumentFormats();
};

void TestRtfClipboard::documentUnderEveryRtfName_data()
{
    QTest::addColumn<QString>("format");
    for (const QString& name : systemclipboard::rtfNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestRtfClipboard::documentUnderEveryRtfName()
{
    QFETCH(QString, format);
    // Bytes above 127 and a line end must arrive untouched.
    const QByteArray document = "{\\rtf1\\ansi {\\f0 caf\xc3\xa9}\r\n\\par }";
    QString error = QStringLiteral("untouched");
    QVERIFY(putRtfOnClipboard(document, &error));
    QCOMPARE(error, QStringLiteral("untouched"));

    QVERIFY2(systemclipboard::formats().contains(format),
        qPrintable(systemclipboard::formats().join(", ")));
    QCOMPARE(systemclipboard::rtf(format), document);
}

// Whatever the clipboard held goes: the image copy's picture too, and no
// format of it is left beside the RTF.
void TestRtfClipboard::replacesEarlierContent_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("text") << false;
    QTest::newRow("image") << true;
}

void TestRtfClipboard::replacesEarlierContent()
{
    QFETCH(bool, image);
    if (!systemclipboard::qtClipboardIsTheSystems())
        QSKIP("Qt's offscreen clipboard is the process's own: what is copied through it never "
              "reaches the system clipboard. The run on the windows platform checks this.");
    const QImage picture = drawnImage();
    if (image)
        QGuiApplication::clipboard()->setImage(picture);
    else
        QGuiApplication::clipboard()->setText(QStringLiteral("an earlier copy"));
    // What was there before is there for other programs to take.
    if (image) {
        QCOMPARE(systemclipboard::image().convertToFormat(QImage::Format_RGB32), picture);
    } else {
        QVERIFY2(systemclipboard::formats().size() > 0, "the text did not reach the clipboard");
    }

    QVERIFY(putRtfOnClipboard("{\\rtf1 x}", nullptr));
    QCOMPARE(sorted(systemclipboard::formats()), sorted(systemclipboard::rtfNames()));
    QVERIFY(systemclipboard::image().isNull());
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());
    QCOMPARE(systemclipboard::rtf(), QByteArray("{\\rtf1 x}"));
}

// Writer pastes the package only when its description is offered as well.
void TestRtfClipboard::packageBesideTheRtf()
{
    const QByteArray document = "{\\rtf1 x}";
    const char raw[] = "PK\x03\x04 a package";
    const QByteArray package(raw, int(sizeof raw) - 1);
    QVERIFY(putRtfOnClipboard(document, package, nullptr));

    QCOMPARE(
        sorted(systemclipboard::formats()), sorted(systemclipboard::rtfNames() + packageNames()));
    if (!packageNames().isEmpty())
        QCOMPARE(systemclipboard::data(QString::fromLatin1(odfPackageFormat)), package);
    for (const QString& format : systemclipboard::rtfNames())
        QCOMPARE(systemclipboard::rtf(format), document);
}

void TestRtfClipboard::noPackageNoDocumentFormats()
{
    QVERIFY(putRtfOnClipboard("{\\rtf1 x}", QByteArray(), nullptr));
    const QStringList formats = systemclipboard::formats();
    QVERIFY(!formats.contains(QString::fromLatin1(odfPackageFormat)));
    QVERIFY(!formats.contains(QString::fromLatin1(odfDescriptorFormat)));
    QCOMPARE(sorted(formats), sorted(systemclipboard::rtfNames()));
    QCOMPARE(systemclipboard::rtf(), QByteArray("{\\rtf1 x}"));
}

QTEST_MAIN(TestRtfClipboard)
#include "tst_rtfclipboard.moc"
