#include "app/ShownMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>

namespace {

// Kept word for word as the engine and the storage build them: a template
// that drifts from their text simply stops matching and the English shows.
struct Source {
    const char* context;
    const char* text;
};
const Source templates[] = {
    { "EngineMessages", QT_TRANSLATE_NOOP("EngineMessages", "Invalid PSR %1 not complete.") },
    { "EngineMessages", QT_TRANSLATE_NOOP("EngineMessages", "Invalid PSR %1 missing arrow.") },
    { "EngineMessages", QT_TRANSLATE_NOOP("EngineMessages", "Invalid PSR %1 no head.") },
    { "EngineMessages",
        QT_TRANSLATE_NOOP("EngineMessages", "Already encountered PSR with head %1 in %2") },
    { "EngineMessages",
        QT_TRANSLATE_NOOP("EngineMessages", "Error in PSR: could not find head in PSR %1") },
    { "EngineMessages",
        QT_TRANSLATE_NOOP("EngineMessages",
            "Error in PSR: daughter constituent %1 is the same as the mother node name in PSR "
            "%2") },
    { "EngineMessages", QT_TRANSLATE_NOOP("EngineMessages", "Error: Infinite loop") },
    { "EngineMessages",
        QT_TRANSLATE_NOOP(
            "EngineMessages", "Error: Infinite loop. Exceeded maximum levels of %1") },
    { "EngineMessages",
        QT_TRANSLATE_NOOP("EngineMessages", "Error: failed to convert %1 to tabbed text") },
    { "EngineMessages", QT_TRANSLATE_NOOP("EngineMessages", "Parser") },
    { "EngineMessages", QT_TRANSLATE_NOOP("EngineMessages", "toTabbedText") },
    // One sentence per kind of file, so that each language words it its own way.
    { "StorageMessages",
        QT_TRANSLATE_NOOP(
            "StorageMessages", "The clauses could not be saved: %1. %2 was left as it was.") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP(
            "StorageMessages", "The rules could not be saved: %1. %2 was left as it was.") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP(
            "StorageMessages", "The settings could not be saved: %1. %2 was left as it was.") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP(
            "StorageMessages", "The marks could not be saved: %1. %2 was left as it was.") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP(
            "StorageMessages", "The glosses could not be saved: %1. %2 was left as it was.") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP("StorageMessages",
            "The expected parses could not be saved: %1. %2 was left as it was.") },
    { "StorageMessages", QT_TRANSLATE_NOOP("StorageMessages", "The clauses were not read. %1") },
    { "StorageMessages", QT_TRANSLATE_NOOP("StorageMessages", "The clauses were not saved. %1") },
    { "StorageMessages", QT_TRANSLATE_NOOP("StorageMessages", "The rules were not read. %1") },
    { "StorageMessages", QT_TRANSLATE_NOOP("StorageMessages", "The rules were not saved. %1") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP("StorageMessages", "The expected parses were not read. %1") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP("StorageMessages", "The expected parses were not saved. %1") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP("StorageMessages",
            "Only part of %1 could be read (%2). The original will be kept aside before it is "
            "saved again.") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP(
            "StorageMessages", "%1 could not be read in full (%2); the original was kept as %3.") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP("StorageMessages",
            "%1 could not be read in full (%2) and could not be kept aside: %3. It was not saved "
            "over.") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP("StorageMessages",
            "%1 could not be read in full (%2) and there is no free name to keep it under; it was "
            "not saved over.") },
    { "StorageMessages",
        QT_TRANSLATE_NOOP(
            "StorageMessages", "%1 line %2: \"%3\" is not a mark; it is kept as it is.") },
    // The settings file's problems, one template per colour so that none is
    // left half English.
    { "SettingsMessages",
        QT_TRANSLATE_NOOP(
            "SettingsMessages", "%1 could not be created; changed settings will not be kept.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP("SettingsMessages",
            "%1 line %2: \"%3\" is not a colour; the terminal node colour stays %4.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP("SettingsMessages",
            "%1 line %2: \"%3\" is not a colour; the other node colour stays %4.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP(
            "SettingsMessages", "%1 line %2: \"%3\" is not a colour; the line colour stays %4.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP("SettingsMessages",
            "%1 line %2: \"%3\" comes before any \"Language=\" line and was ignored.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP("SettingsMessages",
            "%1 line %2: \"%3\" is not a window position and size; %4 is used.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP("SettingsMessages",
            "%1 line %2: \"%3\" is not a pair of splitter sizes; %4 is used.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP(
            "SettingsMessages", "%1 line %2: \"%3\" is not a removed language and was ignored.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP("SettingsMessages", "%1 line %2: %3 The language was left out.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP(
            "SettingsMessages", "%1 line %2: \"%3\" is not a font size; %4 keeps size %5.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP("SettingsMessages",
            "%1 line %2: \"%3\" is not a clause number; %4 starts at clause %5.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP("SettingsMessages",
            "%1 line %2: Clause number %3 is below 0; %4 starts at the first clause.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP("SettingsMessages",
            "%1 could not be read in full (%2); defaults are used for the rest. The original will "
            "be kept aside before the settings are saved.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP(
            "SettingsMessages", "%1 names no language; the language English was added.") },
    { "SettingsMessages",
        QT_TRANSLATE_NOOP("SettingsMessages", "%1 %2 is the current language instead.") },
};

struct Template {
    Source source;
    QRegularExpression pattern;
};

// "%1" and "%2" become captures; the rest must match to the letter.
QVector<Template> compiled()
{
    QVector<Template> out;
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const Source& source : templates) {
        const QStringList pieces = QString::fromUtf8(source.text).split(placeholder);
        QStringList escaped;
        for (const QString& piece : pieces)
            escaped << QRegularExpression::escape(piece);
        out.push_back({ source,
            QRegularExpression(QStringLiteral("\\A") + escaped.join(QStringLiteral("(.*)"))
                    + QStringLiteral("\\z"),
                QRegularExpression::DotMatchesEverythingOption) });
    }
    return out;
}

} // namespace

QString messageForDisplay(const QString& english)
{
    static const QVector<Template> known = compiled();
    for (const Template& t : known) {
        const QRegularExpressionMatch m = t.pattern.match(english);
        if (!m.hasMatch())
            continue;
        const QString shown = QCoreApplication::translate(t.source.context, t.source.text);
        // One pass over all values, so a value holding "%2" stays as typed.
        switch (m.lastCapturedIndex()) {
        case 0:
            return shown;
        case 1:
            return shown.arg(m.captured(1));
        case 2:
            return shown.arg(m.captured(1), m.captured(2));
        case 3:
            return shown.arg(m.captured(1), m.captured(2), m.captured(3));
        case 4:
            return shown.arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
        default:
            return shown.arg(
                m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5));
        }
    }
    return english;
}
