// A seeded monkey on the real main window, headless and in one process:
// `quorvane_soak --seed S --seconds T` runs ordinary actions at random until
// the time is up, checking after every action that nothing was lost or
// broken. On a fault it prints the seed, the action's number and the command
// that replays the run up to it (`--actions N`), and exits 1.

#include "Monkey.h"
#include "MonkeyDialogs.h"

#include "app/MainWindow.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"
#include "storage/Workspace.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <deque>

namespace {

// Takes only the plain files directly in the examples folder, whose path is fixed at build time.
// The target folder must exist already, since QFile::copy makes none.
void copyExamples(const QString& to)
{
    const QDir examples(QUORVANE_SOURCE_DIR "/examples");
    for (const QString& name : examples.entryList(QDir::Files))
        QFile::copy(examples.filePath(name), QDir(to).filePath(name));
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin when the QApplication is constructed, so this has to be set
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The monkey's second process, trying the folder the window holds.
    if (argc == 3 && std::strcmp(argv[1], "--try-lock") == 0) {
        // The child leaves here, before a temporary folder or window is made; its exit code is the
        // only answer it gives.
        QCoreApplication app(argc, argv);
        return Monkey::tryFolderLock(QString::fromLocal8Bit(argv[2]));
    }
    // Everything the program writes goes below one folder of our own, so
    // that a file written beside the working directory shows.
    QTemporaryDir parent;
    const QString dir = parent.path() + "/work";
    QDir().mkpath(dir);
    copyExamples(dir);
    // Set before the application and the workspace exist, so that whatever looks up the
    // configuration folder through this variable lands below the temporary one.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir + "/.config"));

    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addOption({ "seed", "The run's seed (default: from the clock).", "n" });
    args.addOption({ "seconds", "How long to run (default 60).", "s", "60" });
    args.addOption({ "actions", "Stop after this many actions.", "n" });
    args.addOption({ "verbose", "Print every action." });
    args.addOption({ "trace",
        "Append the program's trace to this file (to hold two builds' "
        "traces side by side).",
        "file" });
    args.process(app);
    // Made absolute while the starting directory is still current. After the move to the temporary
    // folder a relative name would point in there, and the trace would be removed with the folder.
    const QString tracePath
        = args.isSet("trace") ? QFileInfo(args.value("trace")).absoluteFilePath() : QString();
    const quint64 seed = args.isSet("seed") ? args.value("seed").toULongLong()
                                            : quint64(QDateTime::currentMSecsSinceEpoch());
    const double seconds = args.value("seconds").toDouble();
    // -1 stands for no limit on actions, which leaves the clock to end the run.
    const qint64 maxActions = args.isSet("actions") ? args.value("actions").toLongLong() : -1;
    // %3 stays open here; the fault report fills it with the number of the failing action.
    const QString replay = QString("%1 --seed %2 --actions %3")
                               .arg(QCoreApplication::applicationFilePath())
                               .arg(seed);
    std::printf("soak: seed %llu, %g s\n", static_cast<unsigned long long>(seed), seconds);
    std::fflush(stdout);

    // The workspace is given no path, so its folder has to be the current one before it is locked
    // and opened.
    QDir::setCurrent(dir);
    std::FILE* traceFile = nullptr;
    if (!tracePath.isEmpty()) {
        traceFile = std::fopen(QFile::encodeName(tracePath).constData(), "ab");
        if (!traceFile)
            qFatal("cannot open the trace file");
    }
    // Installed with or without a file; without one the text is dropped.
    trace::setSink([traceFile](const QString& text) {
        if (traceFile) {
            const QByteArray bytes = text.toUtf8();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), traceFile);
        }
    });
    Workspace workspace;
    // Taken before the folder is opened for writing, and held during the run, because the monkey's
    // second process tries this same lock.
    if (workspace.lock() != Workspace::Lock::Held)
        qFatal("the soak's folder is locked");
    workspace.open(Workspace::Access::ReadWrite);
    Parser parser;

    // The boxes draw from a generator of their own, seeded differently from the monkey but still
    // from the run's seed, so a replay gets the same answers.
    QRandomGenerator answers(seed ^ 0x9e3779b97f4a7c15ULL);
    MonkeyDialogs dialogs(answers);
    Dialogs::install(&dialogs);
    int status = 0;
    {
        // The inner block destroys the monkey and the window before the flush and before the
        // dialogs are uninstalled, so closing the window still finds both in place.
        Ui_MainWindow window(workspace, parser);
        window.applySplitterSizes();
        window.show();
        QCoreApplication::processEvents();
        Monkey monkey(window, dialogs, workspace, dir, seed);

        std::deque<QString> recent;
        QElapsedTimer clock;
        clock.start();
        qint64 done = 0;
        // Without --actions, `done < -1` is false and only the clock counts. With --actions 5 the
        // clock side is false, so five actions run however long they take, unless a fault comes
        // first.
        while ((maxActions < 0 && clock.elapsed() < seconds * 1000) || done < maxActions) {
            const qint64 started = clock.elapsed();
            const QString action = monkey.act();
            ++done;
            recent.push_back(QStringLiteral("%1: %2 (%3 ms)")
                                 .arg(done)
                                 .arg(action)
                                 .arg(clock.elapsed() - started));
            // Twelve lines are enough context for a fault report and keep a long run's memory
            // flat.
            if (recent.size() > 12)
                recent.pop_front();
            if (args.isSet("verbose"))
                std::printf("%s\n", recent.back().toUtf8().constData());
            const QString problem = monkey.check();
            if (!problem.isEmpty()) {
                std::printf("soak: FAULT after action %lld (seed %llu): %s\nthe last actions:\n",
                    done, static_cast<unsigned long long>(seed), problem.toUtf8().constData());
                for (const QString& line : recent)
                    std::printf("  %s\n", line.toUtf8().constData());
                // `done` already counts the failing action: a fault after action 37 prints
                // --actions 37, so the replay ends with that action and its check.
                std::printf("replay: %s\n", replay.arg(done).toUtf8().constData());
                status = 1;
                break;
            }
            if (done % 1000 == 0) {
                std::printf("soak: %lld actions, %.0f s\n", done, clock.elapsed() / 1000.0);
                std::fflush(stdout);
            }
        }
        if (status == 0)
            std::printf("soak: %lld actions in %.0f s, no fault (seed %llu)\n", done,
                clock.elapsed() / 1000.0, static_cast<unsigned long long>(seed));
    }
    workspace.flush();
    // The installed pointer refers to a local object, so it is withdrawn before that object goes
    // out of scope.
    Dialogs::install(nullptr);
    std::fflush(stdout);
    return status;
}
