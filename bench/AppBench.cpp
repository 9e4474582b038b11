/*
 * Times the program's main window and its command line at typing, rebuilding, painting, saving,
 * exporting, checking and importing, and reports medians, 99th percentiles and peak memory. A
 * typing figure starts the window in a throwaway folder through Session, sends it key events, and
 * turns the samples into a Row by way of summarise(). The store handed to a Session decides what a
 * save costs: real, timed, slowed, or kept in memory. Working directory, standard output and the
 * installed Dialogs belong to the whole process, so two sessions must not be alive at once.
 * runAppBenchmarks() picks the groups of figures, gathers them in a Report and prints that at the
 * end; a failed precondition ends the process through qFatal().
 */
#include "AppBench.h"

#include "CheckScale.h"
#include "EngineFigures.h"
#include "HugeInputs.h"
#include "LongClause.h"
#include "StressLanguage.h"
#include "TreeExportBench.h"
#include "TreeImportBench.h"

#include "app/ClausesOverview.h"
#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "app/MyTextEdit.h"
#include "app/TreeDiagram.h"
#include "app/TreeView.h"
#include "export/DiagramExport.h"
#include "export/ExportAll.h"
#include "grammar/ClauseNotation.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"
#include "storage/Clauses.h"
#include "storage/FileStore.h"
#include "storage/RuleFiles.h"
#include "storage/SaveQueue.h"
#include "storage/Workspace.h"
#include "storage/options.h"
#include "tree/LabelMetrics.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"
#include "workbench/OverviewModel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Read from a steady clock, so a change of the system time during a run can't bend a sample. The
// result keeps fractions of a millisecond, which short keystrokes need.
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Counts the calling thread alone: work done on the writer's or a checking thread is not in it.
// Only the difference of two readings taken on the same thread means anything.
double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500000 ns give 2000 + 0.5 =
    // 2000.5.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Answers every box at once.
class InstantDialogs : public Dialogs {
public:
    // Counts the about and warning boxes; the colour and text questions below leave it alone.
    // measureTyping() takes the difference over a run to get the boxes per key.
    long boxes = 0;
    void about(QWidget*, const QString&, const QString&) override { ++boxes; }
    bool warningOkCancel(QWidget*, const QString&, const QString&) override
    {
        ++boxes;
        // Answering at once keeps the run going: a real modal box would wait for a user in the
        // middle of a timed keystroke.
        return false;
    }
    // A default QColor is an invalid one, which is also what Qt's own colour dialog returns when
    // the user cancels.
    QColor getColor(const QColor&) override { return QColor(); }
    std::optional<QString> getText(QWidget*, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

// The real disk, with the time spent in each rewrite added up. Written on
// the writer's thread: read the sums once the writer is finished.
class TimedStore : public FileStore {
public:
    // A plain number without a lock, written by whichever thread does the rewrite. Reader and
    // writer are kept apart by calling Workspace::flush() before the sum is reset or read, as
    // measureShares() does.
    double ms = 0;
    long writes = 0;

    ReadResult read(const QString& path) override { return disk().read(path); }
    bool write(const QString& path, const QByteArray& bytes, QString* error) override
    {
        // Both ways of writing meet in writeAfterOpen(), so a rewrite is timed and counted once
        // whichever one the caller used. The empty function stands for having nothing to do after
        // the open.
        return writeAfterOpen(path, bytes, error, {});
    }
    bool writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
        const std::function<void()>& opened) override
    {
        const auto start = Clock::now();
        const bool ok = disk().writeAfterOpen(path, bytes, error, opened);
        // Added whether or not the write succeeded, and including whatever time `opened` takes if
        // it is called during the write.
        ms += msSince(start);
        ++writes;
        return ok;
    }
    bool rename(const QString& from, const QString& to, QString* error) override
    {
        return disk().rename(from, to, error);
    }
    bool exists(const QString& path) override { return disk().exists(path); }
};

// The real disk behind a flush that takes 20 ms, as it commonly does on
// Windows or on a loaded disk.
class SlowStore : public FileStore {
public:
    ReadResult read(const QString& path) override { return disk().read(path); }
    bool write(const QString& path, const QByteArray& bytes, QString* error) override
    {
        return writeAfterOpen(path, bytes, error, {});
    }
    bool writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
        const std::function<void()>& opened) override
    {
        // The delay comes before the real write and holds up the calling thread. If the typing
        // path waited for a save, a keystroke under this store would show 20 ms or more.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return disk().writeAfterOpen(path, bytes, error, opened);
    }
    bool rename(const QString& from, const QString& to, QString* error) override
    {
        return disk().rename(from, to, error);
    }
    bool exists(const QString& path) override { return disk().exists(path); }
};

// Reads the disk, keeps every rewrite in memory: the keystroke without its
// flushes to disk, to show what the rest of it costs.
class MemoryStore : public FileStore {
public:
    // Latest bytes by path. A rewrite of the same path replaces the entry, so the memory held
    // follows the number of files and not the number of saves.
    QMap<QString, QByteArray> files;

    ReadResult read(const QString& path) override
    {
        // A path rewritten during the session must give back its new bytes; others still come from
        // the folder that Session filled.
        if (!files.contains(path))
            return disk().read(path);
        ReadResult r;
        r.bytes = files.value(path);
        return r;
    }
    bool write(const QString& path, const QByteArray& bytes, QString*) override
    {
        // Can't fail, so the error string is left untouched and the caller sees success.
        files[path] = bytes;
        return true;
    }
    bool rename(const QString& from, const QString& to, QString* error) override
    {
        return disk().rename(from, to, error);
    }
    bool exists(const QString& path) override
    {
        // A file that was so far saved only in memory has to count as existing too.
        return files.contains(path) || disk().exists(path);
    }
};

// Summary of one series of samples, in whatever unit they had; here milliseconds. An empty series
// keeps the zeros, so look at count before trusting the rest.
struct Stats {
    int count = 0;
    double median = 0;
    double p99 = 0;
};

// Takes its own copy of the samples, because sorting would otherwise destroy the caller's order in
// time.
Stats summarise(std::vector<double> samples)
{
    Stats s;
    s.count = int(samples.size());
    if (samples.empty())
        return s;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    // With an even count the two middle samples are averaged: 1, 2, 3, 10 gives (2 + 3) / 2 = 2.5.
    // With an odd count, integer division finds the middle: 5 samples give index 2.
    s.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    // Nearest rank, without interpolation: 150 samples give ceil(148.5) - 1 = 148, the second
    // largest. Below 100 samples the rank is the last one, so the figure is simply the maximum.
    // The minimum with n - 1 keeps the index inside the vector.
    s.p99 = samples[std::min(n - 1, size_t(std::ceil(0.99 * double(n))) - 1)];
    return s;
}

// Memory of this process now resident, from Linux's /proc. Returns -1 when the file can't be
// opened or has no such line, so a real reading can be told from none.
long residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // Read in one go and split afterwards, since files under /proc report a size of 0 and can't be
    // walked by their length.
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The key is six characters long, hence mid(6). A line such as "VmRSS:   51200 kB" is
        // trimmed to "51200 kB" and its first word gives 51200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// A relative name: it lands in the session's folder only because the constructor changes the
// working directory before opening it. logBytes() looks for the same name there.
const char* const logName = "Quorvane.stdout.log.txt";

