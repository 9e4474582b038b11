#include "cli/ProcessStart.h"

#include <QByteArray>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

QStringList processArguments(int argc, char* argv[])
{
    QStringList arguments;
#ifdef Q_OS_WIN
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
        // main() was handed the same command line, split the same way; one
        // that is not (a caller's own argv) is taken as it is.
        if (count == argc)
            return arguments;
        arguments.clear();
    }
#endif
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void useCommandLinePlatform()
{
#ifdef Q_OS_WIN
    // Offscreen has no fonts on Windows but those of a folder named to it,
    // and every figure would come out without its text. The windows platform
    // shows nothing unless asked to, and draws with the system's fonts, as
    // the window does.
    qputenv("QT_QPA_PLATFORM", "windows");
#else
    // No display is needed, nor looked for: fonts come from fontconfig.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}
