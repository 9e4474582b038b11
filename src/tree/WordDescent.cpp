/*
 * Finds how far words reach below their baseline. The font's own tables give a descent scaled to
 * pixels, which on Windows replaces the one Qt reports if it is smaller, and the result joins the
 * other-node font's measures for the layout.
 */
#include "tree/WordDescent.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>

#include <cmath>

namespace {

int signedWordAt(const QByteArray& table, int offset)
{
    return qFromBigEndian<qint16>(table.constData() + offset);
}

// In the "OS/2" table: fsSelection at 62, its bit 7 USE_TYPO_METRICS;
// sTypoDescender at 70. In "hhea": the descender at 6.
const int fsSelectionAt = 62;
const int useTypoMetrics = 1 << 7;
const int typoDescenderAt = 70;
const int hheaDescenderAt = 6;

} // namespace

int typographicDescent(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.unitsPerEm() <= 0)
        return -1;
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray hhea = raw.fontTable("hhea");
    int descender = 0;
    // Room for the descender at 70 also covers the flags at 62, so one size check serves both
    // reads.
    if (os2.size() >= typoDescenderAt + 2
        && (qFromBigEndian<quint16>(os2.constData() + fsSelectionAt) & useTypoMetrics))
        descender = signedWordAt(os2, typoDescenderAt);
    else if (hhea.size() >= hheaDescenderAt + 2)
        descender = signedWordAt(hhea, hheaDescenderAt);
    else
        return -1;
    // Descenders are negative below the baseline, hence the sign: -220 of 1000 units at 16 pixels
    // is 3.52, rounded up to 4. The small subtraction keeps a rounding error just above a whole
    // number from adding a pixel.
    return int(std::ceil(-descender * raw.pixelSize() / raw.unitsPerEm() - 1e-6));
}

int wordDescent(const QFont& terminalNodeFont)
{
    const int reported = QFontMetrics(terminalNodeFont).descent();
#ifdef Q_OS_WIN
    const int typographic = typographicDescent(terminalNodeFont);
    if (typographic >= 0 && typographic < reported)
        return typographic;
#endif
    return reported;
}

FontNumbers diagramFontNumbers(const QFont& terminalNodeFont, const QFont& otherNodeFont)
{
    const QFontMetrics other(otherNodeFont);
    return { other.height(), other.ascent(), wordDescent(terminalNodeFont) };
}
