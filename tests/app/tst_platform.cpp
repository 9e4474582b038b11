// What the platform layers leave with the system, read back as the system
// has it: the application identity the desktop groups the windows by, and the
// face the node fonts are drawn with.

#include "app/platform/AppIdentity.h"
#include "storage/Language.h"
#include "tree/NodeFonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QtTest>

#ifdef Q_OS_WIN
#include <shobjidl.h>
#include <windows.h>
#endif

namespace {

// The identity as the system has it; false where the system cannot say.
bool applicationIdentity(QString* id)
{
#ifdef Q_OS_WIN
    PWSTR text = nullptr;
    const HRESULT result = GetCurrentProcessExplicitAppUserModelID(&text);
    if (result == E_NOTIMPL)
        return false;
    if (SUCCEEDED(result) && text)
        *id = QString::fromWCharArray(text);
    CoTaskMemFree(text);
#else
    *id = QGuiApplication::desktopFileName();
#endif
    return true;
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void applicationIdentity_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("the program's") << QStringLiteral("vhmo.quorvane.1");
        QTest::newRow("beyond ASCII") << QString::fromUtf8("vhmo.quorv\xc3\xa1ne.2");
    }
    void applicationIdentity()
    {
        QFETCH(QString, id);
        setApplicationIdentity(id);
        QString given;
        if (!::applicationIdentity(&given))
            QSKIP("The system does not read the identity back: wine 8 leaves "
                  "GetCurrentProcessExplicitAppUserModelID unimplemented.");
        QCOMPARE(given, id);
    }

    // "Times New Roman" is asked for as fixed pitch: the face drawn must be
    // the one named, not a typewriter face or whatever the system falls back
    // to. Elsewhere than on Windows it is the metric twin fontconfig gives.
    void nodeFontsDrawTheFaceAskedFor_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("labels") << otherNodeFontFor();
        const Language language(QStringLiteral("English"));
        QTest::newRow("a new language's words")
            << terminalNodeFontFor(language.FontName, language.FontSize);
    }
    void nodeFontsDrawTheFaceAskedFor()
    {
        QFETCH(QFont, font);
#ifdef Q_OS_WIN
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("The offscreen platform on Windows reads the test fonts' folder alone, where no "
                  "face is called Times New Roman. The run on the windows platform checks it.");
        const QString face = QStringLiteral("Times New Roman");
#else
        const QString face = QStringLiteral("Liberation Serif");
#endif
        QCOMPARE(QFontInfo(font).family(), face);
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
