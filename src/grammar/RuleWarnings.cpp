/*
 * Finds rule lines that can be read but probably not as the user meant, and words a warning for
 * each doubtful piece. A raw line is cut into pieces that remember their offsets, so that a
 * warning can point at the exact text. Run-in arrows are checked first; only a line with an arrow
 * in its proper place goes on to have its head and other daughters examined, each by its own
 * rules. RuleWarnings::find applies this to the lines of a reading and keeps the results by raw
 * text, so that only new or edited lines are worked out again.
 */
#include "grammar/RuleWarnings.h"

#include "grammar/PSR.h"
#include "grammar/Pattern.h"
#include "grammar/Trace.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString quoted(const QString& text)
{
    return QStringLiteral("\u201c") + text + QStringLiteral("\u201d");
}

bool isArrow(const QString& piece)
{
    return piece == QLatin1String("<-") || piece == QLatin1String("->");
}

// A piece keeps its text as typed; `from` counts from the start of the raw line, comment and
// leading spaces included, because the warning marks that stretch.
struct Piece {
    QString text;
    int from = 0;
};

// The pieces the reading cuts the line into, with where each stands in the
// raw line: the comment cut off, white space trimmed at both ends, and cut
// at every run of spaces (a tab inside stays in its piece).
QList<Piece> piecesOf(const QString& raw, bool rtl)
{
    // The half-open range [begin, end) narrows to the part that is read: after the first # in a
    // right-to-left language, before it otherwise. For "  NP <- N # x" read left to right it ends
    // up as 2 to 9, and the pieces start at 2, 5 and 8.
    int begin = 0;
    int end = raw.size();
    const int hash = raw.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        if (rtl)
            begin = hash + 1;
        else
            end = hash;
    }
    while (begin < end && raw.at(begin).isSpace())
        ++begin;
    while (end > begin && raw.at(end - 1).isSpace())
        --end;
    QList<Piece> pieces;
    for (int i = begin; i < end;) {
        if (raw.at(i) == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        int j = i;
        while (j < end && raw.at(j) != QLatin1Char(' '))
            ++j;
        // The next search starts at j, the space or the end, so a piece is at least one character
        // long and empty pieces cannot arise.
        pieces.push_back({ raw.mid(i, j - i), i });
        i = j;
    }
    return pieces;
}

// Removes the marks wherever they stand, not just at the ends. Square brackets and bars stay, so
// features and choices survive.
QString withoutMarks(QString text)
{
    text.remove(QLatin1Char('('));
    text.remove(QLatin1Char(')'));
    text.remove(QLatin1Char('*'));
    return text;
}

// What the daughter was most likely meant to be, in the notation's own
// forms: (X), (X)*, A|B.
QString wellFormed(const Pattern& pattern)
{
    // A closing bracket counts as a wish for an optional daughter even when the pattern was not
    // read as one, so "Det)" is suggested as "(Det)".
    bool optional = pattern.optional || pattern.text.endsWith(QLatin1Char(')'))
        || pattern.text.endsWith(QLatin1String(")*"));
    QStringList choices;
    for (const QString& choice : pattern.lookingFor.split(QLatin1Char('|'))) {
        QString c = withoutMarks(choice);
        // Square brackets around a whole choice are taken as a slip for round ones: "[Det]" turns
        // into an optional Det. "N[pl]" does not start with a bracket and keeps its features.
        if (c.startsWith(QLatin1Char('[')) && c.endsWith(QLatin1Char(']'))) {
            c = c.mid(1, c.size() - 2);
            optional = true;
        }
        // Dropping empty choices repairs stray bars: "Det||Adj" gives "Det|Adj".
        if (!c.isEmpty())
            choices << c;
    }
    const QString core = choices.join(QLatin1Char('|'));
    // A star anywhere gives the starred form, bracketed whether or not `optional` is set, because
    // a required repeated daughter is itself something warned about.
    if (pattern.text.contains(QLatin1Char('*')))
        return QLatin1Char('(') + core + QStringLiteral(")*");
    return optional ? QLatin1Char('(') + core + QLatin1Char(')') : core;
}

