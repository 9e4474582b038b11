#pragma once

#include "storage/FileStore.h"
#include "storage/GuardedFile.h"
#include "storage/Language.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The settings record and its file. FontName, FontSize, Keyboard and rtl are
// working copies of the current language's record; only the per-language
// values are written.
class options {
public:
    explicit options(FileStore& store = FileStore::disk(), const QString& path = "Quorvane.opt");

    QString currentFolder;
    QString windowRect = "16,16,1280,600";
    QString LanguageName = "English";
    std::vector<Language> Languages;
    QString FontName;
    int FontSize = 12;
    QString Keyboard;
    bool rtl = false;
    bool DisplayBuild = false;
    QString SplitterPosnVertical = "306,173";
    QString SplitterPosnHorizontal = "380,878";
    QColor terminalNodeColor { 0, 0, 255 };
    QColor otherNodeColor { 0, 255, 0 };
    QColor lineColor { 0, 0, 0 };
    // The docks open when the window last closed, by name. Kept with the
    // window's place as one "OpenDocks=" line, written only while one is
    // open; a reader that does not know the key passes over the line.
    QStringList openDocks;
    // The languages removed from the tabs, each as it was, so that adding one
    // again brings back its direction, font and size. Each is one
    // "RemovedLanguage=" line after the language records: name, font, size,
    // keyboard, direction and clause index, separated by tabs. A reader that
    // does not know the key passes over the line.
    std::vector<Language> removedLanguages;
    // The lines of each language record the reader refused, as they were
    // read: the user mends a record by hand, and a save must not drop it.
    // They are written after the language records.
    QStringList refusedRecordLines;

    // Fills the record from the file; writes the default file when there is
    // none. What cannot be read keeps its default and adds a line to
    // readProblems; there is always at least one language afterwards.
    void readOptions();
    // False when the write failed or was refused; the old file is then left
    // whole. A save through the writer counts as made once it is queued;
    // its failure reaches report later.
    bool writeOptions();
    // Sets the copy and the first record of the current language, then writes.
    void setFontFamily(const QString& family);
    // Sets the copy and the first record of the current language, then writes.
    void setFontSize(int sz);
    // Sets the copy and every record of the current language, then writes.
    void setRTL(bool rtlval);

    // Keeps a removed language's record, in place of an earlier one of the
    // same name.
    void keepRemovedLanguage(const Language& record);
    // The kept record of a removed language, taken out of the kept ones.
    std::optional<Language> takeRemovedLanguage(const QString& name);

    // The whole text of the settings file as writeOptions writes it.
    QString toText() const;

    // Saves go through `writer` from now on; null writes them at once.
    void setWriter(SaveQueue* writer) { files.setWriter(writer); }

    // User-facing notes on what readOptions could not use.
    QStringList readProblems;
    // Called with a message for the user when a write failed or the original
    // file was kept aside.
    std::function<void(const QString&)> report;

private:
    // The first record named like the current language; null when none is.
    Language* firstCurrentRecord();

    QString path;
    GuardedFiles files;
};