// One start of the program in a temporary working directory holding the
// given files, its standard output sent to the log file there, as main() does.
class Session {
public:
    // The store is held by reference through the workspace, so it must outlive the session;
    // callers declare it first.
    explicit Session(const QMap<QString, QByteArray>& files, FileStore& store = FileStore::disk())
        : workspace(store)
    {
        // Has to come before the log is opened and before workspace.open(), which is given no
        // folder of its own.
        QDir::setCurrent(dir.path());
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile file(dir.filePath(it.key()));
            // A short write counts as a failure as well. The QFile dies at the end of each round,
            // which closes it, so the files are complete on disk before the workspace opens.
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
                qFatal("cannot write %s", qPrintable(file.fileName()));
        }
        // Installed before the workspace and the window exist, so that a box raised during the
        // start is answered too.
        Dialogs::install(&dialogs);
        std::fflush(stdout);
        // Redirects standard output for the whole process, and the destructor does not turn it
        // back. A report therefore has to go to another stream than stdout, or it would end up in
        // a session's log.
        if (!std::freopen(logName, "w", stdout))
            qFatal("cannot open the log file");
        workspace.open(Workspace::Access::ReadWrite);
        parser = std::make_unique<Parser>();
        // The window is built on the workspace and the parser, so both are ready by now: the
        // workspace opened, the parser created.
        window = std::make_unique<Ui_MainWindow>(workspace, *parser);
        window->applySplitterSizes();
        window->show();
        // Delivers the events that showing the window queued, such as its first paint, so that the
        // first timed action doesn't pay for them.
        QCoreApplication::processEvents();
    }

    // Takes the session down in an order that matters: the window while all it uses still exists,
    // then the pending saves, then the dialogs, and the working directory last.
    ~Session()
    {
        window.reset();
        // Its saves belong in this working directory.
        workspace.flush();
        // The dialogs object is a member and about to die, so the global pointer to it must be
        // cleared first.
        Dialogs::install(nullptr);
        std::fflush(stdout);
        // Leaves the temporary folder before the member `dir` removes it; the next session also
        // notes this directory as the one to return to.
        QDir::setCurrent(previousDir);
    }

    qint64 logBytes() const
    {
        // Output still in the C library's buffer is not in the file's size. Without this flush the
        // difference of two readings would miss or shift bytes.
        std::fflush(stdout);
        return QFileInfo(dir.filePath(logName)).size();
    }

    // Alternately types an "x" at the end of the given line and deletes it
    // again, so the text stays as it was. Qt's deferred work (the repaint)
    // runs between keystrokes, outside the timing.
    std::vector<double> type(
        QTextEdit* pane, int line, int count, const std::function<void(int done)>& after = {})
    {
        // Lines count from 0, and the line has to exist in the pane. Setting the cursor once is
        // enough, as typing and deleting one letter bring it back to the same place.
        QTextCursor cursor(pane->document()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::EndOfBlock);
        pane->setTextCursor(cursor);
        std::vector<double> samples;
        // Reserved up front so that growing the vector doesn't allocate between two keystrokes.
        samples.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            QCoreApplication::processEvents();
            const auto start = Clock::now();
            const double cpuStart = threadCpuMs();
            // Even rounds type, odd rounds delete: 300 strokes are 150 of each and leave the text
            // as found, while an odd count ends with the letter still there.
            if (i % 2 == 0)
                QTest::keyClick(pane, 'x');
            else
                QTest::keyClick(pane, Qt::Key_Backspace);
            samples.push_back(msSince(start));
            // Gathered beside the wall times, one entry per keystroke. The vector is not cleared
            // here, so a second call on the same session would add to it.
            cpuSamples.push_back(threadCpuMs() - cpuStart);
            // Runs after both clocks have been read, so a slow callback such as reading the memory
            // use doesn't count in any sample.
            if (after)
                after(i + 1);
        }
        QCoreApplication::processEvents();
        return samples;
    }

    // The window's thread's own processor time in each keystroke typed: on a
    // busy machine the wall time also holds the waits for a processor.
    std::vector<double> cpuSamples;
    // Declared ahead of the workspace and window, and so destroyed after them: the folder is
    // removed only when nothing of the session can still write to it.
    QTemporaryDir dir;
    // Initialised before the constructor's body runs, so it holds the directory from before the
    // change to the temporary one.
    QString previousDir = QDir::currentPath();
    // Declared before the workspace and the window so that it outlives both.
    InstantDialogs dialogs;
    Workspace workspace;
    std::unique_ptr<Parser> parser;
    std::unique_ptr<Ui_MainWindow> window;
};

// Keys are bare file names, which Session uses again as names in its own folder. Subfolders are
// not entered, and a folder that doesn't exist gives an empty map, not an error.
QMap<QString, QByteArray> folderFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        // The endings are compared with case, so a file ending in ".TXT" would be left out.
        if (name.endsWith(".txt") || name.endsWith(".opt")) {
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(file.fileName()));
            files[name] = file.readAll();
        }
    }
    return files;
}

QMap<QString, QByteArray> englishFiles()
{
    // The folder is fixed when the program is compiled, so the source tree has to be in its place
    // when the benchmarks run.
    return folderFiles(QStringLiteral(QUORVANE_SOURCE_DIR "/examples"));
}

QMap<QString, QByteArray> stressFiles(int currentClause)
{
    QMap<QString, QByteArray> files
        = folderFiles(QStringLiteral(QUORVANE_SOURCE_DIR "/bench/stress"));
    // Replaces a settings file of that name should the folder hold one, so the current clause is
    // always the one asked for, counted from 0.
    files["Quorvane.opt"] = stress::settingsBytes(currentClause);
    return files;
}

QMap<QString, QByteArray> generatedStress(int families, int words)
{
    // Grammar and clause grow independently of each other, which lets the growth figures vary one
    // and hold the other still. The callers reckon five rules to a family, so 40 families make 200
    // rules.
    return { { "StressPSRs.txt", stress::ruleFileBytes(stress::rules(families)) },
        { "StressClauses.txt", stress::clauseFileBytes({ stress::parsingClause(words) }) },
        { "Quorvane.opt", stress::settingsBytes(0) } };
}

// A row of the table.
struct Row {
    QString name;
    Stats stats;
    // In this and the next fields a negative value means "not measured" and is printed as a dash;
    // a measured zero stays a zero.
    double logBytesPerKey = -1;
    double boxesPerKey = -1;
    double diskShare = -1; // the writer's disk time over the typing time, from a separate timed run
    double traceShare = -1;
    // Does not appear in the printed table; the figures for 10000 clauses quote it in a note.
    Stats threadCpu; // the window's thread's processor time per keystroke
};

// Collects everything during the run and prints it in one piece at the end: the table of rows, the
// legend, the notes, then one line per figure. Apart from the progress lines, nothing is shown if
// the run is cut short.
class Report {
public:
    explicit Report(std::FILE* out)
        : out(out)
    {
    }

    // Stores a copy, so a row must be complete when it is added. Shares filled in by
    // measureShares() afterwards would not reach the table.
    void add(const Row& row)
    {
        rows.push_back(row);
        // Progress on the terminal while the long runs go on.
        std::fprintf(out, "  measured: %s\n", qPrintable(row.name));
        std::fflush(out);
    }
    void figure(const char* name, double value, const char* unit)
    {
        // The name is copied into the text right here, which is why callers may pass qPrintable()
        // of a temporary string.
        figures.push_back(QString::asprintf("%s %.3f %s", name, value, unit));
    }
    void note(const QString& text) { notes << text; }

