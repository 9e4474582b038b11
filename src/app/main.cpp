#include "app/MainWindow.h"
#include "app/platform/AppIdentity.h"
#include "app/platform/LogRedirect.h"
#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "grammar/Parser.h"
#include "storage/Clauses.h"
#include "storage/RuleFiles.h"
#include "storage/SaveQueue.h"
#include "storage/UserFolder.h"
#include "storage/options.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QStringList>

#include <cstdio>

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
    // The command line reads the settings itself, read-only, and must reach
    // neither a window nor the log files.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (wantsCommandLine(arguments))
        return runCommandLine(argc, argv);

    QString folderError;
    if (!enterWorkingFolder(arguments, &folderError)) {
        // Started from the menu there is no terminal: say it in a box.
        std::fprintf(stderr, "quorvane: %s\n", folderError.toLocal8Bit().constData());
        QApplication app(argc, argv);
        QMessageBox::critical(nullptr, QStringLiteral("Quorvane"),
            QStringLiteral("Quorvane cannot start: %1.").arg(folderError));
        return 1;
    }

    // Made once the folder is chosen, gone last: the storage objects hand their saves to it.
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
