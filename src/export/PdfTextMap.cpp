#include "export/PdfTextMap.h"

#include <QMap>
#include <QRawFont>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <zlib.h>

namespace {

// Sized: the file holds NULs, where fromLatin1(QByteArray) would stop.
QString latin(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

// The objects of a one-revision file with a classic cross-reference table,
// as QPdfWriter writes it.
struct PdfFile {
    QByteArray bytes;
    QMap<int, int> offsets; // object number -> offset of "N 0 obj"
    int xrefAt = -1;
    int objectCount = 0;

    bool read(const QByteArray& pdf)
    {
        bytes = pdf;
        const int startAt = pdf.lastIndexOf("startxref");
        if (startAt < 0)
            return false;
        xrefAt = pdf.mid(startAt + 9, 24).trimmed().split('\n').value(0).trimmed().toInt();
        if (xrefAt <= 0 || !pdf.mid(xrefAt).startsWith("xref"))
            return false;
        const QRegularExpression header(QStringLiteral("^xref\\s+0\\s+(\\d+)\\s"));
        const auto m = header.match(latin(pdf.mid(xrefAt, 40)));
        if (!m.hasMatch())
            return false;
        objectCount = m.captured(1).toInt();
        const int entries = xrefAt + m.capturedLength(0);
        for (int n = 0; n < objectCount; ++n) {
            const QByteArray entry = pdf.mid(entries + 20 * n, 20);
            if (entry.size() != 20)
                return false;
            if (entry.at(17) == 'n')
                offsets.insert(n, entry.left(10).toInt());
        }
        return true;
    }

    // From "N 0 obj" to the next object or the table.
    QByteArray object(int n) const
    {
        if (!offsets.contains(n))
            return {};
        const int from = offsets.value(n);
        int to = xrefAt;
        for (int at : offsets)
            if (at > from && at < to)
                to = at;
        return bytes.mid(from, to - from);
    }

    // The file with some objects given new bodies, the table made anew.
    QByteArray rewritten(const QMap<int, QByteArray>& replaced) const
    {
        QList<int> order = offsets.keys();
        std::sort(order.begin(), order.end(),
            [this](int a, int b) { return offsets.value(a) < offsets.value(b); });
        QByteArray out = bytes.left(offsets.value(order.value(0), xrefAt));
        QMap<int, int> moved;
        for (int n : order) {
            moved.insert(n, out.size());
            out += replaced.contains(n) ? replaced.value(n) : object(n);
        }
        const int newXref = out.size();
        out += "xref\n0 " + QByteArray::number(objectCount) + "\n";
        for (int n = 0; n < objectCount; ++n) {
            if (moved.contains(n))
                out += QByteArray::number(moved.value(n)).rightJustified(10, '0') + " 00000 n \n";
            else
                out += n == 0 ? QByteArray("0000000000 65535 f \n")
                              : QByteArray("0000000000 00000 f \n");
        }
        const int trailerAt = bytes.indexOf("trailer", xrefAt);
        const int startAt = bytes.lastIndexOf("startxref");
        out += bytes.mid(trailerAt, startAt - trailerAt);
        out += "startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
        return out;
    }
};

int referenceIn(const QByteArray& text, const char* key)
{
    const QRegularExpression ref(QRegularExpression::escape(QString::fromLatin1(key))
        + QStringLiteral("\\s+(\\d+)\\s+0\\s+R"));
    const auto m = ref.match(latin(text));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QByteArray inflated(const QByteArray& data)
{
    z_stream z {};
    if (inflateInit(&z) != Z_OK)
        return {};
    QByteArray out;
    char chunk[16384];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, int(sizeof chunk - z.avail_out));
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : QByteArray();
}

// The page's drawing operators, inflated.
QByteArray pageContent(const PdfFile& file)
{
    int page = -1;
    for (int n : file.offsets.keys())
        if (QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))
                .match(latin(file.object(n).left(400)))
                .hasMatch()) {
            if (page >= 0)
                return {}; // one page only
            page = n;
        }
    const QByteArray stream = file.object(referenceIn(file.object(page), "/Contents"));
    const int dataAt = stream.indexOf("stream\n");
    if (dataAt < 0)
        return {};
    const QByteArray dictionary = stream.left(dataAt);
    int length = referenceIn(dictionary, "/Length");
    if (length >= 0)
        length = file.object(length).split('\n').value(1).trimmed().toInt();
    else
        length = QRegularExpression(QStringLiteral("/Length\\s+(\\d+)"))
                     .match(latin(dictionary))
                     .captured(1)
                     .toInt();
    const QByteArray data = stream.mid(dataAt + 7, length);
    return dictionary.contains("/FlateDecode") ? inflated(data) : data;
}