    void print() const
    {
        std::fprintf(out, "\n%-52s %7s %10s %10s %12s %7s %7s %7s\n", "figure", "n", "median ms",
            "p99 ms", "log B/key", "disk", "trace", "boxes");
        for (const Row& r : rows) {
            auto cell = [](double v, const char* fmt) {
                // Shares are multiplied by 100 before they get here, and an unmeasured one stays
                // negative: -1 becomes -100 and prints as a dash, while 0.25 becomes "25%".
                return v < 0 ? QStringLiteral("-") : QString::asprintf(fmt, v);
            };
            // The widths repeat those of the heading line above; change both together or the
            // columns drift apart.
            std::fprintf(out, "%-52s %7d %10.3f %10.3f %12s %7s %7s %7s\n", qPrintable(r.name),
                r.stats.count, r.stats.median, r.stats.p99,
                qPrintable(cell(r.logBytesPerKey, "%.0f")),
                qPrintable(cell(r.diskShare * 100, "%.0f%%")),
                qPrintable(cell(r.traceShare * 100, "%.0f%%")),
                qPrintable(cell(r.boxesPerKey, "%.1f")));
        }
        std::fprintf(out,
            "\ndisk: time the writer thread spent in atomic rewrites (QSaveFile, flushed to "
            "disk),\nas a share of the typing time; off the typing path;\ntrace: share "
            "of the typing time spent writing the trace to the log; both from a\nseparate "
            "run with timers around them.\n");
        for (const QString& n : notes)
            std::fprintf(out, "%s\n", qPrintable(n));
        std::fprintf(out, "\n");
        for (const QString& f : figures)
            std::fprintf(out, "%s\n", qPrintable(f));
        std::fflush(out);
    }

private:
    // Borrowed from the caller and never closed here.
    std::FILE* out;
    std::vector<Row> rows;
    QStringList figures;
    QStringList notes;
};

// Has the signature measureTyping() asks for. The pane is passed as a function and not as a
// pointer because the window it belongs to is created inside the measurement.
QTextEdit* clausePane(Session& s)
{
    return s.window->textEdit_sentence;
}

QTextEdit* rulesPane(Session& s)
{
    return s.window->textEdit_psrs;
}

// Keystrokes in one pane of a fresh session: times, log bytes and boxes.
Row measureTyping(const QString& name, const QMap<QString, QByteArray>& files,
    const std::function<QTextEdit*(Session&)>& pane, int line, int count,
    const std::function<void(int done)>& after = {}, FileStore& store = FileStore::disk())
{
    // The count has to be above zero, because the averages per key divide by it.
    Session s(files, store);
    // Read after the start is over, so what the program logs while opening is not charged to the
    // keystrokes.
    const qint64 before = s.logBytes();
    const long boxesBefore = s.dialogs.boxes;
    Row row;
    row.name = name;
    // pane(s) is evaluated before type() begins. A function that also opens a view, or waits for
    // one to fill, therefore does so before the first sample.
    row.stats = summarise(s.type(pane(s), line, count, after));
    // Depends on the line above having run: type() is what fills cpuSamples.
    row.threadCpu = summarise(s.cpuSamples);
    row.logBytesPerKey = double(s.logBytes() - before) / count;
    row.boxesPerKey = double(s.dialogs.boxes - boxesBefore) / count;
    return row;
}

// Rebuilds of the window's current clause, as every edit ends in one: the
// parse, the output pane, the tree read back and laid out, the trace to the
// log. The repaint Qt delivers later is not part of it.
Row measureRebuilds(const QString& name, const QMap<QString, QByteArray>& files, int count)
{
    Session s(files);
    // The current clause must come down to a single constituent without hitting a limit. Otherwise
    // the run would time a failed or broken-off parse under the name of a full one.
    if (s.parser->constituent.size() != 1 || s.parser->limitReached != Parser::Limit::None)
        qFatal("the clause of \"%s\" does not parse", qPrintable(name));
    std::vector<double> samples;
    samples.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // Lets the repaint left over from the previous rebuild happen before the clock starts.
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        s.window->DoBuild();
        samples.push_back(msSince(start));
    }
    Row row;
    row.name = name;
    row.stats = summarise(samples);
    return row;
}

// A second run with timers around the file rewrites and the trace writes:
// the writer thread's time on disk and the trace's time, each as a share of
// the time spent typing. The disk time is not part of a keystroke.
void measureShares(Row& row, const QMap<QString, QByteArray>& files,
    const std::function<QTextEdit*(Session&)>& pane, int line, int count)
{
    // Declared before the session, so it is still there when the session's destructor flushes its
    // last saves into it.
    TimedStore store;
    Session s(files, store);
    double traceMs = 0;
    // setSink() hands back the sink it replaces. Setting an empty one first is how the present
    // sink is obtained, so that the timed one can pass each text on to it.
    trace::Sink real = trace::setSink({});
    trace::setSink([&](const QString& text) {
        const auto start = Clock::now();
        real(text);
        traceMs += msSince(start);
    });
    // The start may have queued saves. They must be finished before the sum is zeroed, both to
    // keep them out of the share and because the writer's thread adds to the same number.
    s.workspace.flush();
    store.ms = 0;
    const std::vector<double> samples = s.type(pane(s), line, count);
    // Waits for the rewrites caused by the last keystrokes, so that their time is in the sum and
    // nobody is writing it when it is read.
    s.workspace.flush();
    // The timed sink refers to local variables of this function, so it has to be taken out before
    // they go.
    trace::setSink({});
    double total = 0;
    for (double v : samples)
        total += v;
    // Time on another thread set against the typing time, so it can pass 100%. For example, 90 ms
    // of rewrites beside 300 keystrokes of 2 ms is 90 / 600 = 0.15, printed as 15%.
    row.diskShare = store.ms / total;
    row.traceShare = traceMs / total;
}

// Bracketed parse of a tree of exactly `nodes` nodes under S (nodes >= 1):
// noun phrases of five nodes, then single leaves.
QString treeText(int nodes)
{
    // S itself is the first node. For 12 nodes, 11 are left: two noun phrases take ten (NP, Det,
    // the, N and the dog, twice) and one leaf (w0) fills up the rest.
    QString text = QStringLiteral("(S");
    int left = nodes - 1;
    for (int i = 0; left >= 5; ++i, left -= 5)
        text += QStringLiteral("(NP(Det(the))(N(dog%1)))").arg(i);
    for (int i = 0; i < left; ++i)
        text += QStringLiteral("(w%1)").arg(i);
    return text + QLatin1Char(')');
}

// Bracketed parse of a tree of exactly `nodes` nodes (nodes >= 2): phrases
// that split their nodes in two halves, down to categories over words, as
// deep as a sentence of nested phrases gets.
QString balancedTreeText(int nodes)
{
    // The label follows the depth modulo five. The depth is raised before it is used, so the
    // outermost phrase is NP and the ones inside it VP.
    static const char* const phrases[] = { "S", "NP", "VP", "PP", "AP" };
    int words = 0;
    int depth = 0;
    // Returns text with exactly n nodes, for n of 2 or more. Kept in a std::function because the
    // lambda has to call itself by name.
    std::function<QString(int)> build = [&](int n) -> QString {
        // The smallest piece, a category over its word, makes two nodes and ends the recursion.
        if (n == 2)
            return QStringLiteral("(N(word%1))").arg(words++);
        ++depth;
        const QString label = QLatin1String(phrases[depth % 5]);
        QString text;
        if (n <= 4) {
            // With 3 or 4 nodes one half would fall below the two nodes a piece needs, so the
            // phrase gets a single child: 4 becomes a phrase over 3, and that a phrase over 2.
            text = QLatin1Char('(') + label + build(n - 1) + QLatin1Char(')');
        } else {
            // One node goes to the phrase itself and the rest is split: 300 gives 1 + 149 + 150,
            // and 5 gives 1 + 2 + 2, so neither part is ever below two.
            const int left = (n - 1) / 2;
            text = QLatin1Char('(') + label + build(left) + build(n - 1 - left) + QLatin1Char(')');
        }
        // Undone on the way out, so that the second half gets the same labels as the first.
        --depth;
        return text;
    };
    return build(nodes);
}

