// A clause drawn from its expected tree: an imported treebank has no rules,
// and its clauses would show only as a row of unparsed words.

#include "AppFixture.h"

#include "app/ExportDialog.h"
#include "app/MainWindowMarks.h"
#include "app/TreeDiagram.h"
#include "common/SystemClipboard.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QByteArray expectedTree("(S(NP(Det(the))(N(cat)))(VP(V(sleeps))))");
// The rules' parse of the same clause with no rules: its words alone.
const QString rulesPieces("(Det(the))(N(cat))(V(sleeps))");

QAction* drawSwitch(AppFixture& f)
{
    return f.window->findChild<QAction*>("actionDrawExpectedTree");
}

// The tree as bracketed text, every node in parentheses.
QString shape(const NODE* node)
{
    QString out;
    for (const auto& child : node->child)
        out += shape(child.get());
    return node->level > 0 ? "(" + node->str + out + ")" : out;
}

QString drawn(AppFixture& f)
{
    return shape(f.window->treeDiagram->topNode.get());
}

QString title(AppFixture& f)
{
    return f.window->groupBox_tree_diagram->title();
}

QStringList svgTexts(const QByteArray& svg)
{
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.name() == QLatin1String("text"))
            texts << reader.readElementText();
    }
    return texts;
}

// A language of one imported tree, shown: an empty rule file.
void importCats(AppFixture& f)
{
    f.writeFile("trees.mrg", "( (S (NP (Det the) (N cat)) (VP (V sleeps))) )\n");
    f.dialogs.fileAnswers << f.dir.filePath("trees.mrg");
    f.dialogs.texts << QString("Cats");
    f.window->findChild<QAction*>("actionImportTrees")->trigger();
    QCOMPARE(f.opt->LanguageName, QString("Cats"));
    QCOMPARE(f.readFile("CatsExpected.txt"), expectedTree + "\n");
}

} // namespace

class TestDrawnTree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void offeredThenDrawnThenBack()
    {
        AppFixture f;
        f.start();
        // The examples keep no expected parse: nothing to offer.
        QVERIFY(!drawSwitch(f)->isEnabled());
        QCOMPARE(title(f), QString("Tree Diagram"));

        importCats(f);
        QVERIFY(drawSwitch(f)->isEnabled());
        QCOMPARE(drawSwitch(f)->text(), QString("Draw the Expected Tree"));
        QVERIFY2(title(f).contains("in pieces"), qPrintable(title(f)));
        QCOMPARE(drawn(f), rulesPieces);
        const QString output = f.window->textEdit_parsed->toPlainText();
        f.resetCounts();

        drawSwitch(f)->trigger();
        QCOMPARE(drawn(f), QString(expectedTree));
        QCOMPARE(title(f), QString("Tree Diagram: the expected tree"));
        QCOMPARE(drawSwitch(f)->text(), QString("Draw the Rules' Parse"));
        QCOMPARE(
            f.window->statusbar->currentMessage(), QString("Clause 1 draws its expected tree."));
        // The output pane and the trace go on telling the rules' parse.
        QCOMPARE(f.window->textEdit_parsed->toPlainText(), output);
        QCOMPARE(f.capture.text(), QString());
        QCOMPARE(f.readFile("CatsDrawn.txt"), QByteArray("expected\n"));

        // A rebuild draws the choice again.
        f.window->DoBuild();
        QCOMPARE(drawn(f), QString(expectedTree));

        drawSwitch(f)->trigger();
        QCOMPARE(drawn(f), rulesPieces);
        QVERIFY(title(f).contains("in pieces"));
        QCOMPARE(drawSwitch(f)->text(), QString("Draw the Expected Tree"));
        QCOMPARE(f.readFile("CatsDrawn.txt"), QByteArray("\n"));
    }

    // After a restart the choice holds, and the marks, the glosses and the
    // copies take the expected tree; back to the rules' parse, they take
    // that again.
    void rememberedAndUsedByMarksGlossesAndCopies()
    {
        AppFixture f;
        f.start();
        importCats(f);
        drawSwitch(f)->trigger();
        f.writeFile("CatsMarks.txt", "roof NP 1-2\n");
        const QString translation = QString::fromUtf8("\xe2\x80\x98the cat sleeps\xe2\x80\x99");
        f.writeFile("CatsGlosses.txt", "the.DEF\tcat\tsleep\t" + translation.toUtf8() + "\n");
        f.start();
        QCOMPARE(f.opt->LanguageName, QString("Cats"));
        QCOMPARE(drawn(f), QString(expectedTree));
        QCOMPARE(title(f), QString("Tree Diagram: the expected tree"));
        QCOMPARE(f.window->marks()->notPlaced(), 0);
        QCOMPARE(f.window->treeDiagram->shownGlosses().translation, QString("the cat sleeps"));

        f.window->copyTreeDiagram();
        const QStringList copied
            = svgTexts(QGuiApplication::clipboard()->mimeData()->data("image/svg+xml"));
        QVERIFY2(copied.contains("NP") && copied.contains("sleep") && copied.contains(translation),
            qPrintable(copied.join('|')));
        f.window->copyTreeDiagramRTF();
        QVERIFY(systemclipboard::rtf().contains("NP"));
        QVERIFY(systemclipboard::rtf().contains("the cat sleeps"));
        f.window->findChild<QAction*>("actionCopyBracketedTree")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QString("(S (NP (Det the) (N cat)) (VP (V sleeps)))"));
        // Every clause into a folder: drawn as the pane draws it.
        QTemporaryDir out;
        ExportChoice every;
        every.all = true;
        every.folder = out.path();
        every.options.format = ExportFormat::Svg;
        f.dialogs.exportAnswer = every;
        f.window->exportTreeDiagram();
        QFile figure(out.filePath("Cats-1.svg"));
        QVERIFY(figure.open(QIODevice::ReadOnly));
        QVERIFY(svgTexts(figure.readAll()).contains("NP"));

        drawSwitch(f)->trigger();
        QCOMPARE(drawn(f), rulesPieces);
        QCOMPARE(f.window->marks()->notPlaced(), 1);
        f.window->copyTreeDiagramRTF();
        QVERIFY(!systemclipboard::rtf().contains("NP"));
        f.window->copyTreeDiagram();
        QVERIFY(!svgTexts(QGuiApplication::clipboard()->mimeData()->data("image/svg+xml"))
                     .contains("NP"));
        f.window->findChild<QAction*>("actionCopyBracketedTree")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("( (Det the) (N cat) (V sleeps) )"));
    }
};

QTEST_MAIN(TestDrawnTree)
#include "tst_drawntree.moc"