// One text object: its font resource and the glyph codes it shows.
struct TextObject {
    int fontObject = -1;
    QVector<int> codes;
};

QVector<TextObject> textObjects(const QByteArray& content)
{
    QVector<TextObject> found;
    const QRegularExpression font(QStringLiteral("^/F(\\d+)\\s"));
    const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]{4})>\\s*Tj"));
    int at = 0;
    while ((at = content.indexOf("BT\n", at)) >= 0) {
        const int end = content.indexOf("ET\n", at);
        if (end < 0)
            break;
        QString body = latin(content.mid(at + 3, end - at - 3));
        // A synthesized bold shows the glyphs again, marked as no text.
        const int again = body.indexOf(QLatin1String("/ActualText <>"));
        if (again >= 0)
            body.truncate(again);
        TextObject object;
        // Qt names each font resource after the font's object number.
        object.fontObject = font.match(body).captured(1).toInt();
        for (auto it = shown.globalMatch(body); it.hasNext();)
            object.codes.append(it.next().captured(1).toInt(nullptr, 16));
        found.append(object);
        at = end + 3;
    }
    return found;
}

QByteArray utf16Hex(const QString& text)
{
    QByteArray hex;
    for (QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

QByteArray toUnicodeCMap(const std::map<int, QString>& textOfCode)
{
    QByteArray map = "/CIDInit /ProcSet findresource begin\n"
                     "12 dict begin\n"
                     "begincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n"
                     "/CMapType 2 def\n"
                     "1 begincodespacerange\n"
                     "<0000> <FFFF>\n"
                     "endcodespacerange\n";
    // A map's sections hold at most a hundred entries.
    std::vector<std::pair<int, QString>> entries(textOfCode.begin(), textOfCode.end());
    for (size_t from = 0; from < entries.size(); from += 100) {
        const size_t to = std::min(entries.size(), from + 100);
        map += QByteArray::number(int(to - from)) + " beginbfchar\n";
        for (size_t i = from; i < to; ++i)
            map += "<" + QByteArray::number(entries[i].first, 16).rightJustified(4, '0').toUpper()
                + "> <" + utf16Hex(entries[i].second) + ">\n";
        map += "endbfchar\n";
    }
    map += "endcmap\n"
           "CMapName currentdict /CMap defineresource pop\n"
           "end\n"
           "end\n";
    return map;
}

// Six capitals and "+" before a subset font's name, as readers expect of a
// font that holds only some glyphs; from the glyphs, so the same figure
// gives the same file.
QByteArray subsetTag(const QByteArray& name, const std::map<int, quint32>& glyphOfCode)
{
    QByteArray key = name;
    for (const auto& [code, glyph] : glyphOfCode)
        key += QByteArray::number(code) + ':' + QByteArray::number(glyph) + ';';
    quint32 hash
        = quint32(crc32(0L, reinterpret_cast<const Bytef*>(key.constData()), uInt(key.size())));
    QByteArray tag;
    for (int i = 0; i < 6; ++i) {
        tag += char('A' + hash % 26);
        hash /= 26;
    }
    return tag + '+';
}

// The slant the font's own post table gives, in degrees; 0 without one.
double italicAngle(const QRawFont& font)
{
    const QByteArray post = font.fontTable("post");
    if (post.size() < 8)
        return 0;
    const auto byte = [&post](int i) { return quint32(quint8(post.at(i))); };
    const qint32 fixed = qint32(byte(4) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7));
    return fixed / 65536.0;
}

// The PDF name after `key`, and where it starts; empty and -1 without one.
std::pair<QByteArray, int> nameAfter(const QByteArray& object, const char* key)
{
    const QRegularExpression name(QRegularExpression::escape(QString::fromLatin1(key))
        + QStringLiteral("\\s*/([^\\s/<>\\[\\]()]+)"));
    const auto m = name.match(latin(object));
    if (!m.hasMatch())
        return { QByteArray(), -1 };
    return { m.captured(1).toLatin1(), m.capturedStart(1) };
}

const QRegularExpression& tagPattern()
{
    static const QRegularExpression tag(QStringLiteral("^[A-Z]{6}\\+"));
    return tag;
}

// The object with the name after `key` given the tag, in place of any other.
QByteArray tagged(const QByteArray& object, const char* key, const QByteArray& tag)
{
    const auto [name, at] = nameAfter(object, key);
    if (at < 0 || name.startsWith(tag))
        return object;
    const bool hasTag = tagPattern().match(latin(name)).hasMatch();
    QByteArray out = object;
    return out.replace(at, hasTag ? 7 : 0, tag);
}

// Each font named as the subset it is, and an italic given its slant: Qt
// tags only the descriptor's name and writes every angle 0, so a reader
// reports full fonts and upright faces.
void nameSubsets(const PdfFile& file, const std::map<int, std::map<int, quint32>>& glyphOfCode,
    const std::map<int, double>& slantOf, QMap<int, QByteArray>& replaced)
{
    const auto current
        = [&](int n) { return replaced.contains(n) ? replaced.value(n) : file.object(n); };
    for (const auto& [fontObject, glyphs] : glyphOfCode) {
        const QByteArray font = current(fontObject);
        const QByteArray name = nameAfter(font, "/BaseFont").first;
        if (name.isEmpty())
            continue;
        const QRegularExpression descendant(
            QStringLiteral("/DescendantFonts\\s*\\[\\s*(\\d+)\\s+0\\s+R"));
        const auto m = descendant.match(latin(font));
        const int cid = m.hasMatch() ? m.captured(1).toInt() : -1;
        const int descriptor = referenceIn(cid >= 0 ? current(cid) : font, "/FontDescriptor");
        // Qt tags the descriptor's name alone, here and there the font's too;
        // every name of the font takes the one tag.
        const QByteArray described = descriptor < 0 ? QByteArray() : current(descriptor);
        const QByteArray qtName = nameAfter(described, "/FontName").first;
        const QByteArray tag = tagPattern().match(latin(qtName)).hasMatch() ? qtName.left(7)
            : tagPattern().match(latin(name)).hasMatch()                    ? name.left(7)
                                                         : subsetTag(name, glyphs);
        replaced.insert(fontObject, tagged(font, "/BaseFont", tag));
        if (cid >= 0)
            replaced.insert(cid, tagged(current(cid), "/BaseFont", tag));
        if (descriptor < 0)
            continue;
        QByteArray slanted = tagged(described, "/FontName", tag);
        const double slant = slantOf.count(fontObject) ? slantOf.at(fontObject) : 0;
        if (slant != 0) {
            const QRegularExpression angle(QStringLiteral("/ItalicAngle\\s+[-\\d.]+"));
            const auto a = angle.match(latin(slanted));
            if (a.hasMatch())
                slanted.replace(a.capturedStart(), a.capturedLength(),
                    "/ItalicAngle " + QByteArray::number(slant, 'g', 6));
        }
        replaced.insert(descriptor, slanted);
    }
}

} // namespace

