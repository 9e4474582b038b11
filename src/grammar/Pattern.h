#pragma once

#include <QString>

#include <memory>
#include <vector>

// One alternative of a daughter pattern, digested once when the rule is read
// so that the combining passes compare without string surgery.
struct PatternAlternative {
    QString text; // as cut from the search text
    bool hasBracket = false; // contains "["
    bool hasAtFeature = false; // contains "[@"
    bool hasPlusFeature = false; // contains "[+"

    const QString& fullCompare() const { return derived ? derived->fullCompare : text; }
    const QString& truncCompare() const { return derived ? derived->truncCompare : text; }
    const QString& headReplacement() const { return derived ? derived->headReplacement : text; }
    const QString& addedFeatures() const { return derived ? derived->addedFeatures : none(); }
    const QString& forwardLabel() const { return derived ? derived->forwardLabel : text; }
    const QString& backwardLabel() const { return derived ? derived->backwardLabel : text; }
    const QString& appendedFeatures() const { return derived ? derived->appendedFeatures : none(); }

    explicit PatternAlternative(const QString& alternative);

    // Whether the comparison drops the "[" part for this label.
    bool truncatesFor(const QString& label) const
    {
        return hasBracket && !hasAtFeature && (hasPlusFeature || !label.contains(QLatin1Char('[')));
    }
    const QString& compareTextFor(const QString& label) const
    {
        return truncatesFor(label) ? truncCompare() : fullCompare();
    }
    bool matches(const QString& label) const { return compareTextFor(label) == label; }

private:
    // What the passes use in place of the text; only an alternative with an
    // "@", a "+" or a "[" has any: most daughters are a bare category, and a
    // rule line of megabytes holds hundreds of thousands of them.
    struct Derived {
        QString fullCompare; // text less every "@"
        QString truncCompare; // text before its first "[", less every "@"
        QString headReplacement; // head pass: less everything from "[+" on, less "@"
        QString addedFeatures; // head pass: features after "[+", less a final "]"
        QString forwardLabel; // forward pass: less every "+"
        QString backwardLabel; // backward pass: less "+" only when it adds features
        QString appendedFeatures; // attachment passes: text from "[+" on, less every "+"
    };
    std::shared_ptr<const Derived> derived;
    static const QString& none();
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
