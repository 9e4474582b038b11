#pragma once

// A whole main window in a temporary working directory, with every modal box
// answered by script, every save counted and the trace captured. Saves go
// through the background writer, as in the program; what the fixture reads
// from disk is read once the writer has finished.

#include "app/Dialogs.h"
#include "app/ExportDialog.h"
#include "app/MainWindow.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"
#include "storage/Clauses.h"
#include "storage/FileStore.h"
#include "storage/RuleFiles.h"
#include "storage/SaveQueue.h"
#include "storage/Workspace.h"
#include "storage/options.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

// The real disk, with every save asked for counted and faults put in the way
// of chosen files. Saves through the writer are counted when they are asked
// for (see CountingSaves), the others when they are written: the editing
// tables count saves made, however many of them the writer merges. Written
// from the writer's thread too: change the faults only once it is finished.
class CountingStore : public FileStore {
public:
    QMap<QString, int> writes;
    QSet<QString> unreadable; // reading fails part way
    QSet<QString> diskFull; // the disk fills up while the file is written
    std::chrono::milliseconds writeDelay { 0 }; // a slow disk

    ReadResult read(const QString& path) override
    {
        ReadResult result = FileStore::disk().read(path);
        if (unreadable.contains(path) && result.status == ReadResult::Ok) {
            result.status = ReadResult::Failed;
            result.bytes.clear();
            result.error = path + " (Input/output error)";
        }
        return result;
    }
    bool write(const QString& path, const QByteArray& bytes, QString* error) override
    {
        return writeAfterOpen(path, bytes, error, {});
    }
    bool writeAfterOpen(const QString& path, const QByteArray& bytes, QString* error,
        const std::function<void()>& opened) override
    {
        if (std::this_thread::get_id() == tests)
            ++writes[path];
        if (writeDelay.count() > 0)
            std::this_thread::sleep_for(writeDelay);
        if (diskFull.contains(path)) {
            if (opened)
                opened();
            if (error)
                *error = path + " (No space left on device)";
            return false;
        }
        return FileStore::disk().writeAfterOpen(path, bytes, error, opened);
    }
    bool rename(const QString& from, const QString& to, QString* error) override
    {
        return FileStore::disk().rename(from, to, error);
    }
    bool exists(const QString& path) override { return FileStore::disk().exists(path); }

private:
    const std::thread::id tests = std::this_thread::get_id();
};

// The writer, counting every save asked of it in the store's count.
class CountingSaves : public SaveQueue {
public:
    CountingSaves(FileStore& writesThrough, CountingStore& counts)
        : SaveQueue(writesThrough)
        , counts(counts)
    {
    }

    void save(
        const QString& path, const QByteArray& bytes, const void* owner, Failed failed) override
    {
        ++counts.writes[path];
        SaveQueue::save(path, bytes, owner, std::move(failed));
    }

private:
    CountingStore& counts;
};

class ScriptedDialogs : public Dialogs {
public:
    QStringList shown; // "title: text" of every box, in order
    QList<bool> okAnswers;
    QList<QColor> colors;
    QList<QColor> initialColors; // what each colour dialog opened on
    QList<std::optional<QString>> texts;

    void about(QWidget*, const QString& title, const QString& text) override
    {
        shown << title + ": " + text;
    }
    bool warningOkCancel(QWidget*, const QString& title, const QString& text) override
    {
        shown << title + ": " + text;
        return okAnswers.isEmpty() ? false : okAnswers.takeFirst();
    }
    QColor getColor(const QColor& initial) override
    {
        initialColors << initial;
        return colors.isEmpty() ? QColor() : colors.takeFirst();
    }
    std::optional<QString> getText(QWidget*, const QString& title, const QString&) override
    {
        shown << title;
        return texts.isEmpty() ? std::nullopt : texts.takeFirst();
    }
    // What each text input for editing opened on, and the label above it;
    // answered from `texts` as getText is.
    QStringList editOpenedOn;
    QStringList editLabels;
    std::optional<QString> editText(
        QWidget* parent, const QString& title, const QString& label, const QString& text) override
    {
        editOpenedOn << text;
        editLabels << label;
        return getText(parent, title, label);
    }