// Whether a daughter other than the head is one of the usual forms X, (X)
// and (X)*, with nothing in X that could read otherwise: most are, and they
// need no closer look.
bool plainDaughter(const QString& text)
{
    // [from, to) is the name without its outer marks: for "(Det)*" it runs from 1 to 4, which is
    // "Det".
    int from = 0;
    int to = text.size();
    if (text.startsWith(QLatin1Char('('))) {
        from = 1;
        if (text.endsWith(QLatin1String(")*")))
            to -= 2;
        else if (text.endsWith(QLatin1Char(')')))
            to -= 1;
        else
            return false;
    }
    // Nothing between the brackets, as in "()", is not plain and gets the closer look.
    if (to <= from)
        return false;
    // A mark left inside the name sends the daughter to the full check, as does "[", so "N[pl]" is
    // parsed as a pattern even though it may turn out to be fine.
    for (int i = from; i < to; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('*')
            || c == QLatin1Char('[') || c == QLatin1Char('|'))
            return false;
    }
    return true;
}

// The warning for one daughter other than the head; empty when it reads as
// it was most likely meant.
QString daughterWarning(const QString& text, RuleLineWarning::Kind& kind)
{
    // This spares building a Pattern for the common forms. `kind` is set only along with a
    // returned warning, so the caller must test the text before using it.
    if (plainDaughter(text))
        return QString();
    const Pattern pattern(text);
    const QString q = quoted(text);
    const QString fixed = quoted(wellFormed(pattern));
    const bool closes = text.endsWith(QLatin1Char(')')) || text.endsWith(QLatin1String(")*"));
    // Unbalanced brackets are tested before anything else, since an unmatched bracket can also
    // leave marks in a name, and the bracket is the better explanation.
    if (pattern.optional && !closes) {
        kind = RuleLineWarning::UnclosedBracket;
        const QString read = quoted(QLatin1Char('(') + pattern.lookingFor + QLatin1Char(')')
            + (pattern.repeated ? QStringLiteral("*") : QString()));
        return (pattern.repeated
                ? QCoreApplication::translate("RuleWarnings",
                    "%1 opens a bracket that is not closed: it is read as %2, a daughter that "
                    "may be left out or repeated. Close the bracket after the one daughter it "
                    "holds: write %3.")
                : QCoreApplication::translate("RuleWarnings",
                    "%1 opens a bracket that is not closed: it is read as %2, a daughter that "
                    "may be left out. Close the bracket after the one daughter it holds: write "
                    "%3."))
            .arg(q, read, fixed);
    }
    if (!pattern.optional && closes) {
        kind = RuleLineWarning::UnopenedBracket;
        if (pattern.repeated)
            return QCoreApplication::translate("RuleWarnings",
                "%1 closes a bracket that was not opened: it is read as %2, a daughter "
                "that must be there and repeats, and with such a daughter this rule never "
                "applies. For any number of %3, write %4.")
                .arg(q, quoted(pattern.lookingFor + QLatin1Char('*')), quoted(pattern.lookingFor),
                    fixed);
        return QCoreApplication::translate("RuleWarnings",
            "%1 closes a bracket that was not opened: it is read as %2, a daughter that "
            "must be there. For one that may be left out, write %3.")
            .arg(q, quoted(pattern.lookingFor), fixed);
    }
    // The outer brackets are known to match by now, so a mark still in an alternative's text has
    // become part of the category name, as the star does in "(Det*)".
    for (const PatternAlternative& choice : pattern.alternatives) {
        if (choice.text.contains(QLatin1Char('(')) || choice.text.contains(QLatin1Char(')'))
            || choice.text.contains(QLatin1Char('*'))) {
            kind = RuleLineWarning::MarkInName;
            return QCoreApplication::translate("RuleWarnings",
                "%1 is read as a category named %2, mark and all: it accepts only a "
                "constituent labelled so. Write %3.")
                .arg(q, quoted(choice.text), fixed);
        }
    }
    for (const PatternAlternative& choice : pattern.alternatives) {
        if (choice.text.startsWith(QLatin1Char('['))) {
            kind = RuleLineWarning::FeaturesAlone;
            return (pattern.optional
                    ? QCoreApplication::translate("RuleWarnings",
                        "%1 is read as features with no category before them, which match no "
                        "category, so it is always left out. Square brackets hold features, as "
                        "in N[pl]; for a daughter that may be left out, write %2.")
                    : QCoreApplication::translate("RuleWarnings",
                        "%1 is read as features with no category before them, which match no "
                        "category, so this rule never applies. Square brackets hold features, "
                        "as in N[pl]; for a daughter that may be left out, write %2."))
                .arg(q, fixed);
        }
    }
    for (const PatternAlternative& choice : pattern.alternatives) {
        if (choice.text.isEmpty()) {
            kind = RuleLineWarning::EmptyChoice;
            return QCoreApplication::translate("RuleWarnings",
                "%1 holds an empty choice (two bars together, or a bar at one end), which "
                "matches nothing. Write %2.")
                .arg(q, fixed);
        }
    }
    // Reached only when the names themselves raised no warning. For "Det*" the suggestions are
    // "(Det)*" for any number and "Det (Det)*" for one or more. The second is built from
    // wellFormed() again because `fixed` already carries quotation marks.
    if (pattern.repeated && !pattern.optional) {
        kind = RuleLineWarning::RequiredRepeated;
        return QCoreApplication::translate("RuleWarnings",
            "%1 is a daughter that must be there and repeats, and with such a daughter "
            "this rule never applies. Write %2 for any number of %3, none included, or %4 "
            "for one or more.")
            .arg(q, fixed, pattern.lookingFor,
                quoted(pattern.lookingFor + QLatin1Char(' ') + wellFormed(pattern)));
    }
    return QString();
}

