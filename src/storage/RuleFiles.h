#pragma once

#include "storage/FileStore.h"
#include "storage/GuardedFile.h"

#include <QSet>
#include <QString>

#include <functional>

// The rule file of a language: the rules pane's text, CR LF line ends, in the
// 8-bit code page (UTF-8 behind a byte-order mark when the code page cannot
// hold it). A file read as UTF-8 is written back as UTF-8, behind the mark,
// so that the editor it came from reads it as it wrote it.
class RuleFiles {
public:
    explicit RuleFiles(FileStore& store = FileStore::disk());

    // The file's text, cleaned: the mangled byte-order mark and white space
    // at both ends of every line dropped, leading blank lines dropped.
    // Creates an empty file when there is none.
    QString readPSRs(const QString& LanguageName);
    bool writePSRs(const QString& psrs, const QString& LanguageName);

    static QString fileName(const QString& LanguageName) { return LanguageName + "PSRs.txt"; }
    // False also for a name that cannot be a file name here.
    bool fileExists(const QString& LanguageName) const;

    // Saves go through `writer` from now on; null writes them at once.
    void setWriter(SaveQueue* writer) { files.setWriter(writer); }

    // Called with a message for the user when a file could not be read in
    // full, was kept aside, or could not be written.
    std::function<void(const QString&)> report;

private:
    void tell(const QString& message) const;

    GuardedFiles files;
    QSet<QString> readAsUtf8;
};
