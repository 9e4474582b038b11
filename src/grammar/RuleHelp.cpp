/*
 * Turns an error found in a rule line into one translated sentence that says what is wrong and,
 * where it can, shows the line rewritten. The tests run from the particular to the general, and
 * the first that fits returns, so an easily mistyped arrow is explained before the broader error
 * kind is looked at. The tests for arrow characters and for a misplaced comment read the raw line,
 * the later ones the cleaned line or its pieces. Only when no such pattern fits does the switch on
 * the error kind give a general sentence with a sample rule.
 */
#include "grammar/RuleHelp.h"

#include <QCoreApplication>

namespace {

const QString leftwards[]
    = { QStringLiteral("\u2190"), QStringLiteral("\u27f5"), QStringLiteral("\u21d0") };
const QString rightwards[]
    = { QStringLiteral("\u2192"), QStringLiteral("\u27f6"), QStringLiteral("\u21d2") };

QString quoted(const QString& text)
{
    return QStringLiteral("\u201c") + text + QStringLiteral("\u201d");
}

QString collapsed(const QString& text)
{
    return text.simplified();
}

bool isArrow(const QString& piece)
{
    return piece == QLatin1String("<-") || piece == QLatin1String("->");
}

// The first arrow character that stands for "<-" or "->", and which.
QString unicodeArrow(const QString& line, QString* typed)
{
    // The arrays set the order, not the place in the line: with a left and a right arrow character
    // in one line, the left one is reported even if it stands later.
    for (const QString& a : leftwards) {
        if (line.contains(a)) {
            *typed = QStringLiteral("<-");
            return a;
        }
    }
    for (const QString& a : rightwards) {
        if (line.contains(a)) {
            *typed = QStringLiteral("->");
            return a;
        }
    }
    // Null means no such character; the caller tests this with isEmpty() and leaves the typed form
    // unread.
    return QString();
}

// An arrow run into a neighbouring word.
bool arrowWithoutSpaces(const QString& cleaned)
{
    if (!cleaned.contains(QLatin1String("<-")) && !cleaned.contains(QLatin1String("->")))
        return false;
    // One arrow standing alone is enough to answer false, since the line then has a usable arrow:
    // "NP<-Det N" gives true, "NP <- Det->N" gives false.
    for (const QString& piece : cleaned.split(QLatin1Char(' '))) {
        if (isArrow(piece))
            return false;
    }
    return true;
}

// Puts spaces around each arrow without checking for spaces already there, then collapses the
// doubled ones: "NP<- Det N" becomes "NP <-  Det N" and then "NP <- Det N".
QString spacedArrows(const QString& cleaned)
{
    QString out = cleaned;
    out.replace(QLatin1String("<-"), QLatin1String(" <- "));
    out.replace(QLatin1String("->"), QLatin1String(" -> "));
    return collapsed(out);
}

QString example(bool rtl)
{
    return rtl ? QStringLiteral("Det N -> NP") : QStringLiteral("NP <- Det N");
}

} // namespace