// A node whose level is not above 0 is passed over, but its children are still counted. The sum is
// thus the number of nodes written in the bracketed text, which measurePaint() checks it against.
int countNodes(const NODE& node)
{
    int n = node.level > 0 ? 1 : 0;
    for (const auto& c : node.child)
        n += countNodes(*c);
    return n;
}

// TreeDiagram::render of a laid-out tree into an image of its own size, in
// the English window's fonts and colours.
Row measurePaint(Session& s, int nodes, int repeats)
{
    Ui_MainWindow& w = *s.window;
    // The tree is laid out with the same fonts the diagram's style paints it in; other metrics
    // would give widths that don't fit the drawing.
    const FontLabelMetrics metrics(w.terminalNodeFont, w.otherNodeFont);
    TreeBuilder builder;
    std::unique_ptr<NODE> top
        = builder.buildTreeFromParsed(treeText(nodes), metrics, metrics.spacer(), {});
    const int built = countNodes(*top);
    // Guards the figure's label: if the generator and the builder disagreed on the number of
    // nodes, the row would name a size that was not painted.
    if (built != nodes)
        qFatal("tree of %d nodes asked, %d built", nodes, built);
    // Read now because the tree is moved into the diagram a few lines further on, after which
    // `top` is empty.
    const int width = top->width + 40;

    TreeDiagram diagram;
    diagram.style = w.treeDiagram->style;
    diagram.setTree(std::move(top));
    // The height is not known yet. The diagram is first rendered into a probe 100 pixels high, and
    // only then is totalHeight read to size the real image.
    diagram.resize(width, 100);
    QImage probe(diagram.size(), QImage::Format_ARGB32_Premultiplied);
    diagram.render(&probe);
    diagram.resize(width, diagram.totalHeight + 10);
    QImage image(diagram.size(), QImage::Format_ARGB32_Premultiplied);

    std::vector<double> samples;
    for (int i = 0; i < repeats; ++i) {
        const auto start = Clock::now();
        // The same image is painted over in every round, so allocating it is not part of the time.
        diagram.render(&image);
        samples.push_back(msSince(start));
    }
    Row row;
    row.name = QStringLiteral("paint, %1-node tree into a %2x%3 image")
                   .arg(nodes)
                   .arg(image.width())
                   .arg(image.height());
    row.stats = summarise(samples);
    return row;
}

// A repaint of the tree pane showing part of a tree wider than it: the
// diagram sized as the pane sizes it, the pane's viewport exposed at the
// middle of the tree, as when the user has scrolled there.
Row measurePaintInPane(Session& s, const QString& name, const QString& text, int repeats)
{
    Ui_MainWindow& w = *s.window;
    const FontLabelMetrics metrics(w.terminalNodeFont, w.otherNodeFont);
    TreeBuilder builder;
    TreeDiagram diagram;
    diagram.style = w.treeDiagram->style;
    diagram.setTree(builder.buildTreeFromParsed(text, metrics, metrics.spacer(), {}));
    const QSize viewport = w.treeView->viewport()->size();
    // Never smaller than the viewport in either direction, which keeps the offset of the exposed
    // part below from going negative.
    diagram.resize(diagram.naturalSize().expandedTo(viewport));
    // Centred across, from the top edge: a diagram 5000 wide in a viewport of 800 is exposed from
    // x = (5000 - 800) / 2 = 2100.
    const QRect exposed(QPoint((diagram.width() - viewport.width()) / 2, 0), viewport);
    QImage image(diagram.size(), QImage::Format_ARGB32_Premultiplied);

    std::vector<double> samples;
    for (int i = 0; i < repeats; ++i) {
        const auto start = Clock::now();
        // The image has the size of the whole diagram and the offset equals the corner of the
        // region, so the exposed part is painted at its own place. Only that region is asked for.
        diagram.render(&image, exposed.topLeft(), QRegion(exposed));
        samples.push_back(msSince(start));
    }
    Row row;
    row.name = QStringLiteral("paint, %1, %2x%3 of %4x%5 exposed")
                   .arg(name)
                   .arg(exposed.width())
                   .arg(exposed.height())
                   .arg(diagram.width())
                   .arg(diagram.height());
    row.stats = summarise(samples);
    return row;
}

// One rewrite of the English rule file as the program does it (QSaveFile:
// temporary file, flush to disk, rename), and the same steps without the
// flush, which no saving in the program skips.
std::pair<Row, Row> measureSaves(int repeats)
{
    QTemporaryDir dir;
    const QByteArray bytes = englishFiles().value("EnglishPSRs.txt");
    const QString path = dir.filePath("EnglishPSRs.txt");
    std::vector<double> durable;
    std::vector<double> unflushed;
    for (int i = 0; i < repeats; ++i) {
        auto start = Clock::now();
        // Writes to the same path each round, so from the second round on it replaces an existing
        // file, as a save in use does.
        if (!FileStore::disk().write(path, bytes, nullptr))
            qFatal("cannot save %s", qPrintable(path));
        durable.push_back(msSince(start));

        start = Clock::now();
        QFile temp(path + ".tmp");
        if (!temp.open(QIODevice::WriteOnly) || temp.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(temp.fileName()));
        // QFile holds bytes back in a buffer; closing hands them to the system. Renaming before
        // that would put an incomplete file in place.
        temp.close();
        // The C function replaces an existing target on POSIX systems, whereas QFile::rename()
        // refuses to, and here the target exists from the first write on.
        if (std::rename(
                QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData())
            != 0)
            qFatal("cannot rename %s", qPrintable(temp.fileName()));
        unflushed.push_back(msSince(start));
    }
    Row a;
    a.name = QStringLiteral("save: rule file, QSaveFile (flushed to disk)");
    a.stats = summarise(durable);
    Row b;
    b.name = QStringLiteral("save: rule file, same steps without the flush");
    b.stats = summarise(unflushed);
    // Flushed first, unflushed second; the caller tells them apart by that order alone.
    return { a, b };
}

// One export of a laid-out tree in the English window's fonts and colours,
// to a file as the user gets it (QSaveFile, flushed).
Row measureExport(
    Session& s, int nodes, const ExportOptions& options, const QString& what, int repeats)
{
    Ui_MainWindow& w = *s.window;
    const FontLabelMetrics metrics(w.terminalNodeFont, w.otherNodeFont);
    TreeBuilder builder;
    std::unique_ptr<NODE> top
        = builder.buildTreeFromParsed(treeText(nodes), metrics, metrics.spacer(), {});
    const DiagramStyle style = w.treeDiagram->style();
    QTemporaryDir dir;
    // One path for all the rounds: the first creates the file, the later ones replace it.
    const QString path = dir.filePath("tree." + exportSuffix(options.format));
    std::vector<double> samples;
    for (int i = 0; i < repeats; ++i) {
        const auto start = Clock::now();
        QString error;
        // Gets a plain pointer: the tree stays owned here and serves every round, so building it
        // is not part of the time.
        if (!exportDiagram(top.get(), style, options, path, &error))
            qFatal("export failed: %s", qPrintable(error));
        samples.push_back(msSince(start));
    }
    destroyTree(std::move(top));
    Row row;
    row.name = QStringLiteral("export, %1-node tree, %2").arg(nodes).arg(what);
    row.stats = summarise(samples);
    return row;
}

