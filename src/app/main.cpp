#include "app/MainWindow.h"
#include "app/platform/AppIdentity.h"
#include "app/platform/LogRedirect.h"
#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "grammar/Parser.h"
#include "storage/Clauses.h"
#include "storage/RuleFiles.h"
#include "storage/SaveQueue.h"
#include "storage/options.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStringList>

int main(int argc, char* argv[])
{
    // The command line reads the settings itself, read-only, and must reach
    // neither a window nor the log files.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (wantsCommandLine(arguments))
        return runCommandLine(argc, argv);

    // Made first, gone last: the storage objects hand their saves to it.
    SaveQueue saves(FileStore::disk());
    options opt;
    opt.readOptions();
    Parser parser;
    RuleFiles psr;
    Clauses clauses;

    QApplication app(argc, argv);
    app.setApplicationName("Quorvane");
    redirectStandardStreams("Quorvane.stdout.log.txt", "Quorvane.stderr.log.txt");
    RollingLog stdoutLog(stdout, "Quorvane.stdout.log.txt", "Quorvane.stdout.log.old.txt",
                         RollingLog::defaultLimit);
    RollingLog::standardOutput = &stdoutLog;
    setApplicationIdentity("vhmo.quorvane.1");
    // From here on no keystroke waits for the disk.
    opt.setWriter(&saves);
    psr.setWriter(&saves);
    clauses.setWriter(&saves);

    Ui_MainWindow mainWindow(opt, parser, psr, clauses);
    mainWindow.applySplitterSizes();
    mainWindow.show();
    if (QFile::exists("icon.png")) {
        Ui_MainWindow::debugParse("Setting application icon");
        const QIcon icon("icon.png");
        app.setWindowIcon(icon);
        mainWindow.setWindowIcon(icon);
    }
    const int result = app.exec();
    // Nothing typed is lost when the window closes.
    saves.flush();
    return result;
}
