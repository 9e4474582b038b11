#pragma once

#include <QString>

#include <vector>

// One alternative of a daughter pattern, digested once when the rule is read
// so that the combining passes compare without string surgery.
struct PatternAlternative {
    QString text; // as cut from the search text
    QString fullCompare; // text less every "@"
    QString truncCompare; // text before its first "[", less every "@"
    bool hasBracket = false; // contains "["
    bool hasAtFeature = false; // contains "[@"
    bool hasPlusFeature = false; // contains "[+"
    QString headReplacement; // head pass: less everything from "[+" on, less "@"
    QString addedFeatures; // head pass: features after "[+", less a final "]"
    QString forwardLabel; // forward pass: less every "+"
    QString backwardLabel; // backward pass: less "+" only when it adds features
    QString appendedFeatures; // attachment passes: text from "[+" on, less every "+"
    // The passes write their trace texts piece by piece: texts made once per
    // daughter were most of the memory a rule line of megabytes took.

    explicit PatternAlternative(const QString& alternative);

    // Whether the comparison drops the "[" part for this label.
    bool truncatesFor(const QString& label) const
    {
        return hasBracket && !hasAtFeature && (hasPlusFeature || !label.contains(QLatin1Char('[')));
    }
    const QString& compareTextFor(const QString& label) const
    {
        return truncatesFor(label) ? truncCompare : fullCompare;
    }
    bool matches(const QString& label) const { return compareTextFor(label) == label; }
};

// A daughter of a rule: "(X)", "X*", "(A|B)*", "N[+pl]", ...
struct Pattern {
    QString text;
    bool optional = false;
    bool repeated = false;
    QString lookingFor;
    std::vector<PatternAlternative> alternatives;

    explicit Pattern(const QString& pattern);

    // The attachment passes' line ending: " optional", " repeated", "\n".
    const QString& endings() const;

    static QString searchText(const QString& pattern);
};