QByteArray withGlyphTextMap(const QByteArray& pdf, const QVector<LabelGlyphs>& drawn)
{
    PdfFile file;
    if (!file.read(pdf))
        return pdf;
    const QVector<TextObject> shown = textObjects(pageContent(file));
    if (shown.size() != drawn.size())
        return pdf;

    // Per font: the glyph each code stands for, one code per glyph as Qt's
    // subset numbers them, and the code's text.
    std::map<int, std::map<int, quint32>> glyphOfCode;
    std::map<int, std::map<quint32, int>> codeOfGlyph;
    std::map<int, std::map<int, QString>> textOfCode;
    std::map<int, double> slantOf;
    for (int i = 0; i < shown.size(); ++i) {
        const QVector<quint32> glyphs = drawn[i].run.glyphIndexes();
        slantOf.emplace(shown[i].fontObject, italicAngle(drawn[i].run.rawFont()));
        if (shown[i].codes.size() != glyphs.size())
            return pdf;
        for (int g = 0; g < glyphs.size(); ++g) {
            const int code = shown[i].codes[g];
            const auto known = glyphOfCode[shown[i].fontObject].emplace(code, glyphs[g]);
            const auto numbered = codeOfGlyph[shown[i].fontObject].emplace(glyphs[g], code);
            if (known.first->second != glyphs[g] || numbered.first->second != code)
                return pdf;
            // A glyph drawn for different text in two places keeps the first.
            const QString& text = drawn[i].textOfGlyph.value(g);
            if (!text.isEmpty())
                textOfCode[shown[i].fontObject].emplace(code, text);
        }
    }

    QMap<int, QByteArray> replaced;
    for (const auto& [fontObject, texts] : textOfCode) {
        const int mapObject = referenceIn(file.object(fontObject), "/ToUnicode");
        if (mapObject < 0)
            return pdf;
        const QByteArray map = toUnicodeCMap(texts);
        replaced.insert(mapObject,
            QByteArray::number(mapObject) + " 0 obj\n<< /Length " + QByteArray::number(map.size())
                + " >>\nstream\n" + map + "endstream\nendobj\n");
    }
    nameSubsets(file, glyphOfCode, slantOf, replaced);
    return file.rewritten(replaced);
}
