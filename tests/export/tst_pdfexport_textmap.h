/*
 * Turns the bytes of a PDF into one string per text object, using regular expressions and zlib
 * instead of a PDF library. The textObjects function drives the rest: it follows the page's
 * content reference, inflates that stream, and for each text object looks up the font and decodes
 * the glyph codes. No state outlives a call. The patterns rely on exact spacing and line breaks in
 * the file, so this is not a general PDF parser.
 */
#pragma once

// Reads a one-page PDF's text the way a reader does without poppler: each
// text object's glyph codes through its font's ToUnicode map.

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <zlib.h>

namespace pdftext {

inline QByteArray inflated(const QByteArray& data)
{
    // The inflated size is not known beforehand, so the buffer starts at a guess and doubles while
    // zlib reports it too small: 1000 bytes try 8000, then 16000. Any other error gives an empty
    // result.
    QByteArray out(qMax(1024, data.size() * 8), '\0');
    for (;;) {
        uLongf size = uLongf(out.size());
        const int status = uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()));
        if (status == Z_OK)
            return out.left(int(size));
        if (status != Z_BUF_ERROR)
            return {};
        out.resize(out.size() * 2);
    }
}

// Sized: the file holds NULs, where fromLatin1(QByteArray) would stop.
inline QString latin(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

// The body of object n: its dictionary and, for a stream, its data (inflated).
inline QByteArray objectBody(const QByteArray& pdf, int n, QByteArray* data = nullptr)
{
    // The number must open a line, or asking for object 2 would also match "12 0 obj".
    const QRegularExpression start(QStringLiteral("(?:^|\\n)%1 0 obj\\s").arg(n));
    const auto m = start.match(latin(pdf));
    if (!m.hasMatch())
        return {};
    // One character per byte in latin() makes this match offset valid as an index into the raw
    // bytes.
    const int from = m.capturedEnd(0);
    const int end = pdf.indexOf("endobj", from);
    const int streamAt = pdf.indexOf("stream\n", from);
    // A stream keyword past this object's end belongs to a later object, so the whole body is
    // returned and data stays untouched.
    if (streamAt < 0 || streamAt > end)
        return pdf.mid(from, end - from);
    const QByteArray dictionary = pdf.mid(from, streamAt - from);
    if (data) {
        const auto length
            = QRegularExpression(QStringLiteral("/Length (\\d+)( 0 R)?")).match(latin(dictionary));
        // The length is either the number itself or a reference: "/Length 12 0 R" means that
        // object 12 holds the byte count.
        int size = length.captured(1).toInt();
        if (!length.captured(2).isEmpty())
            size = objectBody(pdf, size).trimmed().toInt();
        const QByteArray raw = pdf.mid(streamAt + 7, size);
        *data = dictionary.contains("/FlateDecode") ? inflated(raw) : raw;
    }
    return dictionary;
}

inline QString fromUtf16Hex(const QString& hex)
{
    // Each four digits are one UTF-16 unit, so D835DC0D becomes the surrogate pair for U+1D40D.
    QString text;
    for (int i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(hex.mid(i, 4).toUShort(nullptr, 16));
    return text;
}

// A ToUnicode map's codes and their text.
inline QHash<int, QString> toUnicode(const QByteArray& cmap)
{
    QHash<int, QString> map;
    const QString text = latin(cmap);
    const QRegularExpression section(QStringLiteral("begin(bfchar|bfrange)(.*?)end\\1"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto s = section.globalMatch(text); s.hasNext();) {
        const auto m = s.next();
        if (m.captured(1) == QLatin1String("bfchar")) {
            const QRegularExpression pair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]*)>"));
            for (auto p = pair.globalMatch(m.captured(2)); p.hasNext();) {
                const auto e = p.next();
                map.insert(e.captured(1).toInt(nullptr, 16), fromUtf16Hex(e.captured(2)));
            }
        } else {
            const QRegularExpression range(QStringLiteral(
                "<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(<[0-9A-Fa-f]+>|\\[[^\\]]*\\])"));
            for (auto r = range.globalMatch(m.captured(2)); r.hasNext();) {
                const auto e = r.next();
                const int first = e.captured(1).toInt(nullptr, 16);
                const int last = e.captured(2).toInt(nullptr, 16);
                const QString target = e.captured(3);
                // An array gives each code its own text: <0003> <0004> [<0041> <00660069>] maps 3
                // to "A" and 4 to "fi". Codes beyond the array's end stay unmapped.
                if (target.startsWith(QLatin1Char('['))) {
                    const QStringList each = target.mid(1, target.size() - 2)
                                                 .remove(QLatin1Char('<'))
                                                 .split(QLatin1Char('>'), Qt::SkipEmptyParts);
                    for (int c = first; c <= last && c - first < each.size(); ++c)
                        map.insert(c, fromUtf16Hex(each[c - first].trimmed()));
                } else {
                    const QString start = fromUtf16Hex(target.mid(1, target.size() - 2));
                    for (int c = first; c <= last; ++c) {
                        QString t = start;
                        // A single target counts up in its last unit: <0003> <0005> <0041> maps 3,
                        // 4 and 5 to A, B and C.
                        t[t.size() - 1] = QChar(t.back().unicode() + (c - first));
                        map.insert(c, t);
                    }
                }
            }
        }
    }
    return map;
}

// The text of each text object of the page, in the order drawn.
inline QStringList textObjects(const QByteArray& pdf)
{
    const QString all = latin(pdf);
    // The line break after /Page keeps the /Pages tree node from matching.
    const auto page = QRegularExpression(QStringLiteral("/Type /Page\\n.*?/Contents (\\d+) 0 R"),
        QRegularExpression::DotMatchesEverythingOption)
                          .match(all);
    QByteArray content;
    objectBody(pdf, page.captured(1).toInt(), &content);

    QHash<int, QHash<int, QString>> maps; // by font object
    QStringList texts;
    // The digits in the font's resource name are used directly as its object number.
    const QRegularExpression object(
        QStringLiteral("BT\\n/F(\\d+) .*?ET\\n"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]{4})> Tj"));
    for (auto o = object.globalMatch(latin(content)); o.hasNext();) {
        const auto m = o.next();
        const int font = m.captured(1).toInt();
        if (!maps.contains(font)) {
            const auto ref = QRegularExpression(QStringLiteral("/ToUnicode (\\d+) 0 R"))
                                 .match(latin(objectBody(pdf, font)));
            QByteArray cmap;
            objectBody(pdf, ref.captured(1).toInt(), &cmap);
            maps.insert(font, toUnicode(cmap));
        }
        QString text;
        // A code missing from the map adds nothing, so an unmapped glyph shows up as shorter text.
        for (auto g = shown.globalMatch(m.captured(0)); g.hasNext();)
            text += maps[font].value(g.next().captured(1).toInt(nullptr, 16));
        texts.append(text);
    }
    return texts;
}

} // namespace pdftext