    // The export dialog: what it was opened on, and the answer to give
    // (none: cancelled).
    QList<ExportChoice> exportOffered;
    std::optional<ExportChoice> exportAnswer;
    bool exportDiagram(QWidget*, ExportChoice& choice) override
    {
        exportOffered << choice;
        if (!exportAnswer)
            return false;
        choice = *exportAnswer;
        return true;
    }
    QStringList fileAnswers; // for the file and folder choosers, in order
    QString getSaveFileName(QWidget*, const QString& title, const QString&, const QString&) override
    {
        shown << title;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString getOpenFileName(QWidget*, const QString& title, const QString&, const QString&) override
    {
        shown << title;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    // For a chooser of several files, each answer a list; without one left
    // the one-file answers serve.
    QList<QStringList> fileListAnswers;
    QStringList getOpenFileNames(
        QWidget* parent, const QString& title, const QString& path, const QString& filter) override
    {
        if (fileListAnswers.isEmpty())
            return Dialogs::getOpenFileNames(parent, title, path, filter);
        shown << title;
        return fileListAnswers.takeFirst();
    }
    QString getExistingDirectory(QWidget*, const QString& title, const QString&) override
    {
        shown << title;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    // The steps a progress box was shown; it is cancelled once it has shown
    // `cancelAtStep` (never when negative).
    QList<int> progressSteps;
    int cancelAtStep = -1;
    std::unique_ptr<Progress> progress(QWidget*, const QString& label, int maximum) override
    {
        shown << label + " (" + QString::number(maximum) + ")";
        class Scripted : public Progress {
        public:
            explicit Scripted(ScriptedDialogs& d)
                : d(d)
            {
            }
            bool step(int done) override
            {
                d.progressSteps << done;
                return d.cancelAtStep < 0 || done < d.cancelAtStep;
            }
            ScriptedDialogs& d;
        };
        return std::make_unique<Scripted>(*this);
    }
    // The prompt over a folder another window holds: open it read-only or quit.
    QStringList lockHolders;
    bool openReadOnlyAnswer = false;
    bool openLockedFolderReadOnly(const QString&, const QString& holder) override
    {
        lockHolders << holder;
        return openReadOnlyAnswer;
    }
    // Before files are written over; without an answer left, Cancel.
    QList<bool> replaceAnswers;
    bool confirmReplace(QWidget*, const QString& title, const QString& text) override
    {
        shown << title + ": " + text;
        return replaceAnswers.isEmpty() ? false : replaceAnswers.takeFirst();
    }
};

struct AppFixture {
    QTemporaryDir dir;
    QString previousDir = QDir::currentPath();
    CountingStore store;
    ScriptedDialogs dialogs;
    trace::Capture capture;
    std::unique_ptr<Workspace> workspace;
    // The workspace's own, as the window uses them.
    options* opt = nullptr;
    RuleFiles* psr = nullptr;
    Clauses* clauses = nullptr;
    std::unique_ptr<Parser> parser;
    std::unique_ptr<Ui_MainWindow> window;

    // With `withExamples`, the working directory starts as a copy of the
    // shipped examples; otherwise it starts empty.
    explicit AppFixture(bool withExamples = true)
    {
        QDir::setCurrent(dir.path());
        if (withExamples) {
            const QDir examples(QUORVANE_SOURCE_DIR "/examples");
            for (const QString& name : examples.entryList(QDir::Files))
                QFile::copy(examples.filePath(name), dir.filePath(name));
        }
        Dialogs::install(&dialogs);
    }

    ~AppFixture()
    {
        window.reset();
        // The saves still queued belong in this working directory.
        workspace.reset();
        Dialogs::install(nullptr);
        QDir::setCurrent(previousDir);
    }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void flush()
    {
        if (workspace)
            workspace->flush();
    }

    QByteArray readFile(const QString& name)
    {
        flush();
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens the folder and builds the window, as start-up does.
    void start(Workspace::Access access = Workspace::Access::ReadWrite)
    {
        window.reset();
        // A restart reads what the last run saved.
        workspace.reset();
        workspace = std::make_unique<Workspace>(store, [this](FileStore& writesThrough) {
            return std::make_unique<CountingSaves>(writesThrough, store);
        });
        workspace->open(access);
        opt = &workspace->settings();
        psr = &workspace->rules();
        clauses = &workspace->clauses();
        parser = std::make_unique<Parser>();
        window = std::make_unique<Ui_MainWindow>(*workspace, *parser);
        // Started and settled: tests may change the files from here on.
        flush();
        resetCounts();
    }

    void resetCounts()
    {
        store.writes.clear();
        capture.clear();
        dialogs.shown.clear();
    }

    int rebuilds() const { return capture.text().count("--------- DoBuild ---------"); }
    // Saves asked for, whether or not the writer merged them.
    int writesOf(const QString& name) const { return store.writes.value(name); }
    int settingsWrites() const { return writesOf("Quorvane.opt"); }
    int ruleWrites(const QString& lang = "English") const { return writesOf(lang + "PSRs.txt"); }
    int clauseWrites(const QString& lang = "English") const
    {
        return writesOf(lang + "Clauses.txt");
    }
};