QString ruleLineHelp(const RuleLineError& error, const QStringList& lines, bool rtl)
{
    const QString& cleaned = error.cleaned;
    const QStringList pieces = cleaned.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    QString typed;
    const QString arrow = unicodeArrow(error.raw, &typed);
    if (!arrow.isEmpty()) {
        QString fixed = error.raw;
        // Each occurrence of the character found is replaced, with spaces added in case it was
        // typed against a word: "NP←Det N" becomes "NP <- Det N". Other arrow characters in the
        // line stay as they are.
        fixed.replace(arrow, QLatin1Char(' ') + typed + QLatin1Char(' '));
        // The four texts go into a single arg() call, so a percent sign and digit inside the
        // user's line is not taken for a placeholder.
        return QCoreApplication::translate("RuleHelp",
            "The arrow %1 is one character, and a rule's arrow is typed as two, "
            "a hyphen and an angle bracket: write %2 or %3 instead, with a "
            "space on each side, as in %4.")
            .arg(arrow, quoted(QStringLiteral("<-")), quoted(QStringLiteral("->")),
                quoted(collapsed(fixed)));
    }

    const int hash = error.raw.indexOf(QLatin1Char('#'));
    // A duplicate head is left out here because its own message further down fits better: its line
    // was read far enough to find a head.
    if (rtl && hash >= 0 && error.kind != RuleLineError::DuplicateHead) {
        const QString before = error.raw.left(hash).trimmed();
        const QString after = error.raw.mid(hash + 1).trimmed();
        // The two sides of the first # change places: "Det N -> NP # noun" becomes "noun # Det N
        // -> NP". With nothing before the #, the text after it becomes a comment by itself, so "#
        // noun" becomes "noun #".
        const QString swapped = before.isEmpty() ? after + QStringLiteral(" #")
                                                 : after + QStringLiteral(" # ") + before;
        return QCoreApplication::translate("RuleHelp",
            "In a right-to-left language everything before the first # is a "
            "comment and only what follows it is read, here %1: write the "
            "comment first and end it with #, then the rule, as in %2.")
            .arg(quoted(after), quoted(swapped));
    }

    if (arrowWithoutSpaces(cleaned))
        return QCoreApplication::translate("RuleHelp",
            "The arrow needs a space on each side, or it is read as part of "
            "the words around it: write %1.")
            .arg(quoted(spacedArrows(cleaned)));

    if (error.kind == RuleLineError::DuplicateHead) {
        // value() gives an empty string for an index outside the list, so a line number that no
        // longer fits cannot fail here. The index counts from 0, hence the + 1 for the number
        // shown.
        const QString earlier = lines.value(error.earlierLine).trimmed();
        return QCoreApplication::translate("RuleHelp",
            "Only one rule may have %1 as its head, and line %2 (%3) already "
            "has it, so this line and the lines below it are not read: write "
            "the alternatives in that one rule, a daughter that may be left "
            "out in brackets as (X) and a choice between categories as A|B, "
            "as in %4.")
            .arg(error.head)
            .arg(error.earlierLine + 1)
            .arg(quoted(earlier),
                quoted(rtl ? QStringLiteral("(PP)* N (Det|Pron) -> NP")
                           : QStringLiteral("NP <- (Det|Pron) N (PP)*")));
    }

    // The arrow where the other direction puts it.
    if (pieces.size() >= 3) {
        // With exactly three pieces the second is also the second to last, so neither direction
        // test can fit. With four, "NP <- Det N" has its arrow at 1 and "Det" at 2, and the
        // suggestion becomes "Det N -> NP".
        if (rtl && isArrow(pieces.at(1)) && !isArrow(pieces.at(pieces.size() - 2))) {
            QStringList daughters = pieces.mid(2);
            return QCoreApplication::translate("RuleHelp",
                "This language is read right to left, so a rule is written "
                "daughters first, then the arrow, then the mother: write %1.")
                .arg(quoted(
                    daughters.join(QLatin1Char(' ')) + QStringLiteral(" -> ") + pieces.at(0)));
        }
        // The mirror case: "Det N -> NP" is suggested as "NP <- Det N", the last piece moved to
        // the front and the daughters kept in their order.
        if (!rtl && isArrow(pieces.at(pieces.size() - 2)) && !isArrow(pieces.at(1)))
            return QCoreApplication::translate("RuleHelp",
                "This language is read left to right, so a rule is written "
                "mother first, then the arrow, then the daughters: write %1.")
                .arg(quoted(pieces.last() + QStringLiteral(" <- ")
                    + pieces.mid(0, pieces.size() - 2).join(QLatin1Char(' '))));
    }

    switch (error.kind) {
    case RuleLineError::NotComplete:
        return QCoreApplication::translate("RuleHelp",
            "A rule needs a mother, an arrow and at least one daughter, with "
            "spaces between them, as in %1; the lines below it are not read.")
            .arg(quoted(example(rtl)));
    case RuleLineError::MissingArrow:
        return (rtl ? QCoreApplication::translate("RuleHelp",
                    "The arrow, %1 or %2, must stand second to last, before the mother, with "
                    "spaces around it, as in %3; the lines below it are not read.")
                    : QCoreApplication::translate("RuleHelp",
                        "The arrow, %1 or %2, must stand second, after the mother, with spaces "
                        "around it, as in %3; the lines below it are not read."))
            .arg(quoted(QStringLiteral("<-")), quoted(QStringLiteral("->")), quoted(example(rtl)));
    case RuleLineError::NoHead:
        return QCoreApplication::translate("RuleHelp",
            "No daughter can be the head of this rule: the head is the daughter "
            "named like the mother less its last letter (N in NP), and a "
            "daughter named like the mother itself cannot be it; name the head "
            "so, as in %1.")
            .arg(quoted(example(rtl)));
    // Answered before the switch, so this case is not reached.
    case RuleLineError::DuplicateHead:
        break;
    }
    return QString();
}
