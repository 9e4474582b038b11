/*
 * Chooses the fonts a XeLaTeX document needs for a tree's labels and writes the TeX that selects
 * them. latexFontsFor walks the tree for its script and again for characters beyond the basic
 * plane, and its result holds one label font plus one font for each group of such characters
 * found. latexFontPreamble turns that result into definitions for a whole document, latexFontNeeds
 * into advice above a snippet. withWideCharactersSwitched works on single labels without the
 * result: both sides take their commands from wideFont, so a switch in a label matches a
 * definition in the preamble.
 */
#include "export/LatexFonts.h"

#include <iterator>
#include <optional>

namespace {

template <typename Visit> void forEachNode(const NODE* node, Visit visit)
{
    if (!node)
        return;
    visit(*node);
    for (const auto& child : node->child)
        forEachNode(child.get(), visit);
}

// Free fonts by script, the most common first. The last of each list ships
// with TeX Live, found by its file name where fontconfig does not know it.
enum class LabelScript { Other, Arabic, Hebrew, Han };

QStringList fallbacksFor(LabelScript script)
{
    switch (script) {
    case LabelScript::Arabic:
        return { QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic"),
            QStringLiteral("Scheherazade New"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("Amiri-Regular.ttf") };
    case LabelScript::Hebrew:
        return { QStringLiteral("Noto Serif Hebrew"), QStringLiteral("David CLM"),
            QStringLiteral("DejaVu Sans"), QStringLiteral("FreeSerif.otf") };
    case LabelScript::Han:
        return { QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("Droid Sans Fallback"), QStringLiteral("FandolSong-Regular.otf") };
    case LabelScript::Other:
        break;
    }
    // Latin, Greek, Cyrillic and phonetic letters.
    return { QStringLiteral("Noto Serif"), QStringLiteral("DejaVu Serif"),
        QStringLiteral("FreeSerif"), QStringLiteral("FreeSerif.otf") };
}

// Characters beyond the basic plane, grouped by the fonts that have them.
enum class WideGroup { Math, Symbols, Han, Other };
// Lists every enumerator once. latexFontsFor sizes its flags by this array and indexes them by
// enumerator value, so a group added to the enum but not here would index past the end.
constexpr WideGroup wideGroups[]
    = { WideGroup::Math, WideGroup::Symbols, WideGroup::Han, WideGroup::Other };

// Expects a code above 0xFFFF, as both callers ensure. U+1F600 gives Symbols; U+10330 is in none
// of the ranges and gives Other.
WideGroup wideGroupOf(uint code)
{
    if (code >= 0x1D400 && code <= 0x1D7FF)
        return WideGroup::Math; // mathematical letters and digits
    if (code >= 0x1F000 && code <= 0x1FAFF)
        return WideGroup::Symbols; // emoji, pictographs, game pieces
    if (code >= 0x20000 && code <= 0x3FFFF)
        return WideGroup::Han; // the ideograph extensions
    return WideGroup::Other;
}

// Each group needs a command of its own, as the macro holding the chosen font's name is derived
// from it too.
LatexFont wideFont(WideGroup group)
{
    switch (group) {
    case WideGroup::Math:
        return { QStringLiteral("\\quorvanemathfont"), QString(),
            { QStringLiteral("STIX Two Math"), QStringLiteral("Noto Sans Math"),
                QStringLiteral("latinmodern-math.otf") } };
    case WideGroup::Symbols:
        return { QStringLiteral("\\quorvanesymbolfont"), QString(),
            { QStringLiteral("Noto Emoji"), QStringLiteral("Symbola"),
                QStringLiteral("DejaVu Sans") } };
    case WideGroup::Han:
        return { QStringLiteral("\\quorvanehanfont"), QString(),
            { QStringLiteral("HanaMinB"), QStringLiteral("BabelStone Han"),
                QStringLiteral("Noto Serif CJK SC") } };
    case WideGroup::Other:
        break;
    }
    return { QStringLiteral("\\quorvanewidefont"), QString(),
        { QStringLiteral("Noto Sans Symbols 2"), QStringLiteral("Symbola"),
            QStringLiteral("FreeSerif"), QStringLiteral("FreeSerif.otf") } };
}

// Calls `visit` with each code point of the text, a surrogate pair as one.
template <typename Visit> void forEachCodePoint(const QString& text, Visit visit)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate without its partner takes the other branch with its own 16-bit value, so it
        // never counts as a wide character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(c, text.at(i + 1)), text.mid(i, 2));
            // Steps over the low half, which would otherwise be visited again by itself.
            ++i;
        } else {
            visit(uint(c.unicode()), QString(c));
        }
    }
}

LabelScript scriptOf(const NODE* topNode)
{
    // The first script that needs a font of its own decides, as fontspec is
    // told one script per font.
    std::optional<LabelScript> found;
    // Only a fallback: Arabic or Hebrew anywhere in the tree wins, even after Han characters seen
    // earlier.
    bool han = false;
    forEachNode(topNode, [&](const NODE& node) {
        for (const QChar c : node.str) {
            // Leaves this node's visit only; the walk goes on, and each later node returns here at
            // its first character.
            if (found)
                return;
            if (c.script() == QChar::Script_Arabic)
                found = LabelScript::Arabic;
            else if (c.script() == QChar::Script_Hebrew)
                found = LabelScript::Hebrew;
            han = han || c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana
                || c.script() == QChar::Script_Katakana || c.script() == QChar::Script_Hangul;
        }
    });
    return found.value_or(han ? LabelScript::Han : LabelScript::Other);
}

