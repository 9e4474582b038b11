#include "app/platform/RtfClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

class TestRtfClipboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void documentUnderEveryRtfName_data();
    void documentUnderEveryRtfName();
    void replacesEarlierContent();
    void packageBesideTheRtf();
    void noPackageNoDocumentFormats();
};

void TestRtfClipboard::documentUnderEveryRtfName_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("text/rtf") << QStringLiteral("text/rtf");
    QTest::newRow("text/richtext") << QStringLiteral("text/richtext");
    QTest::newRow("application/rtf") << QStringLiteral("application/rtf");
}

void TestRtfClipboard::documentUnderEveryRtfName()
{
    QFETCH(QString, format);
    // Bytes above 127 and a line end must arrive untouched.
    const QByteArray document = "{\\rtf1\\ansi {\\f0 caf\xc3\xa9}\r\n\\par }";
    QString error = QStringLiteral("untouched");
    QVERIFY(putRtfOnClipboard(document, &error));
    QCOMPARE(error, QStringLiteral("untouched"));

    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QVERIFY(mime->hasFormat(format));
    QCOMPARE(mime->data(format), document);
}

void TestRtfClipboard::replacesEarlierContent()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("an earlier copy"));
    QVERIFY(putRtfOnClipboard("{\\rtf1 x}", nullptr));

    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QVERIFY(!mime->hasText());
    QCOMPARE(mime->data(QStringLiteral("text/rtf")), QByteArray("{\\rtf1 x}"));
}

// Writer pastes the package only when its description is offered as well.
void TestRtfClipboard::packageBesideTheRtf()
{
    const QByteArray document = "{\\rtf1 x}";
    const char raw[] = "PK\x03\x04 a package";
    const QByteArray package(raw, int(sizeof raw) - 1);
    QVERIFY(putRtfOnClipboard(document, package, nullptr));

    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QCOMPARE(mime->data(QString::fromLatin1(odfPackageFormat)), package);
    QVERIFY(mime->hasFormat(QString::fromLatin1(odfDescriptorFormat)));
    for (const char* format : { "text/rtf", "text/richtext", "application/rtf" })
        QCOMPARE(mime->data(QString::fromLatin1(format)), document);
}

void TestRtfClipboard::noPackageNoDocumentFormats()
{
    QVERIFY(putRtfOnClipboard("{\\rtf1 x}", QByteArray(), nullptr));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QVERIFY(!mime->hasFormat(QString::fromLatin1(odfPackageFormat)));
    QVERIFY(!mime->hasFormat(QString::fromLatin1(odfDescriptorFormat)));
    QCOMPARE(mime->data(QStringLiteral("text/rtf")), QByteArray("{\\rtf1 x}"));
}

QTEST_MAIN(TestRtfClipboard)
#include "tst_rtfclipboard.moc"