// `quorvane export` run as the user runs it, in a folder holding the stress
// language (its first clause has 40 words): its wall time in ms and the
// most memory the whole process held, in MiB, from the kernel's account of
// the child; false when it did not succeed.
bool measureCliRun(const QStringList& arguments, double& ms, double& peakMiB)
{
    // A new folder for each run, so one run can't leave files that change the next.
    QTemporaryDir dir;
    if (!stress::writeFiles(dir.path()))
        qFatal("cannot write the stress language");
    // Looks for the program in the same folder as the running benchmark, so both have to be built
    // into one place.
    const QByteArray program
        = QFile::encodeName(QCoreApplication::applicationDirPath() + "/quorvane");
    std::vector<QByteArray> args { program, "export", "--dir", QFile::encodeName(dir.path()) };
    for (const QString& a : arguments)
        args.push_back(a.toLocal8Bit());
    // posix_spawn() wants pointers to writable characters. They point into the byte arrays in
    // `args`, which therefore must not change or go away until the child has been started.
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    // The list of arguments ends at a null pointer; without it the call would read past the
    // vector.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // The child would otherwise inherit this process's standard output, which may be a session's
    // log. Its error output is left as it is, so messages on a failure still show.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned
        = posix_spawn(&pid, program.constData(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage {};
    // wait4() gives the usage of this one child, whereas getrusage() for children would report the
    // largest of all the children so far.
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    // Spans the whole life of the process, its start and exit included.
    ms = msSince(start);
    peakMiB = usage.ru_maxrss / 1024.0; // the kernel counts in KiB
    // A child ended by a signal counts as failed, as does a nonzero exit code. Both outputs have
    // been set by then, so the caller must go by the return value.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A PNG of a 40-word tree at 1200 dpi, natural size, by the command line.
Row measureCliPngExport(double& peakMiB)
{
    // One element, filled in through a reference by the call below. With a single sample, the
    // median and the 99th percentile are the same number.
    std::vector<double> samples(1);
    QTemporaryDir out;
    if (!measureCliRun({ "--language", "Stress", "--clause", "1", "--format", "png", "--dpi",
                           "1200", "--output", out.filePath("tree.png") },
            samples[0], peakMiB))
        qFatal("quorvane export of the 40-word tree failed");
    Row row;
    row.name = QStringLiteral("export, 40-word tree, PNG at 1200 dpi (command line)");
    row.stats = summarise(samples);
    return row;
}

// Export-all of an English language of `clauses` clauses (the shipped ones
// over and over) as SVG into an empty folder, each clause parsed on its own.
Row measureExportAll(Session& s, int clauses, int repeats)
{
    Ui_MainWindow& w = *s.window;
    LanguageExport language;
    language.language = QStringLiteral("English");
    language.ruleLines = w.textEdit_psrs->toPlainText().split('\n');
    const QStringList shipped = s.workspace.clauses().clauses;
    for (int i = 0; i < clauses; ++i)
        language.clauses << shipped[i % shipped.size()];
    language.style = w.treeDiagram->style();
    std::vector<double> samples;
    for (int i = 0; i < repeats; ++i) {
        // Made anew in each round and removed at its end, both outside the timed part, so every
        // export finds an empty folder.
        QTemporaryDir dir;
        const auto start = Clock::now();
        const ExportAllReport report = exportAllClauses(language, ExportOptions(), dir.path());
        samples.push_back(msSince(start));
        // Fewer files than clauses would mean that a cheaper job was timed.
        if (report.files.size() != clauses)
            qFatal("export-all wrote %d of %d files", int(report.files.size()), clauses);
    }
    Row row;
    row.name = QStringLiteral("export all, %1 English clauses, SVG").arg(clauses);
    row.stats = summarise(samples);
    return row;
}

// The English language with its six clauses made into `count`, each noun
// numbered so no two clauses are the same.
QMap<QString, QByteArray> englishWithClauses(int count)
{
    QMap<QString, QByteArray> files = englishFiles();
    // The first six bytes are cut off so that they don't stick to the first clause; the same
    // number of bytes goes back in front of the new file below. At least six lines must follow
    // them.
    const QList<QByteArray> six = files.value("EnglishClauses.txt").mid(6).split('\n');
    QByteArray clauses = "\xC3\xAF\xC2\xBB\xC2\xBF";
    for (int i = 0; i < count; ++i) {
        QByteArray clause = six.at(i % 6);
        // Takes the original by i % 6 and puts the running number in: number 13 comes from the
        // second clause, with its (N(dog)) turned into (N(dog13)). Only this exact text is
        // replaced.
        clause.replace("(N(dog))", "(N(dog" + QByteArray::number(i) + "))");
        clauses += clause + '\n';
    }
    files["EnglishClauses.txt"] = clauses;
    return files;
}

// Runs the event loop until every row of the overview is checked.
void waitUntilChecked(OverviewModel& model)
{
    // Asked before waiting: if the model is already idle, its signal has gone by and the loop
    // would never be told to quit.
    if (model.isIdle())
        return;
    QEventLoop loop;
    QObject::connect(&model, &OverviewModel::idle, &loop, &QEventLoop::quit);
    loop.exec();
}

// Opens the clauses overview and waits until every row is checked.
OverviewModel& openOverview(Session& s)
{
    // trigger() runs the connected slots before it returns, so the overview can be looked up in
    // the next statement. The returned model belongs to the window's table and must not be used
    // after the session ends.
    s.window->findChild<QAction*>("actionClausesOverview")->trigger();
    auto* model
        = qobject_cast<OverviewModel*>(s.window->findChild<ClausesOverview*>()->table->model());
    waitUntilChecked(*model);
    return *model;
}

// From a keystroke in the rules pane to the last row of the overview
// updated: the window's own rebuild, the recheck on the worker and the rows
// coming back.
Row measureRecheck(int clauses, int count)
{
    Session s(englishWithClauses(clauses));
    OverviewModel& model = openOverview(s);
    QTextEdit* pane = rulesPane(s);
    QTextCursor cursor(pane->document()->findBlockByNumber(6)); // "AdvP <- Adv"
    cursor.movePosition(QTextCursor::EndOfBlock);
    pane->setTextCursor(cursor);
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        // Unlike in type(), the wait that follows is part of the sample. It counts on the edit
        // having made the model busy by the time the key event returns.
        QTest::keyClick(pane, i % 2 == 0 ? Qt::Key_X : Qt::Key_Backspace);
        waitUntilChecked(model);
        samples.push_back(msSince(start));
    }
    // Makes sure that the time covers as many clauses as the row's name says.
    if (model.rowCount() != clauses)
        qFatal("the overview shows %d rows, not %d", model.rowCount(), clauses);
    Row row;
    row.name = QStringLiteral("overview: rule keystroke to %1 clauses rechecked").arg(clauses);
    row.stats = summarise(samples);
    return row;
}

// Keystrokes in the clause pane with the overview open over `clauses`
// clauses, every row checked before the first: the overview rechecks the
// edited clause on its worker, off the typing path. `openMs` gets the time
// from opening the overview to its last row checked.
Row measureTypingWithLargeOverview(int clauses, int count, double& openMs)
{
    // The pane function is the one place between the start of the session and the first keystroke,
    // so the overview is opened and timed there. It runs once, inside this call, which is why it
    // may write to openMs by reference.
    return measureTyping(
        QStringLiteral("keystroke, clause pane, English, %1 clauses, overview open").arg(clauses),
        englishWithClauses(clauses),
        [&](Session& s) {
            const auto start = Clock::now();
            openOverview(s);
            openMs = msSince(start);
            return clausePane(s);
        },
        0, count);
}

// `quorvane check`'s own work, in this process, over `clauses` clauses.
Row measureCheck(int clauses, int repeats, QString& summary)
{
    Row row;
    row.name = QStringLiteral("check, %1 clauses of about 10 words").arg(clauses);
    row.stats = summarise(timeCheck(clauses, repeats, &summary));
    return row;
}

// An empty setting selects every group; otherwise the name has to match exactly, and an unknown
// name selects nothing.
bool wanted(const AppBenchSettings& settings, const char* name)
{
    return settings.only.isEmpty() || settings.only == QLatin1String(name);
}

} // namespace

// For each clause of a file, sets the window's full rebuild beside the bare engine's time on the
// same rules, one line per clause. The gap between the two is what the window adds around the
// parse.
int timeRebuildsOf(const QString& ruleFile, const QString& clauseFile, int repeats, int batches,
    int perBatch, std::FILE* report)
{
    auto linesOf = [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read %s", qPrintable(path));
        QStringList lines;
        // Blank lines are dropped because every remaining line becomes a rule or a clause, but a
        // line that is kept is not trimmed.
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (!line.trimmed().isEmpty())
                lines << line;
        }
        return lines;
    };
    const QStringList rules = linesOf(ruleFile);
    const QStringList clauses = linesOf(clauseFile);
    for (int i = 0; i < clauses.size(); ++i) {
        // All the clauses are written each time and only the settings change, so each round opens
        // the same language with another clause current.
        const QMap<QString, QByteArray> files { { "StressPSRs.txt", stress::ruleFileBytes(rules) },
            { "StressClauses.txt", stress::clauseFileBytes(clauses) },
            { "Quorvane.opt", stress::settingsBytes(i) } };
        const Row row = measureRebuilds(QStringLiteral("clause %1").arg(i + 1), files, repeats);
        const RebuildSpread engine = engineRebuildSpread(
            rules, toTabbedText(clauses[i], false, nullptr), batches, perBatch);
        // The engine's figures are divided by 1000 on their way to milliseconds, so they arrive in
        // microseconds. The word count is the number of "((" in the clause line, so it holds for
        // clauses in which each word opens that way.
        std::fprintf(report,
            "rebuild %d words median %.4f ms engine median %.6f ms best batch %.6f ms\n",
            int(clauses[i].count("((")), row.stats.median, engine.median / 1000,
            engine.bestBatchMean / 1000);
        std::fflush(report);
    }
    return 0;
}