QString fontspecScript(LabelScript script)
{
    switch (script) {
    case LabelScript::Arabic:
        return QStringLiteral("Arabic");
    case LabelScript::Hebrew:
        return QStringLiteral("Hebrew");
    case LabelScript::Han:
    case LabelScript::Other:
        break;
    }
    return QString();
}

// "\quorvanefont" -> "\quorvanefontname": where the chosen name is kept.
QString nameMacro(const LatexFont& font)
{
    return font.command + QStringLiteral("name");
}

} // namespace

// The name is written unescaped into TeX arguments, so characters TeX would read as syntax are
// dropped: "My_Font{A}" becomes "MyFontA". A name made only of these comes out empty, and
// latexFontsFor then passes over it.
QString latexFontName(const QString& family)
{
    QString name;
    for (const QChar c : family) {
        if (c.category() != QChar::Other_Control && !QStringLiteral("\\{}%#$&^_~").contains(c))
            name += c;
    }
    return name.trimmed();
}

LatexFonts latexFontsFor(const NODE* topNode, const QString& languageFont)
{
    LatexFonts fonts;
    const LabelScript script = scriptOf(topNode);
    fonts.labels.command = QStringLiteral("\\quorvanefont");
    fonts.labels.script = fontspecScript(script);
    const QString own = latexFontName(languageFont);
    if (!own.isEmpty())
        fonts.labels.candidates << own;
    // The language's font keeps first place and is not repeated: "amiri" for an Arabic tree is
    // followed by "Noto Naskh Arabic", not by "Amiri". As no fallback list is empty, there is at
    // least one candidate, which latexFontPreamble and latexDocument rely on.
    for (const QString& fallback : fallbacksFor(script))
        if (!fonts.labels.candidates.contains(fallback, Qt::CaseInsensitive))
            fonts.labels.candidates << fallback;

    bool used[std::size(wideGroups)] = {};
    forEachNode(topNode, [&](const NODE& node) {
        forEachCodePoint(node.str, [&](uint code, const QString&) {
            if (code > 0xFFFF)
                used[int(wideGroupOf(code))] = true;
        });
    });
    for (const WideGroup group : wideGroups)
        if (used[int(group)])
            fonts.wide.push_back(wideFont(group));
    return fonts;
}

QString latexFontPreamble(const LatexFonts& fonts)
{
    QString out = QStringLiteral("% The first installed font of each list sets the labels; should "
                                 "none be, fontspec names the last.\n");
    std::vector<LatexFont> all { fonts.labels };
    all.insert(all.end(), fonts.wide.begin(), fonts.wide.end());
    for (const LatexFont& font : all) {
        const QString name = nameMacro(font);
        const int last = font.candidates.size() - 1;
        // Every candidate but the last gets a test whose "else" branch stays open for the next
        // one. With A, B and C, last is 2: tests for A and B, then C defined without a test, then
        // two closing braces. A single candidate gives a plain definition and no braces.
        for (int i = 0; i < last; ++i)
            out += QStringLiteral("\\IfFontExistsTF{%1}{\\def%2{%1}}{%\n")
                       .arg(font.candidates.at(i), name);
        out += QStringLiteral("\\def%1{%2}").arg(name, font.candidates.at(last))
            + QString(last, QLatin1Char('}')) + QLatin1Char('\n');
        // Comes after the tests, since the font is loaded by the name they have just stored.
        out += QStringLiteral("\\newfontfamily") + font.command + font.scriptOption()
            + QLatin1Char('{') + name + QStringLiteral("}\n");
    }
    return out;
}

namespace {

// "a", "a or b", "a, b or c".
QString alternatives(const QStringList& names)
{
    if (names.size() < 2)
        return names.join(QString());
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", "))
        + QStringLiteral(" or ") + names.last();
}

} // namespace

QString latexFontNeeds(const LatexFonts& fonts)
{
    QString out;
    const QStringList& labels = fonts.labels.candidates;
    // The first candidate already stands in the \newfontfamily line latexDocument writes above
    // this, so only the others are offered. Each line starts with % to stay a comment in the
    // pasted snippet.
    if (labels.size() > 1)
        out += QStringLiteral("% Should ") + labels.first()
            + QStringLiteral(" be missing, a font that covers these labels will do: ")
            + alternatives(labels.mid(1)) + QStringLiteral(".\n");
    for (const LatexFont& font : fonts.wide)
        out += QStringLiteral("% For the characters beyond the basic plane also \\newfontfamily")
            + font.command + QLatin1Char('{') + font.candidates.first() + QStringLiteral("} (or ")
            + alternatives(font.candidates.mid(1)) + QStringLiteral(").\n");
    return out;
}

// Takes text that latexEscape has already been through; escaping afterwards would spoil the braces
// and commands added here. Neighbours of one group share a switch: a, two mathematical letters and
// b become a{\quorvanemathfont ..}b, the blank only ending the command's name.
QString withWideCharactersSwitched(const QString& escapedLabel)
{
    QString out;
    std::optional<WideGroup> open;
    forEachCodePoint(escapedLabel, [&](uint code, const QString& text) {
        const std::optional<WideGroup> group
            = code > 0xFFFF ? std::optional<WideGroup>(wideGroupOf(code)) : std::nullopt;
        // Closing comes before opening, so that two groups side by side stand one after the other,
        // not nested. An ordinary character has no group and closes too.
        if (open && group != open)
            out += QLatin1Char('}');
        if (group && group != open)
            out += QLatin1Char('{') + wideFont(*group).command + QLatin1Char(' ');
        open = group;
        out += text;
    });
    // A label ending in a wide character still has its brace open.
    if (open)
        out += QLatin1Char('}');
    return out;
}