// The line with one piece (by its index among the typed pieces) replaced.
QString lineWith(const QList<Piece>& pieces, int index, const QString& piece)
{
    // Joining with single spaces drops the comment and the original spacing, so the result serves
    // as a suggestion and its offsets do not match the raw line.
    QStringList out;
    for (int i = 0; i < pieces.size(); ++i)
        out << (i == index ? piece : pieces.at(i).text);
    return out.join(QLatin1Char(' '));
}

// Works on the whole line rather than on one piece, so several run-in arrows are put right in the
// same suggestion. simplified() removes the double spaces this leaves around arrows that were
// already spaced.
QString spacedArrows(const QList<Piece>& pieces)
{
    QStringList texts;
    for (const Piece& p : pieces)
        texts << p.text;
    QString out = texts.join(QLatin1Char(' '));
    out.replace(QLatin1String("<-"), QLatin1String(" <- "));
    out.replace(QLatin1String("->"), QLatin1String(" -> "));
    return out.simplified();
}

} // namespace

std::vector<RuleLineWarning> ruleLineWarnings(const QString& raw, bool rtl)
{
    std::vector<RuleLineWarning> out;
    const QList<Piece> pieces = piecesOf(raw, rtl);
    if (pieces.isEmpty())
        return out;
    // The line number is left at -1, since this function sees a single line; RuleWarnings::find
    // fills it in.
    auto add = [&](RuleLineWarning::Kind kind, const Piece& piece, const QString& text) {
        RuleLineWarning w;
        w.kind = kind;
        w.from = piece.from;
        w.length = piece.text.size();
        w.text = text;
        out.push_back(std::move(w));
    };

    const int n = pieces.size();
    // The arrow's place is counted from the mother's end. With one piece it would be -1 in a
    // right-to-left line, so the test for three pieces must come first in the next condition.
    const int arrowAt = rtl ? n - 2 : 1;
    const bool hasArrow = n >= 3 && isArrow(pieces.at(arrowAt).text);
    for (int i = 0; i < n; ++i) {
        const QString& text = pieces.at(i).text;
        // A stand-alone arrow is fine in this check wherever it stands; only a longer piece with
        // an arrow inside it is warned about.
        if (isArrow(text)
            || (!text.contains(QLatin1String("<-")) && !text.contains(QLatin1String("->"))))
            continue;
        const QString spaced = quoted(spacedArrows(pieces));
        add(RuleLineWarning::ArrowRunIn, pieces.at(i),
            (hasArrow ? QCoreApplication::translate("RuleWarnings",
                 "The arrow in %1 needs a space on each side: as it stands, %1 is read "
                 "as a category. Write %2.")
                      : QCoreApplication::translate("RuleWarnings",
                          "The arrow in %1 needs a space on each side: without them this line "
                          "has no arrow, so it is in error and the lines below it are not read. "
                          "Write %2."))
                .arg(quoted(text), spaced));
    }
    // Without an arrow in its place, mother and daughters cannot be told apart, so only the arrow
    // warnings are returned.
    if (!hasArrow)
        return out;

    // The head as the reading chooses it, without its trace.
    trace::Silence quiet;
    QStringList reading;
    for (const Piece& p : pieces)
        reading << p.text;
    // getHeadInx is given the mother first and the arrow second in both directions, so a
    // right-to-left line is turned round: "Det N -> NP" becomes NP, ->, N, Det.
    if (rtl)
        std::reverse(reading.begin(), reading.end());
    const int headInx = PSR::getHeadInx(reading);
    const int daughters = n - 2;
    for (int d = 0; d < daughters; ++d) {
        // Turns a daughter's number in that order back into its place among the typed pieces. In
        // "Det N -> NP", with n = 4, daughter 0 is at index 1 (N) and daughter 1 at index 0 (Det).
        const int index = rtl ? n - 3 - d : 2 + d;
        const Piece& piece = pieces.at(index);
        if (piece.text.contains(QLatin1String("<-")) || piece.text.contains(QLatin1String("->")))
            continue; // told above
        // The head is judged by its text as typed, not through Pattern, because bars, brackets and
        // stars have no special meaning in a head.
        if (d == headInx) {
            const QString head = piece.text;
            if (head.contains(QLatin1Char('|'))) {
                QString first;
                // Takes the first choice that has a name left once its marks are gone, so "|NN|N"
                // suggests "NN". The suggested line shows this one rule; the user writes the
                // others alike.
                for (const QString& choice : head.split(QLatin1Char('|'))) {
                    first = withoutMarks(choice);
                    if (!first.isEmpty())
                        break;
                }
                add(RuleLineWarning::HeadChoice, piece,
                    QCoreApplication::translate("RuleWarnings",
                        "The head %1 is looked up as one category named so, bars and all: this "
                        "rule applies only to a constituent labelled %1, which in practice means "
                        "never. A rule has one head category: write one rule for each, as in %2.")
                        .arg(quoted(head), quoted(lineWith(pieces, index, first))));
            } else if (withoutMarks(head) != head && !withoutMarks(head).isEmpty()) {
                // A head made of nothing but marks gets no warning here, since there would be no
                // name left to suggest.
                add(RuleLineWarning::HeadMarks, piece,
                    QCoreApplication::translate("RuleWarnings",
                        "The head %1 is looked up as a category named so, marks and all: this "
                        "rule applies only to a constituent labelled %1, which in practice means "
                        "never. A head is written without brackets or *, as %2.")
                        .arg(quoted(head), quoted(withoutMarks(head))));
            }
            continue;
        }
        // A starting value only; daughterWarning sets the real kind whenever it returns a text.
        RuleLineWarning::Kind kind = RuleLineWarning::UnclosedBracket;
        const QString text = daughterWarning(piece.text, kind);
        if (!text.isEmpty())
            add(kind, piece, text);
    }
    // The arrow warnings were added before the daughters', and right-to-left daughters are visited
    // from right to left, so the list is not yet in typed order. A piece gets at most one warning,
    // so no two share a `from` and the unstable sort cannot shuffle equals.
    std::sort(out.begin(), out.end(),
        [](const RuleLineWarning& a, const RuleLineWarning& b) { return a.from < b.from; });
    return out;
}

