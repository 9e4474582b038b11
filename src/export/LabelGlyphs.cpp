#include "export/LabelGlyphs.h"

#include <QRawFont>
#include <QTextLayout>

#include <map>
#include <numeric>

namespace {

int codePointLength(const QString& text, int at)
{
    return text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()
        ? 2
        : 1;
}

struct GlyphPlace {
    int piece = -1;
    int glyph = -1;
    bool operator<(const GlyphPlace& o) const
    {
        return piece != o.piece ? piece < o.piece : glyph < o.glyph;
    }
};

// Where a glyph of a part of the line lies among the whole line's glyphs:
// the same font, index and place.
GlyphPlace findGlyph(
    const QVector<LabelGlyphs>& pieces, const QRawFont& font, quint32 index, const QPointF& at)
{
    for (int p = 0; p < pieces.size(); ++p) {
        if (pieces[p].run.rawFont() != font)
            continue;
        const QVector<quint32> indexes = pieces[p].run.glyphIndexes();
        const QVector<QPointF> positions = pieces[p].run.positions();
        for (int g = 0; g < indexes.size(); ++g)
            if (indexes[g] == index && positions[g] == at)
                return { p, g };
    }
    return {};
}

int root(std::vector<int>& parent, int i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

} // namespace

QVector<LabelGlyphs> shapeLabel(const QString& text, const QFont& font, QPaintDevice* device,
    Qt::LayoutDirection direction, const QPointF& baselineStart)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return {};
    }
    line.setNumColumns(text.size());
    layout.endLayout();

    QVector<LabelGlyphs> pieces;
    for (const QGlyphRun& run : line.glyphRuns())
        if (!run.glyphIndexes().isEmpty())
            pieces.append({ run, QStringList() });

    // The characters each glyph is drawn for, as the line reports them one
    // character at a time.
    std::map<GlyphPlace, std::vector<int>> charsOfGlyph;
    for (int at = 0; at < text.size(); at += codePointLength(text, at)) {
        for (const QGlyphRun& part : line.glyphRuns(at, codePointLength(text, at))) {
            const QVector<quint32> indexes = part.glyphIndexes();
            const QVector<QPointF> positions = part.positions();
            for (int g = 0; g < indexes.size(); ++g) {
                const GlyphPlace place
                    = findGlyph(pieces, part.rawFont(), indexes[g], positions[g]);
                if (place.piece >= 0)
                    charsOfGlyph[place].push_back(at);
            }
        }
    }

    // A cluster is the characters and glyphs that share any glyph.
    std::vector<int> parent(text.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (const auto& [place, chars] : charsOfGlyph)
        for (int c : chars)
            parent[root(parent, c)] = root(parent, chars.front());
    std::map<int, std::vector<GlyphPlace>> glyphsOfCluster;
    for (const auto& [place, chars] : charsOfGlyph)
        glyphsOfCluster[root(parent, chars.front())].push_back(place);
    std::map<int, std::vector<int>> charsOfCluster;
    for (int at = 0; at < text.size(); at += codePointLength(text, at))
        charsOfCluster[root(parent, at)].push_back(at);

    for (LabelGlyphs& piece : pieces)
        for (int g = 0; g < piece.run.glyphIndexes().size(); ++g)
            piece.textOfGlyph.append(QString());
    for (const auto& [cluster, glyphs] : glyphsOfCluster) {
        const std::vector<int>& chars = charsOfCluster[cluster];
        // As many glyphs as characters (a letter and its marks): one each, in
        // order; otherwise (a ligature, a letter in pieces) the first glyph
        // stands for them all.
        if (glyphs.size() == chars.size()) {
            for (size_t i = 0; i < glyphs.size(); ++i)
                pieces[glyphs[i].piece].textOfGlyph[glyphs[i].glyph]
                    = text.mid(chars[i], codePointLength(text, chars[i]));
        } else {
            QString all;
            for (int c : chars)
                all += text.mid(c, codePointLength(text, c));
            pieces[glyphs.front().piece].textOfGlyph[glyphs.front().glyph] = all;
        }
    }
    // The line's runs are placed from its own top left corner.
    const QPointF origin = baselineStart - QPointF(line.x(), line.ascent());
    for (LabelGlyphs& piece : pieces) {
        QVector<QPointF> positions = piece.run.positions();
        for (QPointF& at : positions)
            at += origin;
        piece.run.setPositions(positions);
    }
    return pieces;
}
