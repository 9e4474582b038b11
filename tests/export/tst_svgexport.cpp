#include "ExportFixture.h"

#include "export/DiagramExport.h"

#include <QTransform>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct SvgText {
    QString text;
    QPointF at; // after the enclosing transforms
    QString fill;
};

struct SvgLine {
    QPointF from, to;
    QString stroke;
};

struct ReadSvg {
    QString version;
    QStringList elements; // every element name once, in order of first sight
    QList<SvgText> texts;
    QList<SvgLine> lines;
    QStringList rectFills;
    QSizeF viewBox;
    QString width;
};

QTransform parseMatrix(const QString& transform)
{
    if (!transform.startsWith(QLatin1String("matrix(")))
        return QTransform();
    const QStringList n = transform.mid(7).chopped(1).split(QLatin1Char(','));
    return QTransform(n[0].toDouble(), n[1].toDouble(), n[2].toDouble(), n[3].toDouble(),
        n[4].toDouble(), n[5].toDouble());
}

ReadSvg readSvg(const QByteArray& svg)
{
    ReadSvg out;
    QXmlStreamReader reader(svg);
    QList<QTransform> transforms { QTransform() };
    QStringList strokes { QString() };
    QStringList fills { QString() };
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            transforms.removeLast();
            strokes.removeLast();
            fills.removeLast();
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        const QString name = reader.name().toString();
        if (!out.elements.contains(name))
            out.elements << name;
        transforms << parseMatrix(a.value("transform").toString()) * transforms.last();
        strokes << (a.hasAttribute("stroke") ? a.value("stroke").toString() : strokes.last());
        fills << (a.hasAttribute("fill") ? a.value("fill").toString() : fills.last());
        const QTransform& t = transforms.last();
        if (name == QLatin1String("svg")) {
            out.version = a.value("version").toString();
            out.width = a.value("width").toString();
            const QStringList box = a.value("viewBox").toString().split(QLatin1Char(' '));
            out.viewBox = QSizeF(box.value(2).toDouble(), box.value(3).toDouble());
        } else if (name == QLatin1String("text")) {
            const QPointF at(a.value("x").toDouble(), a.value("y").toDouble());
            const QString fill = fills.last();
            out.texts << SvgText { reader.readElementText(), t.map(at), fill };
            transforms.removeLast();
            strokes.removeLast();
            fills.removeLast();
        } else if (name == QLatin1String("line")) {
            out.lines << SvgLine {
                t.map(QPointF(a.value("x1").toDouble(), a.value("y1").toDouble())),
                t.map(QPointF(a.value("x2").toDouble(), a.value("y2").toDouble())), strokes.last()
            };
        } else if (name == QLatin1String("rect")) {
            out.rectFills << fills.last();
        }
    }
    if (reader.hasError())
        out.version = QStringLiteral("unreadable: ") + reader.errorString();
    return out;
}

bool near(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) < 0.02 && qAbs(a.y() - b.y()) < 0.02;
}

QString show(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

const QString dogsBark = QStringLiteral("(S(NP(Det(the))(N(dogs)))(VP(V(bark))))");

} // namespace

class TestSvgExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every label and line of the screen's geometry comes back from the file
    // where the geometry puts it, scaled by one factor, in its colour.
    void readBack_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<double>("widthCm");
        QTest::newRow("natural size") << dogsBark << false << 0.0;
        QTest::newRow("fit to 12 cm") << dogsBark << false << 12.0;
        QTest::newRow("right to left, fit to 5 cm") << dogsBark << true << 5.0;
        QTest::newRow("two trees side by side")
            << QStringLiteral("(NP(N(a)))(VP(V(b)))") << false << 0.0;
        QTest::newRow("arabic words")
            << QString::fromUtf8("(S(NP(N(الولد)))(VP(V(قرأ))))") << true << 0.0;
    }
    void readBack()
    {
        QFETCH(QString, tree);
        QFETCH(bool, rtl);
        QFETCH(double, widthCm);
        const ExportFixture f(tree, rtl);
        ExportOptions options;
        options.widthCm = widthCm;
        QString error;
        const ReadSvg svg = readSvg(exportBytes(f.top.get(), f.style, options, &error));
        QCOMPARE(svg.version, QStringLiteral("1.1"));
        if (widthCm > 0)
            QCOMPARE(svg.width, QString::number(widthCm * 10) + QStringLiteral("mm"));

        const DiagramGeometry g = f.screenGeometry();
        QList<DiagramItem> labels, lines;
        for (const DiagramItem& item : g.items)
            (item.kind == DiagramItem::Label ? labels : lines) << item;
        QCOMPARE(svg.texts.size(), labels.size());
        QCOMPARE(svg.lines.size(), lines.size());

        // One scale and one shift take the screen's geometry onto the file's.
        const double k = labels.size() > 1
            ? (svg.texts[1].at.y() - svg.texts[0].at.y()) / (labels[1].at.y() - labels[0].at.y())
            : 1.0;
        const QPointF shift = svg.texts[0].at - k * QPointF(labels[0].at);
        auto mapped = [&](QPoint p) { return k * QPointF(p) + shift; };
        if (widthCm == 0)
            QVERIFY2(qAbs(k - 1.0) < 1e-6, qPrintable(QString::number(k)));
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(svg.texts[i].text, labels[i].text);
            QVERIFY2(near(svg.texts[i].at, mapped(labels[i].at)),
                qPrintable(labels[i].text + show(svg.texts[i].at) + show(mapped(labels[i].at))));
            QCOMPARE(svg.texts[i].fill,
                (labels[i].terminal ? f.style.terminalNodeColor : f.style.otherNodeColor).name());
            QVERIFY(svg.texts[i].at.x() >= 0 && svg.texts[i].at.x() < svg.viewBox.width());
            QVERIFY(svg.texts[i].at.y() > 0 && svg.texts[i].at.y() < svg.viewBox.height());
        }
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(near(svg.lines[i].from, mapped(lines[i].from)),
                qPrintable(show(svg.lines[i].from)));
            QVERIFY2(near(svg.lines[i].to, mapped(lines[i].to)), qPrintable(show(svg.lines[i].to)));
            QCOMPARE(svg.lines[i].stroke, f.style.lineColor.name());
        }
    }

    // Lines are lines and labels are text: nothing the editor cannot edit.
    void onlyPlainElements()
    {
        const ExportFixture f(dogsBark);
        const ReadSvg svg = readSvg(exportBytes(f.top.get(), f.style, ExportOptions(), nullptr));
        QCOMPARE(svg.elements,
            QStringList({ "svg", "title", "desc", "defs", "g", "rect", "text", "line" }));
    }

    // Right to left mirrors the words: the first word of the clause is the
    // rightmost one, and the labels read as they are written.
    void mirroring()
    {
        for (const bool rtl : { false, true }) {
            const ExportFixture f(dogsBark, rtl);
            const ReadSvg svg
                = readSvg(exportBytes(f.top.get(), f.style, ExportOptions(), nullptr));
            QPointF the, bark;
            for (const SvgText& t : svg.texts) {
                if (t.text == QLatin1String("the"))
                    the = t.at;
                if (t.text == QLatin1String("bark"))
                    bark = t.at;
            }
            QCOMPARE(the.x() < bark.x(), !rtl);
        }
    }

    void background_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QStringList>("rects");
        QTest::newRow("white") << false << QStringList { "#ffffff" };
        QTest::newRow("transparent") << true << QStringList();
    }
    void background()
    {
        QFETCH(bool, transparent);
        QFETCH(QStringList, rects);
        const ExportFixture f(dogsBark);
        ExportOptions options;
        options.transparent = transparent;
        QCOMPARE(readSvg(exportBytes(f.top.get(), f.style, options, nullptr)).rectFills, rects);
    }

    void nothingToDraw()
    {
        const ExportFixture f { QString() };
        QString error;
        QVERIFY(exportBytes(f.top.get(), f.style, ExportOptions(), &error).isEmpty());
        QCOMPARE(error, QStringLiteral("the tree has nothing to draw"));
    }
};

QTEST_MAIN(TestSvgExport)
#include "tst_svgexport.moc"
