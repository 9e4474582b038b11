/*
 * Turns marks into the text of a line and back, and edits the marks of one line.
 * MarksLine::fromText cuts the line at semicolons and lets markFromText read each piece; text()
 * joins the parts again in the same order. A piece that cannot be read stays as a part with its
 * text and no mark, so it is written back where it stood. The editing methods compare only parts
 * that hold a mark and pass over the rest.
 */
#include "marks/Marks.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString separator = QStringLiteral("; ");

struct KindName {
    Mark::Kind kind;
    const char* name;
};
// Read in both directions, by nameOf for writing and by markFromText for reading, so a new kind
// needs its entry here.
const KindName kindNames[] = {
    { Mark::Roof, "roof" },
    { Mark::Index, "index" },
    { Mark::Arrow, "arrow" },
    { Mark::Italic, "italic" },
    { Mark::Strike, "strike" },
    { Mark::Dashed, "dashed" },
};

QString nameOf(Mark::Kind kind)
{
    for (const KindName& k : kindNames)
        if (k.kind == kind)
            return QLatin1String(k.name);
    return QString();
}

// Word numbers are small positive whole numbers; anything else (a sign, a
// number too long to be a clause's) is not a number.
std::optional<int> wordNumber(const QString& text)
{
    // Six digits at most keep toInt from overflowing; "0" and "007" are refused for their leading
    // zero.
    static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{0,5}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

// "4" gives 4 to 4 and "2-5" gives 2 to 5, while "5-2" is refused, so a span never runs backwards.
std::optional<std::pair<int, int>> span(const QString& text)
{
    const int dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        const auto one = wordNumber(text);
        if (!one)
            return std::nullopt;
        return std::make_pair(*one, *one);
    }
    // The cut is at the first dash, so "2-3-4" leaves "3-4" as the end, which is no number.
    const auto first = wordNumber(text.left(dash));
    const auto last = wordNumber(text.mid(dash + 1));
    if (!first || !last || *last < *first)
        return std::nullopt;
    return std::make_pair(*first, *last);
}

// A label is one run of characters without spaces, not a span itself, and
// without the characters the line's own syntax uses.
bool isLabel(const QString& text)
{
    // A label such as "3" or "2-5" could not be told from a span when the line is read again.
    if (text.isEmpty() || span(text))
        return false;
    for (const QChar c : text)
        if (c.isSpace() || c == QLatin1Char(';'))
            return false;
    return text != QStringLiteral("->");
}

bool marksWords(Mark::Kind kind)
{
    return kind == Mark::Italic || kind == Mark::Strike;
}

bool marksNode(Mark::Kind kind)
{
    return kind == Mark::Roof || kind == Mark::Dashed;
}

} // namespace

QString addressText(const NodeAddress& a)
{
    // A span of one word is written as a single number, which span() reads back as the same pair.
    const QString where = a.first == a.last ? QString::number(a.first)
                                            : QStringLiteral("%1-%2").arg(a.first).arg(a.last);
    return a.isWord() ? where : a.label + QLatin1Char(' ') + where;
}

std::optional<NodeAddress> addressFromText(const QString& text)
{
    // One piece is a word address and leaves the label empty, which is how words are told from
    // nodes; two pieces are a label and its span, as in "NP 1-3".
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 1) {
        const auto s = span(words[0]);
        if (!s)
            return std::nullopt;
        return NodeAddress { QString(), s->first, s->second };
    }
    if (words.size() == 2 && isLabel(words[0])) {
        const auto s = span(words[1]);
        if (!s)
            return std::nullopt;
        return NodeAddress { words[0], s->first, s->second };
    }
    return std::nullopt;
}

QString markText(const Mark& mark)
{
    // Writes what markFromText reads, for example "index NP 1-2 i" or "arrow NP 4 -> NP 1-2".
    QString text = nameOf(mark.kind) + QLatin1Char(' ') + addressText(mark.target);
    if (mark.kind == Mark::Index)
        text += QLatin1Char(' ') + mark.index;
    else if (mark.kind == Mark::Arrow)
        text += QStringLiteral(" -> ") + addressText(mark.head);
    return text;
}