// Returns a reference to the member `found`, which the next call rewrites; a caller that needs the
// warnings longer must copy them.
const std::vector<RuleLineWarning>& RuleWarnings::find(
    const QStringList& lines, bool rtl, int stoppedAt)
{
    // The same text is cut and judged differently in the other direction, so warnings kept for one
    // are useless for the other.
    if (rtl != knownRtl) {
        known.clear();
        knownRtl = rtl;
    }
    // Only the lines of this reading are kept for the next.
    QHash<QString, std::vector<RuleLineWarning>> now;
    found.clear();
    // A negative stoppedAt means the reading ran to the end. Otherwise the stopping line is
    // included, and the bound keeps the index inside the list if it is shorter; an empty list
    // gives -1 and skips the loop.
    const int last = stoppedAt >= 0 ? std::min(stoppedAt, int(lines.size()) - 1) : lines.size() - 1;
    for (int i = 0; i <= last; ++i) {
        const QString& raw = lines.at(i);
        if (raw.isEmpty())
            continue;
        auto at = now.find(raw);
        if (at == now.end()) {
            const auto kept = known.find(raw);
            // Moving out of `known` is fine because a text is taken from it once at most: a repeat
            // of the line is found in `now`, and `known` is replaced below.
            at = now.insert(
                raw, kept != known.end() ? std::move(kept.value()) : ruleLineWarnings(raw, rtl));
        }
        // Copied on purpose: the kept warnings stay without a line number, so the same text can be
        // reported at several lines, or at a new one after lines above it are added or removed.
        for (RuleLineWarning w : at.value()) {
            w.line = i;
            found.push_back(std::move(w));
        }
    }
    // Texts that did not occur in this reading are dropped here, which keeps the cache no larger
    // than the rules pane.
    known = std::move(now);
    return found;
}
