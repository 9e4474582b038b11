#include "export/ExportAll.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(QVector<TreeChoice>)

namespace {

// Two clauses the rules join up, the first with an expected tree of another
// shape than its parse, the second with none.
LanguageExport language(const QVector<TreeChoice>& trees)
{
    LanguageExport l;
    l.language = "Cats";
    l.ruleLines = QStringList { "NP <- N", "VP <- V", "S <- NP VP" };
    l.clauses = QStringList { "(N(dogs)) (V(bark))", "(N(cats)) (V(purr))" };
    l.expected = QStringList { "(S(N(dogs))(V(bark)))", "" };
    l.trees = trees;
    return l;
}

// The tree of a written LaTeX figure, between its forest's lines.
QString treeIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(not written)";
    const QString tex = QString::fromUtf8(file.readAll());
    const QString begin = "\\begin{forest}\n";
    const int from = tex.indexOf(begin) + begin.size();
    return tex.mid(from, tex.indexOf("\\end{forest}") - from);
}

const QString dogsParse = "[S\n  [NP [N [dogs]]]\n  [VP [V [bark]]]\n]\n";
const QString dogsExpected = "[S\n  [N [dogs]]\n  [V [bark]]\n]\n";
const QString catsParse = "[S\n  [NP [N [cats]]]\n  [VP [V [purr]]]\n]\n";

} // namespace

class TestExportAll : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each clause is drawn from the tree chosen for it; one chosen to be
    // drawn from an expected parse it lacks is left out and named.
    void treeChosenPerClause_data()
    {
        QTest::addColumn<QVector<TreeChoice>>("trees");
        QTest::addColumn<QStringList>("figures"); // clause by clause; empty: no file
        QTest::addColumn<QVector<int>>("withoutExpected");
        const auto P = TreeChoice::Parse;
        const auto E = TreeChoice::Expected;
        QTest::newRow("nothing chosen: the parses")
            << QVector<TreeChoice>() << QStringList { dogsParse, catsParse } << QVector<int>();
        QTest::newRow("the parses") << QVector<TreeChoice> { P, P }
                                    << QStringList { dogsParse, catsParse } << QVector<int>();
        QTest::newRow("the expected trees")
            << QVector<TreeChoice> { E, E } << QStringList { dogsExpected, QString() }
            << QVector<int> { 2 };
        QTest::newRow("one of each") << QVector<TreeChoice> { E, P }
                                     << QStringList { dogsExpected, catsParse } << QVector<int>();
        QTest::newRow("the parse where the choice runs out")
            << QVector<TreeChoice> { E } << QStringList { dogsExpected, catsParse }
            << QVector<int>();
    }

    void treeChosenPerClause()
    {
        QFETCH(QVector<TreeChoice>, trees);
        QFETCH(QStringList, figures);
        QFETCH(QVector<int>, withoutExpected);
        QTemporaryDir dir;
        ExportOptions options;
        options.format = ExportFormat::Latex;
        const ExportAllReport report = exportAllClauses(language(trees), options, dir.path());
        QCOMPARE(report.problems, QStringList());
        QCOMPARE(report.withoutExpected, withoutExpected);
        QStringList written;
        for (int i = 0; i < figures.size(); ++i) {
            const QString path = dir.filePath(QString("Cats-%1.tex").arg(i + 1));
            QCOMPARE(treeIn(path), figures[i].isEmpty() ? QString("(not written)") : figures[i]);
            if (!figures[i].isEmpty())
                written << path;
        }
        QCOMPARE(report.files, written);
    }
};

QTEST_MAIN(TestExportAll)
#include "tst_exportall.moc"