std::optional<Mark> markFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    const int space = trimmed.indexOf(QLatin1Char(' '));
    // A name with nothing after it has no target and is not a mark.
    if (space < 0)
        return std::nullopt;
    const QString name = trimmed.left(space);
    QString rest = trimmed.mid(space + 1).trimmed();
    Mark mark;
    bool known = false;
    for (const KindName& k : kindNames) {
        if (name == QLatin1String(k.name)) {
            mark.kind = k.kind;
            known = true;
        }
    }
    if (!known)
        return std::nullopt;

    // The index stands last, so it is cut off from the end: "NP 1-2 i" leaves "NP 1-2" as the
    // target.
    if (mark.kind == Mark::Index) {
        const int last = rest.lastIndexOf(QLatin1Char(' '));
        if (last < 0)
            return std::nullopt;
        mark.index = rest.mid(last + 1);
        rest = rest.left(last);
        // isLabel refuses plain numbers, so they are let in separately; a span such as "2-3" is
        // still refused as an index.
        if (!isLabel(mark.index) && !wordNumber(mark.index))
            return std::nullopt;
    } else if (mark.kind == Mark::Arrow) {
        const int arrow = rest.indexOf(QStringLiteral(" -> "));
        if (arrow < 0)
            return std::nullopt;
        // Skips the four characters of the arrow with its spaces; what stands before it becomes
        // the target.
        const auto head = addressFromText(rest.mid(arrow + 4));
        // A head without a label must be a single word: "1-2" is refused, "NP 1-2" is taken.
        if (!head || (head->isWord() && head->first != head->last))
            return std::nullopt;
        mark.head = *head;
        rest = rest.left(arrow);
    }
    // By now the kind and any index or head are cut away, so the rest must be an address and
    // nothing more.
    const auto target = addressFromText(rest);
    if (!target)
        return std::nullopt;
    mark.target = *target;
    // Italic and strike-through are for words; a triangle and a dashed line
    // for a node. An index or an arrow takes either, a word one at a time.
    if (marksWords(mark.kind) && !target->isWord())
        return std::nullopt;
    if (marksNode(mark.kind) && target->isWord())
        return std::nullopt;
    if (!marksWords(mark.kind) && target->isWord() && target->first != target->last)
        return std::nullopt;
    return mark;
}

MarksLine MarksLine::fromText(const QString& line)
{
    MarksLine result;
    if (line.trimmed().isEmpty())
        return result;
    for (const QString& piece : line.split(QLatin1Char(';'))) {
        const QString text = piece.trimmed();
        // Empty pieces, as after a closing semicolon, leave no part and are not written back.
        if (text.isEmpty())
            continue;
        Part part;
        part.mark = markFromText(text);
        part.text = text;
        result.parts.append(part);
    }
    return result;
}

QString MarksLine::text() const
{
    QStringList texts;
    // A readable mark is written anew from its values, so extra spaces in it disappear; an
    // unreadable one keeps its text.
    for (const Part& part : parts)
        texts << (part.mark ? markText(*part.mark) : part.text);
    return texts.join(separator);
}

QVector<Mark> MarksLine::marks() const
{
    QVector<Mark> result;
    for (const Part& part : parts)
        if (part.mark)
            result.append(*part.mark);
    return result;
}

QStringList MarksLine::unreadable() const
{
    QStringList result;
    for (const Part& part : parts)
        if (!part.mark)
            result << part.text;
    return result;
}

bool MarksLine::has(const Mark& mark) const
{
    for (const Part& part : parts)
        if (part.mark && *part.mark == mark)
            return true;
    return false;
}

void MarksLine::set(const Mark& mark)
{
    // One of a kind per node: a second index replaces the first; arrows are
    // told apart by their heads too.
    for (Part& part : parts) {
        if (!part.mark || part.mark->kind != mark.kind || part.mark->target != mark.target)
            continue;
        // Two arrows from one node to different heads stand side by side; only one with the same
        // head is replaced.
        if (mark.kind == Mark::Arrow && part.mark->head != mark.head)
            continue;
        // Replacing in place keeps the mark's position in the line; a mark that matches no part
        // goes to the end.
        part.mark = mark;
        part.text = markText(mark);
        return;
    }
    parts.append(Part { mark, markText(mark) });
}

bool MarksLine::removeAllOn(const NodeAddress& address)
{
    const int before = parts.size();
    parts.erase(std::remove_if(parts.begin(), parts.end(),
                    [&](const Part& part) {
                        // A part without a mark has no address to compare, so it stays.
                        if (!part.mark)
                            return false;
                        const Mark& m = *part.mark;
                        // An arrow goes when either of its ends is the address, not only when it
                        // starts there.
                        return m.target == address || (m.kind == Mark::Arrow && m.head == address);
                    }),
        parts.end());
    return parts.size() != before;
}

bool MarksLine::remove(const Mark& mark)
{
    for (int i = 0; i < parts.size(); ++i) {
        if (parts[i].mark && *parts[i].mark == mark) {
            // Only the first equal mark is removed, and returning at once means the shifted
            // indices are never used.
            parts.removeAt(i);
            return true;
        }
    }
    return false;
}
