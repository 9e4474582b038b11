#include "app/FolderAccess.h"
#include "app/HighDpi.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "app/platform/AppIdentity.h"
#include "app/platform/LogRedirect.h"
#include "app/platform/LogSpace.h"
#include "app/platform/ParentConsole.h"
#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "cli/ProcessStart.h"
#include "grammar/Parser.h"
#include "storage/UserFolder.h"
#include "storage/Workspace.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QMetaObject>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// Moves into the per-user folder when the start asks for it, seeding it the
// first time. Runs before anything is read, so that everything after works in
// the chosen folder as it would in any other.
bool enterWorkingFolder(const QStringList& arguments, QString* error)
{
    const FolderChoice choice = chooseWorkingFolder(StartPlace::ofThisProcess(arguments));
    if (!choice.userFolder)
        return true;
    const QString examples = installedExamplesFolder(executableFolder(arguments.value(0)));
    const SeedResult seeded = seedUserFolder(choice.path, examples);
    if (!seeded.ok) {
        *error = seeded.error;
        return false;
    }
    if (!QDir::setCurrent(choice.path)) {
        *error = QStringLiteral("the folder %1 cannot be entered").arg(choice.path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    enableHighDpi();
    // The command line reads the settings itself, read-only, and must reach
    // neither a window nor the log files.
    const QStringList arguments = processArguments(argc, argv);
    // Only what prints takes the shell's console: a window holding it would
    // close with the shell's Ctrl+C.
    if (wantsCommandLine(arguments)) {
        useParentConsole();
        return runCommandLine(argc, argv);
    }
    const QString argumentsProblem = windowArgumentsProblem(arguments);
    if (!argumentsProblem.isEmpty()) {
        useParentConsole();
        std::fprintf(stderr, "quorvane: %s\n%s", argumentsProblem.toLocal8Bit().constData(),
            shortUsage().toLocal8Bit().constData());
        return 2;
    }

    QString folderError;
    if (!enterWorkingFolder(arguments, &folderError)) {
        // Started from the menu there is no terminal: say it in a box.
        useParentConsole();
        std::fprintf(stderr, "quorvane: %s\n", folderError.toLocal8Bit().constData());
        QApplication app(argc, argv);
        QMessageBox::critical(nullptr, QStringLiteral("Quorvane"),
            QStringLiteral("Quorvane cannot start: %1.").arg(folderError));
        return 1;
    }

    // Made once the folder is chosen, gone last: everything else hands its
    // saves to it.
    Workspace workspace;
    QApplication app(argc, argv);
    app.setApplicationName("Quorvane");
    installTranslations();
    // The folder is locked before anything in it is read or written.
    const std::optional<Workspace::Access> access = folderAccessForWindow(workspace);
    if (!access)
        return 0;
    workspace.open(*access);
    // A read-only window leaves even the logs of the window that has the
    // folder alone.
    std::optional<RollingLog> stdoutLog;
    LogSpace logSpace(LogSpace::defaultReserve, LogSpace::freeBytesHere);
    if (*access == Workspace::Access::ReadWrite) {
        redirectStandardStreams("Quorvane.stdout.log.txt", "Quorvane.stderr.log.txt");
        stdoutLog.emplace(stdout, "Quorvane.stdout.log.txt", "Quorvane.stdout.log.old.txt",
            RollingLog::defaultLimit);
        RollingLog::standardOutput = &*stdoutLog;
        logSpace.install();
    }
    Parser parser;
    setApplicationIdentity("vhmo.quorvane.1");

    Ui_MainWindow mainWindow(workspace, parser);
    mainWindow.applySplitterSizes();
    mainWindow.show();
    logSpace.onStop([&mainWindow] {
        QMetaObject::invokeMethod(
            &mainWindow, [&mainWindow] { mainWindow.statusBarMsg(LogSpace::stoppedMessage()); },
            Qt::QueuedConnection);
    });
    if (QFile::exists("icon.png")) {
        Ui_MainWindow::debugParse("Setting application icon");
        const QIcon icon("icon.png");
        app.setWindowIcon(icon);
        mainWindow.setWindowIcon(icon);
    }
    const int result = app.exec();
    logSpace.onStop({});
    // Nothing typed is lost when the window closes.
    workspace.flush();
    return result;
}
