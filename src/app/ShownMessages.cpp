/*
 * Recognises a finished English message by the template it was built from and builds it again in
 * the interface language. Each table is compiled once into patterns; translated() tries them in
 * table order, takes the values out of the message and puts them into the translated template.
 * messageForDisplay() sends its values through languageNameReasonForDisplay(), so a reason quoted
 * inside a message is translated as well, one level deep. A text that fits no template comes back
 * unchanged.
 */
#include "app/ShownMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>

#include <functional>

namespace {

// Kept word for word as the engine and the storage build them: a template
// that drifts from their text simply stops matching and the English shows.
struct Source {
    // Used for the lookup at run time, while the context inside QT_TRANSLATE_NOOP is read only by
    // the tool that collects the strings. The two must be the same in an entry, or the translation
    // is stored under one name and sought under another.
    const char* context;
    // The placeholders must be numbered from %1 in the order they stand, without repeats, because
    // values are taken by place and not by number. A translation may put them in another order, as
    // arg() goes by the number.
    const char* text;
};
// The first match wins, and a placeholder accepts any text, even none. A template with few fixed
// words, such as "%1 %2 is the current language instead.", can therefore fit many messages; before
// adding one, check which entries above and below could match the same text. A fixed beginning
// alone does no harm: "Error: Infinite loop" does not catch the longer message that starts the
// same way, since the whole text must match.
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
    { "StorageMessages",
        QT_TRANSLATE_NOOP("StorageMessages",
            "The disk is full: %1 could not be saved. What you typed stays in the window and is "
            "saved "
            "with the next change.") },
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
        QT_TRANSLATE_NOOP("SettingsMessages",
            "%1 line %2: %3 The language was left out; its lines stay in the file as they "
            "are.") },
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

// Why a language name was refused: these come inside other messages (a
// settings line, a clause file), so they are matched in the values too.
const Source languageNameReasons[] = {
    { "LanguageNameMessages",
        QT_TRANSLATE_NOOP("LanguageNameMessages", "The language name is empty.") },
    { "LanguageNameMessages",
        QT_TRANSLATE_NOOP(
            "LanguageNameMessages", "The language name \"%1\" holds a path separator.") },
    { "LanguageNameMessages",
        QT_TRANSLATE_NOOP("LanguageNameMessages", "The language name \"%1\" holds \"..\".") },
    { "LanguageNameMessages",
        QT_TRANSLATE_NOOP("LanguageNameMessages", "The language name \"%1\" holds a colon.") },
    { "LanguageNameMessages",
        QT_TRANSLATE_NOOP("LanguageNameMessages",
            "The language name \"%1\" holds %2, which file names cannot hold.") },
    { "LanguageNameMessages",
        QT_TRANSLATE_NOOP("LanguageNameMessages", "The language name holds a control character.") },
    { "LanguageNameMessages",
        QT_TRANSLATE_NOOP("LanguageNameMessages", "The language name holds a broken character.") },
    { "LanguageNameMessages",
        QT_TRANSLATE_NOOP(
            "LanguageNameMessages", "The language name \"%1\" ends with white space.") },
    { "LanguageNameMessages",
        QT_TRANSLATE_NOOP(
            "LanguageNameMessages", "The language name \"%1\" is a reserved device name.") },
    { "LanguageNameMessages",
        QT_TRANSLATE_NOOP("LanguageNameMessages",
            "The language name is too long for the file names made from it.") },
};

// A table entry with its pattern. The source is kept because the lookup needs the original
// template, not the message.
struct Template {
    // Copying it copies two pointers to string literals, which live as long as the program.
    Source source;
    QRegularExpression pattern;
};

// "%1" and "%2" become captures; the rest must match to the letter.
template <size_t N> QVector<Template> compiled(const Source (&sources)[N])
{
    // N is deduced from the array, so a table can grow without a count to keep in step.
    QVector<Template> out;
    // Takes a single digit, so "%10" would be read as "%1" followed by a 0.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const Source& source : sources) {
        // There is one piece more than there are placeholders: "Invalid PSR %1 no head." gives
        // "Invalid PSR " and " no head.". A template that begins with a placeholder gives an empty
        // first piece, which must stay so that the join puts a capture there.
        const QStringList pieces = QString::fromUtf8(source.text).split(placeholder);
        QStringList escaped;
        // Without escaping, the brackets in "(%2)" would form a group of their own and shift the
        // numbers of the captures, and a full stop would match any character.
        for (const QString& piece : pieces)
            escaped << QRegularExpression::escape(piece);
        // The anchors demand the whole message, down to a trailing line end, and the option lets a
        // value run over several lines. Captures are greedy, so where the words between two values
        // occur twice, the split falls at the last of them: "Already encountered PSR with head A
        // in B in C" gives "A in B" and "C".
        out.push_back({ source,
            QRegularExpression(QStringLiteral("\\A") + escaped.join(QStringLiteral("(.*)"))
                    + QStringLiteral("\\z"),
                QRegularExpression::DotMatchesEverythingOption) });
    }
    return out;
}

// The template's translation with the values filled in, each value first
// passed through `value`; the English itself when no template matches.
QString translated(const QVector<Template>& known, const QString& english,
    const std::function<QString(const QString&)>& value)
{
    for (const Template& t : known) {
        const QRegularExpressionMatch m = t.pattern.match(english);
        if (!m.hasMatch())
            continue;
        // Looked up at each call and not stored with the pattern, so a translator installed later
        // takes effect. With no translation the template itself comes back, and filling it gives
        // the English message again.
        const QString shown = QCoreApplication::translate(t.source.context, t.source.text);
        // Captures count from 1, as the placeholders do; 0 would be the whole message.
        auto v = [&m, &value](int i) { return value(m.captured(i)); };
        // One pass over all values, so a value holding "%2" stays as typed.
        switch (m.lastCapturedIndex()) {
        // The index equals the number of placeholders, since a capture that matched an empty text
        // still counts. Here there are none, so there is nothing to fill in.
        case 0:
            return shown;
        case 1:
            return shown.arg(v(1));
        case 2:
            return shown.arg(v(1), v(2));
        case 3:
            return shown.arg(v(1), v(2), v(3));
        case 4:
            return shown.arg(v(1), v(2), v(3), v(4));
        // Five values, the most that a template in these tables has, as in the font size message.
        // A template with a sixth needs a case of its own, or its last placeholder would stay in
        // the text.
        default:
            return shown.arg(v(1), v(2), v(3), v(4), v(5));
        }
    }
    // Reached by messages that have no entry, so a caller need not know whether a text is in the
    // table.
    return english;
}

} // namespace

// For a reason that stands by itself; messageForDisplay() knows reasons only as values inside
// other messages and would return a bare one in English.
QString languageNameReasonForDisplay(const QString& english)
{
    // Compiled at the first call and kept, as building the patterns anew for each message would be
    // wasted work.
    static const QVector<Template> known = compiled(languageNameReasons);
    // The values are the name and a character, as typed.
    return translated(known, english, [](const QString& typed) { return typed; });
}

QString messageForDisplay(const QString& english)
{
    // A separate table from the reasons, so a value that happens to be "Parser" is left alone,
    // while a box title consisting of that word is translated.
    static const QVector<Template> known = compiled(templates);
    // A value is a user's text (a rule, a name) or a refusal's reason; only
    // the reasons are looked up, so a name that reads like a message stays.
    return translated(known, english, languageNameReasonForDisplay);
}