// Runs the chosen groups in a fixed order and always returns 0; trouble ends the process earlier.
// Within a group, a row is measured, completed with its shares, added, and then quoted in the
// figures.
int runAppBenchmarks(std::FILE* out, const AppBenchSettings& settings)
{
    Report report(out);
    const int n = settings.keystrokes;
    // The shares come from a second run, which is kept to 300 keystrokes however long the first
    // one is.
    const int shareRuns = std::min(n, 300);
    // Last word of the first clause line; a rule line in the middle of the grammar.
    const int clauseLine = 0;
    const int englishRuleLine = 6;
    const int stressRuleLine = 100;

    if (wanted(settings, "clause")) {
        long rss100 = -1;
        long rssEnd = -1;
        // The memory figure needs a long run, so the larger of the two settings counts: 1000
        // keystrokes with 10000 for memory gives one run of 10000 that serves both.
        const int count = std::max(n, settings.memoryKeystrokes);
        Row row = measureTyping("keystroke, clause pane, English", englishFiles(), clausePane,
            clauseLine, count, [&](int done) {
                // The first hundred keystrokes let caches and buffers fill, so that the growth is
                // measured from a settled state.
                if (done == 100)
                    rss100 = residentKiB();
                if (done == count)
                    rssEnd = residentKiB();
            });
        measureShares(row, englishFiles(), clausePane, clauseLine, shareRuns);
        report.add(row);
        report.figure("keystroke_clause_median", row.stats.median, "ms");
        report.figure("keystroke_clause_p99", row.stats.p99, "ms");
        report.note(QStringLiteral("memory: VmRSS %1 KiB after 100 keystrokes, %2 KiB after %3")
                        .arg(rss100)
                        .arg(rssEnd)
                        .arg(count));
        // In a shorter run the first reading was never taken and is still -1, and a difference
        // from it would mean nothing. With 50000 KiB after 100 keystrokes and 50400 at the end,
        // the growth is 400.
        if (count >= 100) {
            report.figure("rss_after_100_keystrokes", double(rss100), "KiB");
            report.figure(qPrintable(QStringLiteral("rss_after_%1_keystrokes").arg(count)),
                double(rssEnd), "KiB");
            report.figure("rss_growth_10k_keystrokes", double(rssEnd - rss100), "KiB");
        }
        report.figure("log_bytes_per_keystroke_clause", row.logBytesPerKey, "B");

        // The same keystrokes with the steps view open: the parse is
        // watched and the steps and reasons are shown after every rebuild.
        const Row withSteps = measureTyping(
            QStringLiteral("keystroke, clause pane, English, steps view open"), englishFiles(),
            [](Session& s) {
                // Opened once, before the first sample, so what is measured is keeping the view up
                // to date and not opening it.
                s.window->findChild<QAction*>("actionParseSteps")->trigger();
                return clausePane(s);
            },
            clauseLine, n);
        report.add(withSteps);
        report.figure("keystroke_clause_median_with_steps", withSteps.stats.median, "ms");

        // Set beside the first row, this shows how much of a keystroke comes from the disk being
        // busy.
        MemoryStore memory;
        const Row cpu = measureTyping("keystroke, clause pane, English, saves in memory",
            englishFiles(), clausePane, clauseLine, n, {}, memory);
        report.add(cpu);
        report.figure("keystroke_clause_nosync_median", cpu.stats.median, "ms");

        SlowStore slow;
        // If saving is off the typing path, this median stays close to that of the ordinary disk
        // and well below 20 ms.
        const Row slowRow = measureTyping("keystroke, clause pane, English, 20 ms flush",
            englishFiles(), clausePane, clauseLine, std::min(n, 300), {}, slow);
        report.add(slowRow);
        report.figure("keystroke_clause_slowdisk_median", slowRow.stats.median, "ms");
        report.figure("keystroke_clause_slowdisk_p99", slowRow.stats.p99, "ms");

        // Half as many rounds as keystrokes, since each round does two saves, one with the flush
        // and one without.
        const auto saves = measureSaves(n / 2);
        report.add(saves.first);
        report.add(saves.second);
        report.figure("save_atomic_median", saves.first.stats.median, "ms");
        report.figure("save_without_flush_median", saves.second.stats.median, "ms");
    }

    if (wanted(settings, "engine")) {
        // These figures come ready made, so they go into the notes and figures without a row in
        // the table.
        for (const EngineFigure& f : measureEngineFigures(settings.engineRepeats)) {
            report.note(QStringLiteral("%1: %2 %3").arg(f.row).arg(f.value, 0, 'f', 3).arg(f.unit));
            report.figure(qPrintable(f.name), f.value, f.unit);
        }
    }

    if (wanted(settings, "rules")) {
        Row row = measureTyping(
            "keystroke, rules pane, English", englishFiles(), rulesPane, englishRuleLine, n);
        measureShares(row, englishFiles(), rulesPane, englishRuleLine, shareRuns);
        report.add(row);
        report.figure("keystroke_rules_median", row.stats.median, "ms");
        report.figure("keystroke_rules_p99", row.stats.p99, "ms");

        MemoryStore memory;
        const Row cpu = measureTyping("keystroke, rules pane, English, saves in memory",
            englishFiles(), rulesPane, englishRuleLine, n, {}, memory);
        report.add(cpu);
        report.figure("keystroke_rules_nosync_median", cpu.stats.median, "ms");
    }

    if (wanted(settings, "stress")) {
        Row row = measureTyping("keystroke, clause pane, stress: 200 rules, 40 words",
            stressFiles(0), clausePane, clauseLine, n);
        measureShares(row, stressFiles(0), clausePane, clauseLine, shareRuns);
        report.add(row);
        report.figure("keystroke_stress_median", row.stats.median, "ms");
        report.figure("keystroke_stress_p99", row.stats.p99, "ms");

        MemoryStore memory;
        const Row cpu = measureTyping("keystroke, clause pane, stress, saves in memory",
            stressFiles(0), clausePane, clauseLine, n, {}, memory);
        report.add(cpu);
        report.figure("keystroke_stress_nosync_median", cpu.stats.median, "ms");

        // No second run for the shares here, so its disk and trace columns show dashes.
        Row rules = measureTyping("keystroke, rules pane, stress: 200 rules, 40 words",
            stressFiles(0), rulesPane, stressRuleLine, n);
        report.add(rules);
        report.figure("keystroke_stress_rules_median", rules.stats.median, "ms");
    }

    if (wanted(settings, "steplimit")) {
        // Every keystroke stops at the step limit; the box opens once, the
        // later stops go to the status bar.
        const Parser::Limit limit = [] {
            // Parsed once without a window. The silencing object lives until the lambda returns,
            // so it covers the whole parse.
            Parser check;
            trace::Silence silence;
            return check.parse(longclause::loopRules(), longclause::loopPaneText(60), false).limit;
        }();
        // If the loop came to an end before the limit, the rows below would time something other
        // than what they are named for.
        if (limit != Parser::Limit::Steps)
            qFatal("the 60-word loop does not run into the step limit");
        Row row = measureTyping("keystroke, clause pane, 60 words, two-rule loop, step limit",
            longclause::loopFiles(60), clausePane, clauseLine, n);
        measureShares(row, longclause::loopFiles(60), clausePane, clauseLine, shareRuns);
        report.add(row);
        report.figure("keystroke_steplimit_median", row.stats.median, "ms");
        report.figure("keystroke_steplimit_p99", row.stats.p99, "ms");

        // What used to run into the step limit of 1000 now parses: each of
        // the 60 words builds a phrase and sends the head scan back.
        const Row scan = measureTyping("keystroke, clause pane, stress: 60 words, head scan",
            stressFiles(1), clausePane, clauseLine, n);
        report.add(scan);
        report.figure("keystroke_stress_60_words_median", scan.stats.median, "ms");
    }

    if (wanted(settings, "long")) {
        // Takes the number of paint repeats and not of keystrokes, as one rebuild of so long a
        // clause costs far more than a short one.
        const Row row = measureRebuilds("rebuild, 300-word clause: the man in the house ... sleeps",
            longclause::files(300), settings.paintRepeats);
        report.add(row);
        report.figure("rebuild_300_words_median", row.stats.median, "ms");
        report.figure("rebuild_300_words_p99", row.stats.p99, "ms");
        const Row typing = measureTyping("keystroke, clause pane, 300-word clause",
            longclause::files(300), clausePane, clauseLine, std::min(n, 300));
        report.add(typing);
        report.figure("keystroke_300_words_median", typing.stats.median, "ms");
    }

    if (wanted(settings, "paint")) {
        // One session serves all three paintings: they borrow its fonts, style and viewport size
        // and build their own trees and diagrams.
        Session s(englishFiles());
        const Row row = measurePaint(s, 300, settings.paintRepeats);
        report.add(row);
        report.figure("paint_300_nodes_median", row.stats.median, "ms");

        const Row wide = measurePaintInPane(s, QStringLiteral("1000-node flat tree in the pane"),
            treeText(1000), settings.paintRepeats);
        report.add(wide);
        report.figure("paint_1000_nodes_median", wide.stats.median, "ms");
        const Row deep = measurePaintInPane(s, QStringLiteral("300-node balanced tree in the pane"),
            balancedTreeText(300), settings.paintRepeats);
        report.add(deep);
        report.figure("paint_300_nodes_balanced_median", deep.stats.median, "ms");
    }

    if (wanted(settings, "export")) {
        Session s(englishFiles());
        // A third of the paint repeats but at least 20: 300 gives 100, and 30 gives 20.
        const int repeats = std::max(20, settings.paintRepeats / 3);
        ExportOptions svg;
        const Row svgRow = measureExport(s, 300, svg, "SVG", repeats);
        report.add(svgRow);
        report.figure("export_svg_300_nodes_median", svgRow.stats.median, "ms");
        ExportOptions pdf;
        pdf.format = ExportFormat::Pdf;
        const Row pdfRow = measureExport(s, 300, pdf, "PDF", repeats);
        report.add(pdfRow);
        report.figure("export_pdf_300_nodes_median", pdfRow.stats.median, "ms");
        ExportOptions png;
        png.format = ExportFormat::Png;
        const Row pngRow = measureExport(s, 300, png, "PNG at 300 dpi", repeats);
        report.add(pngRow);
        report.figure("export_png_300dpi_300_nodes_median", pngRow.stats.median, "ms");
        // The natural width of that tree is over a metre and a half; the
        // same export fitted to a page's text width, as a paper has it.
        png.widthCm = 16;
        const Row pagePng = measureExport(s, 300, png, "PNG at 300 dpi, 16 cm wide", repeats);
        report.add(pagePng);
        report.figure("export_png_300dpi_300_nodes_16cm_median", pagePng.stats.median, "ms");
        // Filled in by the call below, from the child's own peak. This process has already held
        // images and windows, so its own peak would say little about one export.
        double peakMiB = -1;
        const Row big = measureCliPngExport(peakMiB);
        report.add(big);
        report.figure("export_png_1200dpi_40_words_peak_mb", peakMiB, "MiB");
        report.figure("export_png_1200dpi_40_words_ms", big.stats.median, "ms");
        const Row all = measureExportAll(s, 100, 5);
        report.add(all);
        report.figure("export_all_100_clauses_svg", all.stats.median, "ms");
    }

    if (wanted(settings, "series")) {
        const int k = settings.seriesKeystrokes;
        // Four sizes, each double the one before, over the same 200 rules. A time that doubles at
        // each step grows with the length of the clause; one that goes up fourfold grows with its
        // square.
        for (int words : { 10, 20, 40, 80 }) {
            Row row = measureTyping(
                QStringLiteral("growth: clause pane, 200 rules, %1 words").arg(words),
                generatedStress(40, words), clausePane, clauseLine, k);
            report.add(row);
            report.figure(qPrintable(QStringLiteral("growth_words_%1_median").arg(words)),
                row.stats.median, "ms");
        }
        // Now the clause stays at 20 words and the grammar grows from 10 to 800 rules, fourfold or
        // more at a time.
        for (int families : { 2, 10, 40, 160 }) {
            Row row = measureTyping(
                QStringLiteral("growth: clause pane, %1 rules, 20 words").arg(families * 5),
                generatedStress(families, 20), clausePane, clauseLine, k);
            report.add(row);
            report.figure(qPrintable(QStringLiteral("growth_rules_%1_median").arg(families * 5)),
                row.stats.median, "ms");
        }
        for (int families : { 2, 40, 160 }) {
            // Types into the second rule line, which exists even in the smallest of these
            // grammars.
            Row row = measureTyping(
                QStringLiteral("growth: rules pane, %1 rules, 20 words").arg(families * 5),
                generatedStress(families, 20), rulesPane, 1, k);
            report.add(row);
        }
        // Created only here, after the typing runs above have ended their own sessions.
        Session s(englishFiles());
        for (int nodes : { 100, 300, 1000 }) {
            const Row row = measurePaint(s, nodes, std::max(20, settings.paintRepeats / 3));
            report.add(row);
            report.figure(qPrintable(QStringLiteral("growth_paint_%1_nodes_median").arg(nodes)),
                row.stats.median, "ms");
        }
    }

    if (wanted(settings, "workbench")) {
        const int clauses = 1000;
        const Row recheck = measureRecheck(clauses, std::min(n, 200));
        report.add(recheck);
        report.figure("workbench_recheck_1000_clauses", recheck.stats.median, "ms");

        // The baseline for the next row: the same thousand clauses and the same keystrokes, but no
        // overview.
        Row without = measureTyping(
            QStringLiteral("keystroke, clause pane, English, %1 clauses").arg(clauses),
            englishWithClauses(clauses), clausePane, clauseLine, n);
        report.add(without);
        Row with = measureTyping(
            QStringLiteral("keystroke, clause pane, English, %1 clauses, overview open")
                .arg(clauses),
            englishWithClauses(clauses),
            [](Session& s) {
                openOverview(s);
                return clausePane(s);
            },
            clauseLine, n);
        report.add(with);
        report.figure("keystroke_clause_median_with_overview", with.stats.median, "ms");
    }

    if (wanted(settings, "scale")) {
        QString summary;
        // Must come before the note, because it also fills in the summary that the note quotes.
        const Row check = measureCheck(10000, 5, summary);
        report.add(check);
        report.note(QStringLiteral("check of 10000 clauses: ") + summary);
        report.figure("check_10000_clauses", check.stats.median, "ms");

        // What the 10000 clauses cost the keystroke without the overview.
        const Row closed
            = measureTyping(QStringLiteral("keystroke, clause pane, English, 10000 clauses"),
                englishWithClauses(10000), clausePane, 0, n);
        report.add(closed);
        double openMs = -1;
        // Run after the closed one with the same clauses, so that the notes can set the two side
        // by side.
        const Row typing = measureTypingWithLargeOverview(10000, n, openMs);
        report.add(typing);
        report.note(QStringLiteral("overview of 10000 clauses opened and every row checked "
                                   "in %1 ms, before the first keystroke")
                        .arg(openMs, 0, 'f', 0));
        // Processor time is quoted because the recheck on the worker competes for the machine:
        // wall time would mix waiting for a processor with work the window's thread does itself.
        report.note(QStringLiteral("keystroke with the overview of 10000 clauses open: the "
                                   "window's thread's own processor time %1 ms median, %2 ms p99 "
                                   "(closed: %3 ms, %4 ms)")
                        .arg(typing.threadCpu.median, 0, 'f', 3)
                        .arg(typing.threadCpu.p99, 0, 'f', 3)
                        .arg(closed.threadCpu.median, 0, 'f', 3)
                        .arg(closed.threadCpu.p99, 0, 'f', 3));
        report.figure("keystroke_clause_p99_with_overview_10000", typing.stats.p99, "ms");
    }

    if (wanted(settings, "import")) {
        const TreeImportTimes times = measureTreeImport(10000, 5);
        report.note(QStringLiteral("import: 10000 Penn trees of 10 words, median of 5 imports"));
        report.figure("import_10000_trees", times.inProcess, "ms");
        report.figure("import_10000_trees_command_line", times.commandLine, "ms");

        // Each step a process of its own, so that its peak memory is its own.
        const TreeScale scale = measureTreeScale(100000);
        auto step = [&](const char* figure, const QString& what, const TreeScaleStep& run) {
            // A negative time marks a step that could not be run in this build. It gets a note but
            // no figure, so that -1 is not mistaken for a measurement.
            if (run.ms < 0) {
                report.note(what + QStringLiteral(": not in this build"));
                return;
            }
            report.note(QStringLiteral("%1: %2 ms, peak %3 MiB")
                            .arg(what)
                            .arg(run.ms, 0, 'f', 0)
                            .arg(run.peakMiB, 0, 'f', 1));
            report.figure(figure, run.ms, "ms");
            // The memory figure takes the name of the time with an ending, as in
            // import_100000_trees_peak.
            report.figure(
                qPrintable(QLatin1String(figure) + QLatin1String("_peak")), run.peakMiB, "MiB");
        };
        step("import_100000_trees", QStringLiteral("quorvane import of 100000 Penn trees"),
            scale.import);
        step("check_100000_imported_trees",
            QStringLiteral("quorvane check of the 100000 imported clauses"), scale.check);
        step("export_expected_100000_trees",
            QStringLiteral("quorvane export --tree expected --format penn --all of them"),
            scale.exportExpected);
    }

    if (wanted(settings, "exporttrees")) {
        const TreeExportRun run = measureExpectedTreeExport(100000);
        // Checked before anything is reported: a fast export that lost or changed trees would be
        // worthless as a figure.
        if (!run.sameTrees)
            qFatal("export --tree expected did not give the imported trees back");
        report.note(QStringLiteral("export --format penn --tree expected --all of 100000 imported "
                                   "Penn trees of 10 words, one run (command line): peak %1 MiB")
                        .arg(run.peakMiB, 0, 'f', 1));
        report.figure("export_expected_100000_trees", run.ms, "ms");
        report.figure("export_expected_100000_trees_peak", run.peakMiB, "MiB");
    }

    if (wanted(settings, "huge")) {
        // Two sizes of each, so that the growth shows: time and memory
        // should grow with the input, not with its square.
        auto add = [&](const QString& row, const char* figure, const huge::Run& run) {
            Row r;
            r.name = row;
            // One run each, so median and 99th percentile show the same value.
            r.stats = summarise({ run.ms });
            report.add(r);
            report.note(QStringLiteral("%1: %2 ms, peak %3 MiB")
                            .arg(row)
                            .arg(run.ms, 0, 'f', 0)
                            .arg(run.peakMiB, 0, 'f', 1));
            // The smaller size of each pair passes a null name: it appears in the table and the
            // notes for comparison, while only the larger one becomes a figure.
            if (figure) {
                report.figure(figure, run.ms, "ms");
                report.figure(
                    qPrintable(QLatin1String(figure) + QLatin1String("_peak")), run.peakMiB, "MiB");
            }
        };
        add(QStringLiteral("check, one rule line of 1 MB (process)"), nullptr,
            huge::checkOneRuleLine(1 << 20));
        // Five times the input of the row before, 5242880 bytes against 1048576. Linear growth
        // shows as about five times the time, quadratic growth as about twenty-five.
        add(QStringLiteral("check, one rule line of 5 MB (process)"), "check_one_5mb_rule_line",
            huge::checkOneRuleLine(5 << 20));
        add(QStringLiteral("start, 7500 rule lines (process)"), nullptr,
            huge::startWithRuleLines(7500));
        // Four times the lines of the row before, so about four times the time is linear and about
        // sixteen is quadratic.
        add(QStringLiteral("start, 30000 rule lines (process)"), "start_30000_rule_lines",
            huge::startWithRuleLines(30000));
        add(QStringLiteral("start, 2000 languages (process)"), nullptr,
            huge::startWithLanguages(2000));
        add(QStringLiteral("start, 10000 languages (process)"), "start_10000_languages",
            huge::startWithLanguages(10000));
    }

    // Comes last because the report is only collected until now; a group placed after it would not
    // be printed.
    report.print();
    return 0;
}
