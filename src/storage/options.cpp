/*
 * Turns the settings file into an options object and back. readOptions walks the file line by
 * line, matching each line against known "Key=" prefixes; shared settings go straight into fields,
 * while per-language keys fill the record begun by the nearest "Language=" line above them. Values
 * are checked as they arrive, and one that fails leaves the field alone and adds a note to
 * readProblems. toText lays everything out again in an order the reader depends on, with
 * "CurrentLanguage=" ahead of the records. The setters change the working copy and the matching
 * record together, then save the whole file.
 */
#include "storage/options.h"

#include "grammar/Trace.h"
#include "storage/LanguageName.h"
#include "storage/TextCodec.h"

#include <optional>

namespace {

#ifdef Q_OS_WIN
const char lineEnd[] = "\r\n";
#else
const char lineEnd[] = "\n";
#endif

// A decimal whole number with an optional sign, nothing around it.
std::optional<int> wholeNumber(const QString& text)
{
    // Digits are checked by hand because toInt alone would also accept white space around the
    // number. "+5" and "-12" pass; "", "+" and " 5" do not.
    int start = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
    if (start == text.size())
        return std::nullopt;
    for (int i = start; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    // Digits alone may still overflow: "2147483648" gets this far, and toInt then reports failure
    // instead of a wrapped value.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// Exactly `count` numbers separated by commas, or nothing. Empty parts are kept by the split, so
// "306," has two parts and fails on the empty second one, and "1,,2" fails as a pair because it
// has three.
std::optional<std::vector<int>> wholeNumbers(const QString& text, int count)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> numbers;
    for (const QString& part : parts) {
        const auto number = wholeNumber(part);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// Any text but "true", in whatever case, counts as false and is not reported.
bool isTrue(const QString& value)
{
    return value.toLower() == "true";
}

QString boolText(bool value)
{
    return value ? "true" : "false";
}

const QChar removedFieldSeparator = u'\t';

// The order of the fields here is the order of the indexes in removedLanguageOf; the two must
// change together.
QString removedLanguageLine(const Language& lang)
{
    return QStringList { lang.LanguageName, lang.FontName, QString::number(lang.FontSize),
        lang.Keyboard, boolText(lang.rtl), QString::number(lang.currentClause) }
        .join(removedFieldSeparator);
}

// A record from its "RemovedLanguage=" value; missing fields keep their
// defaults (the reader trims white space, and with it empty fields at the
// end). None when the name cannot be used.
std::optional<Language> removedLanguageOf(const QString& value)
{
    // split gives at least one field even for an empty value, so at(0) is valid. The later fields
    // use value(), which gives an empty string past the end: a line with only name and font keeps
    // the default size and clause index, and reads as left to right.
    const QStringList fields = value.split(removedFieldSeparator);
    if (!isSafeLanguageName(fields.at(0), nullptr))
        return std::nullopt;
    Language lang(fields.at(0));
    if (fields.size() > 1)
        lang.FontName = fields.at(1);
    if (const auto size = wholeNumber(fields.value(2)); size && *size > 0)
        lang.FontSize = *size;
    lang.Keyboard = fields.value(3);
    lang.rtl = isTrue(fields.value(4));
    if (const auto index = wholeNumber(fields.value(5)); index && *index >= 0)
        lang.currentClause = *index;
    return lang;
}

// The record used both when there is no settings file and when the file names no language.
Language defaultEnglish()
{
    Language english("English");
    english.FontSize = 18;
    english.Keyboard = "en";
    return english;
}

} // namespace

// The class declares report before files, so report is already constructed when it is passed here.
// Members are built in declaration order, whatever this list says.
options::options(FileStore& store, const QString& path)
    : path(path)
    , files(store, "settings", QString(), report)
{
}

void options::readOptions()
{
    trace::writeLine("Reading options");
    readProblems.clear();
    refusedRecordLines.clear();
    const FileStore::ReadResult file = files.read(path);
    if (file.status == FileStore::ReadResult::Missing) {
        trace::writeLine("Options file doesn't exist");
        // Added before the write, so that the new file already holds a language record.
        Languages.push_back(defaultEnglish());
        // No window exists yet to hear a report; the note reaches it instead.
        if (!writeOptions())
            readProblems.append(path + " could not be created; changed settings will not be kept.");
        return;
    }
    const textcodec::Decoded decoded = textcodec::decodeRead(file, textcodec::decode);

    // Index of the record the per-language keys fill; -1 before any
    // "Language=" line and after a refused one.
    int record = -1;
    // Tells apart the two cases where record is -1: lines after a refused record are kept for the
    // next save, while lines before any record are only reported.
    bool refusedRecord = false;
    bool current = false;
    const QStringList lines
        = textcodec::splitLines(decoded.text, textcodec::LineEnds::CrLf, !decoded.complete);
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        const QString where = path + " line " + QString::number(n + 1) + ": ";
        auto problem = [&](const QString& what) { readProblems.append(where + what); };
        // A key with nothing after it gives an empty string, not nullopt, so "Keyboard=" does
        // clear the keyboard. The "=" is part of each key, and the match is at the start of the
        // line, so "CurrentLanguage=" cannot be taken for "Language=".
        auto valueOf = [&](const char* key) -> std::optional<QString> {
            const QString k = QString::fromLatin1(key);
            if (!line.startsWith(k))
                return std::nullopt;
            return line.mid(k.size());
        };
        // The value, kind and old colour are put in by one arg call, so a "%2" inside the user's
        // text is not itself replaced.
        auto colour = [&](const QString& value, QColor& field, const char* what) {
            const QColor parsed(value);
            if (parsed.isValid())
                field = parsed;
            else
                problem(QStringLiteral("\"%1\" is not a colour; the %2 colour stays %3.")
                            .arg(value, what, field.name()));
        };
        // Per-language keys need a record to fill.
        auto target = [&]() -> Language* {
            // An index is held, not a pointer, because adding a language may move the vector's
            // elements. The pointer returned is good only until Languages next grows.
            if (record >= 0)
                return &Languages[size_t(record)];
            if (refusedRecord)
                refusedRecordLines << lines[n];
            else
                problem("\"" + line + "\" comes before any \"Language=\" line and was ignored.");
            return nullptr;
        };

        if (auto v = valueOf("WindowRect=")) {
            const auto rect = wholeNumbers(*v, 4);
            // The position may be negative, but width and height must be above 0:
            // "-1900,0,1280,600" is taken, "16,16,0,600" is not. The text is stored as read, not
            // rebuilt from the numbers.
            if (rect && (*rect)[2] > 0 && (*rect)[3] > 0)
                windowRect = *v;
            else
                problem("\"" + *v + "\" is not a window position and size; " + windowRect
                    + " is used.");
        } else if (auto v = valueOf("SplitterPosnVertical=")) {
            const auto sizes = wholeNumbers(*v, 2);
            // Zero is allowed here, unlike in a window size, so "0,479" is kept.
            if (sizes && (*sizes)[0] >= 0 && (*sizes)[1] >= 0)
                SplitterPosnVertical = *v;
            else
                problem("\"" + *v + "\" is not a pair of splitter sizes; " + SplitterPosnVertical
                    + " is used.");
        } else if (auto v = valueOf("SplitterPosnHorizontal=")) {
            const auto sizes = wholeNumbers(*v, 2);
            if (sizes && (*sizes)[0] >= 0 && (*sizes)[1] >= 0)
                SplitterPosnHorizontal = *v;
            else
                problem("\"" + *v + "\" is not a pair of splitter sizes; " + SplitterPosnHorizontal
                    + " is used.");
        } else if (auto v = valueOf("TerminalNodeColor=")) {
            colour(*v, terminalNodeColor, "terminal node");
        } else if (auto v = valueOf("OtherNodeColor=")) {
            colour(*v, otherNodeColor, "other node");
        } else if (auto v = valueOf("LineColor=")) {
            colour(*v, lineColor, "line");
        } else if (auto v = valueOf("DisplayBuild=")) {
            DisplayBuild = isTrue(*v);
        } else if (auto v = valueOf("OpenDocks=")) {
            openDocks = v->split(u',', Qt::SkipEmptyParts);
        } else if (auto v = valueOf("CurrentFolder=")) {
            currentFolder = *v;
        } else if (auto v = valueOf("RemovedLanguage=")) {
            if (const std::optional<Language> removed = removedLanguageOf(*v))
                keepRemovedLanguage(*removed);
            else
                problem("\"" + *v + "\" is not a removed language and was ignored.");
        } else if (auto v = valueOf("CurrentLanguage=")) {
            // Stored unchecked for now; the check after the loop needs the finished list of
            // languages to choose a replacement from.
            LanguageName = *v;
        } else if (auto v = valueOf("Language=")) {
            QString reason;
            if (isSafeLanguageName(*v, &reason)) {
                Languages.emplace_back(*v);
                record = int(Languages.size()) - 1;
                refusedRecord = false;
                // Compared with the name known at this point, so "CurrentLanguage=" must come
                // earlier in the file for the working copies to be filled from this record.
                current = *v == LanguageName;
            } else {
                problem(
                    reason + " The language was left out; its lines stay in the file as they are.");
                // The heading is kept untrimmed along with the lines target() collects after it,
                // so the saved record still starts with its own "Language=" line.
                refusedRecordLines << lines[n];
                record = -1;
                refusedRecord = true;
                current = false;
            }
        } else if (auto v = valueOf("FontName=")) {
            if (Language* lang = target()) {
                lang->FontName = *v;
                if (current)
                    FontName = *v;
            }
        } else if (auto v = valueOf("FontSize=")) {
            if (Language* lang = target()) {
                const auto size = wholeNumber(*v);
                if (size && *size > 0) {
                    lang->FontSize = *size;
                    if (current)
                        FontSize = *size;
                } else {
                    problem("\"" + *v + "\" is not a font size; " + lang->LanguageName
                        + " keeps size " + QString::number(lang->FontSize) + ".");
                }
            }
        } else if (auto v = valueOf("Keyboard=")) {
            if (Language* lang = target()) {
                lang->Keyboard = *v;
                if (current)
                    Keyboard = *v;
            }
        } else if (auto v = valueOf("RTL=")) {
            if (Language* lang = target()) {
                lang->rtl = isTrue(*v);
                if (current)
                    rtl = lang->rtl;
            }
        } else if (auto v = valueOf("CurrentClause=")) {
            if (Language* lang = target()) {
                const auto index = wholeNumber(*v);
                if (!index) {
                    // The stored index counts from 0 and the message from 1: index 4 is shown as
                    // clause 5.
                    problem("\"" + *v + "\" is not a clause number; " + lang->LanguageName
                        + " starts at clause " + QString::number(lang->currentClause + 1) + ".");
                } else if (*index < 0) {
                    // A negative index is reset to 0 rather than left as it was. No upper limit is
                    // checked here.
                    lang->currentClause = 0;
                    problem("Clause number " + *v + " is below 0; " + lang->LanguageName
                        + " starts at the first clause.");
                } else {
                    lang->currentClause = *index;
                }
            }
        }
    }

    if (!decoded.complete) {
        trace::writeLine("Exception reading options file:  " + decoded.error);
        // Lines read before the failure stay in effect.
        files.markUnread(path, decoded.error);
        readProblems.append(path + " could not be read in full (" + decoded.error
            + "); defaults are used for the rest. The original will be kept aside before the "
              "settings are saved.");
    } else {
        files.markRead(path);
    }
    // Must come before the name check below, which calls Languages.front() and needs a list that
    // is not empty.
    if (Languages.empty()) {
        Languages.push_back(defaultEnglish());
        readProblems.append(path + " names no language; the language English was added.");
    }
    QString reason;
    if (!isSafeLanguageName(LanguageName, &reason)) {
        readProblems.append(
            reason + " " + Languages.front().LanguageName + " is the current language instead.");
        LanguageName = Languages.front().LanguageName;
    }
    if (decoded.complete)
        trace::writeLine("Finished reading options file");
}

QString options::toText() const
{
    // "CurrentLanguage=" stays first, since the reader compares every later "Language=" line with
    // it.
    QStringList lines {
        "CurrentLanguage=" + LanguageName,
        "CurrentFolder=" + currentFolder,
        "WindowRect=" + windowRect,
        "SplitterPosnVertical=" + SplitterPosnVertical,
        "SplitterPosnHorizontal=" + SplitterPosnHorizontal,
        "TerminalNodeColor=" + terminalNodeColor.name(),
        "OtherNodeColor=" + otherNodeColor.name(),
        "LineColor=" + lineColor.name(),
        "DisplayBuild=" + boolText(DisplayBuild),
    };
    if (!openDocks.isEmpty())
        lines << "OpenDocks=" + openDocks.join(u',');
    for (const Language& lang : Languages) {
        lines << "Language=" + lang.LanguageName << "FontName=" + lang.FontName
              << "FontSize=" + QString::number(lang.FontSize) << "Keyboard=" + lang.Keyboard
              << "RTL=" + boolText(lang.rtl)
              << "CurrentClause=" + QString::number(lang.currentClause);
    }
    // Placed after the good records, where their own refused "Language=" line ends the record
    // before them. On the next read they are refused and collected again, so they survive repeated
    // saves.
    lines << refusedRecordLines;
    for (const Language& lang : removedLanguages)
        lines << "RemovedLanguage=" + removedLanguageLine(lang);
    QString text;
    for (const QString& line : lines)
        text += line + lineEnd;
    return text;
}

bool options::writeOptions()
{
    return files.save(path, textcodec::encode(toText()));
}

// The pointer is into Languages and must not be kept across a change to that list.
Language* options::firstCurrentRecord()
{
    for (Language& lang : Languages)
        if (lang.LanguageName == LanguageName)
            return &lang;
    return nullptr;
}

void options::keepRemovedLanguage(const Language& record)
{
    // Drops an earlier record of the same name, so that each name is kept at most once. As this
    // happens before the copy, `record` must not refer to an element of removedLanguages.
    takeRemovedLanguage(record.LanguageName);
    removedLanguages.push_back(record);
}

std::optional<Language> options::takeRemovedLanguage(const QString& name)
{
    for (auto it = removedLanguages.begin(); it != removedLanguages.end(); ++it) {
        if (it->LanguageName == name) {
            // Copied first, because erase destroys the element and invalidates the iterator.
            const Language record = *it;
            removedLanguages.erase(it);
            return record;
        }
    }
    return std::nullopt;
}

// When no record has the current name, only the working copy changes; toText writes records, so
// the font would not reach the file.
void options::setFontFamily(const QString& family)
{
    FontName = family;
    if (Language* lang = firstCurrentRecord())
        lang->FontName = family;
    writeOptions();
}

void options::setFontSize(int sz)
{
    FontSize = sz;
    if (Language* lang = firstCurrentRecord())
        lang->FontSize = sz;
    writeOptions();
}

void options::setRTL(bool rtlval)
{
    rtl = rtlval;
    // Every record of that name is set, not just the first, so duplicates agree on direction.
    for (Language& lang : Languages)
        if (lang.LanguageName == LanguageName)
            lang.rtl = rtlval;
    writeOptions();
}
