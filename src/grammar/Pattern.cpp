/*
 * Digests the text of a rule's daughter once, so that matching a label later only compares
 * ready-made strings. A pattern loses its optional and repeated marks, is cut into alternatives at
 * "|", and each alternative prepares the labels and features that the different passes use.
 */
#include "grammar/Pattern.h"

#include <QStringList>

namespace {

// Shares the text (no copy) when there is nothing to remove.
QString withoutChar(const QString& text, QChar c)
{
    if (!text.contains(c))
        return text;
    QString out = text;
    out.remove(c);
    return out;
}

} // namespace

PatternAlternative::PatternAlternative(const QString& alternative)
    : text(alternative)
{
    const int bracket = text.indexOf(QLatin1Char('['));
    const int plus = text.indexOf(QLatin1String("[+"));
    hasBracket = bracket >= 0;
    hasAtFeature = text.contains(QLatin1String("[@"));
    hasPlusFeature = plus >= 0;
    // Without any of these marks every derived label would equal the text, so `derived` stays null
    // and the accessors fall back to the text or to an empty string.
    if (!hasBracket && !text.contains(QLatin1Char('@')) && !text.contains(QLatin1Char('+')))
        return;

    auto d = std::make_shared<Derived>();
    d->fullCompare = withoutChar(text, QLatin1Char('@'));
    d->truncCompare
        = hasBracket ? withoutChar(text.left(bracket), QLatin1Char('@')) : d->fullCompare;

    // "N[sg][+pl]" gives "N[sg]" here, whereas truncCompare cuts at the first bracket and gives
    // "N".
    d->headReplacement = withoutChar(hasPlusFeature ? text.left(plus) : text, QLatin1Char('@'));
    d->forwardLabel = withoutChar(text, QLatin1Char('+'));
    d->backwardLabel = hasPlusFeature ? d->forwardLabel : text;
    if (hasPlusFeature) {
        // Skips the two characters "[+", so "N[+pl]" adds "pl"; appendedFeatures keeps the
        // brackets and is "[pl]".
        d->addedFeatures = text.mid(plus + 2);
        if (d->addedFeatures.endsWith(QLatin1Char(']')))
            d->addedFeatures.chop(1);
        d->appendedFeatures = withoutChar(text.mid(plus), QLatin1Char('+'));
    }
    derived = std::move(d);
}

const QString& PatternAlternative::none()
{
    // Static because the accessors return references, which must outlive the call.
    static const QString empty;
    return empty;
}

Pattern::Pattern(const QString& pattern)
    : text(pattern)
    , optional(pattern.startsWith(QLatin1Char('(')))
    , repeated(pattern.endsWith(QLatin1Char('*')))
    , lookingFor(searchText(pattern))
{
    // A cut that ignores brackets: "N[a|b]" gives "N[a" and "b]".
    const QStringList parts = lookingFor.split(QLatin1Char('|'));
    alternatives.reserve(size_t(parts.size()));
    for (const QString& part : parts)
        alternatives.emplace_back(part);
}

const QString& Pattern::endings() const
{
    // The order must follow the index below: optional counts 2 and repeated counts 1.
    static const QString texts[] = { QStringLiteral("\n"), QStringLiteral(" repeated\n"),
        QStringLiteral(" optional\n"), QStringLiteral(" optional repeated\n") };
    return texts[(optional ? 2 : 0) + (repeated ? 1 : 0)];
}

QString Pattern::searchText(const QString& pattern)
{
    QString s = pattern;
    if (s.startsWith(QLatin1Char('(')))
        s.remove(0, 1);
    // The two-character ending is tested first, since cutting only "*" from "(A|B)*" would leave
    // the ")" in the last alternative.
    if (s.endsWith(QLatin1String(")*")))
        s.chop(2);
    else if (s.endsWith(QLatin1Char(')')) || s.endsWith(QLatin1Char('*')))
        s.chop(1);
    return s;
}
