#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

// Advance width of a node label. Layout asks through this interface so that
// tests can feed exact widths instead of depending on installed fonts.
class LabelMetrics {
public:
    virtual ~LabelMetrics() = default;
    // `terminal` selects the font of words (leaves); otherwise the font of
    // categories and phrase labels.
    virtual int width(const QString& label, bool terminal) const = 0;
};

// Widths measured with the two node fonts, for the screen. A clause repeats
// few labels over many nodes, and measuring shapes the text: each label is
// measured once per object. One object serves one thread.
class FontLabelMetrics : public LabelMetrics {
public:
    FontLabelMetrics(const QFont& terminalNodeFont, const QFont& otherNodeFont);

    QFontMetrics terminalNodeFontMetrics;
    QFontMetrics otherNodeFontMetrics;

    int width(const QString& label, bool terminal) const override;
    // Gap between sibling subtrees: twice the other-node font's average character width.
    int spacer() const;

private:
    mutable QHash<QString, int> terminalWidths;
    mutable QHash<QString, int> otherWidths;
};
