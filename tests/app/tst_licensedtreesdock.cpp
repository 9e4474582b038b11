// Parse > Trees the Rules Allow: the trees listed for the shown clause, one
// drawn in the tree pane on demand and made its expected parse, with the
// window's own parse, panes and files left as they are.

#include "AppFixture.h"

#include "app/TreeDiagram.h"

#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace {

QString shape(const NODE* node)
{
    QString out;
    for (const auto& child : node->child)
        out += shape(child.get());
    return node->level > 0 ? "(" + node->str + out + ")" : out;
}

} // namespace

class TestLicensedTreesDock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsDrawsAndMarks()
    {
        AppFixture f;
        f.start();
        // "the big old dog chased a cat into the garden": the PP on the NP
        // or on the VP.
        f.window->clickedNextClause();
        auto* action = f.window->findChild<QAction*>("actionLicensedTrees");
        QVERIFY(action);
        action->trigger();
        auto* dock = f.window->findChild<QDockWidget*>("dockLicensedTrees");
        auto* summary = f.window->findChild<QLabel*>("licensedTreesSummary");
        auto* list = f.window->findChild<QListWidget*>("licensedTreesList");
        auto* mark = f.window->findChild<QPushButton*>("licensedTreesMarkExpected");
        QVERIFY(!dock->isHidden());
        QCOMPARE(summary->text(), QString("2 trees the rules allow. The rules' parse is tree 1."));
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(0)->text().startsWith(QString::fromUtf8("\u25b8 1. [S ")));

        const QString own = shape(f.window->treeDiagram->topNode.get());
        const QString output = f.window->textEdit_parsed->toPlainText();
        f.resetCounts();
        list->setCurrentRow(1);
        const QString other = shape(f.window->treeDiagram->topNode.get());
        QVERIFY(other != own);
        QVERIFY2(other.contains("(VP(V(chased))(NP(Det(a))(N(cat)))(PP"), qPrintable(other));
        QCOMPARE(f.window->groupBox_tree_diagram->title(),
            QString("Tree Diagram: tree 2 of those the rules allow"));
        QCOMPARE(f.window->textEdit_parsed->toPlainText(), output);
        QCOMPARE(f.rebuilds(), 0);
        QCOMPARE(f.store.writes, (QMap<QString, int>()));

        mark->click();
        const QList<QByteArray> expected = f.readFile("EnglishExpected.txt").split('\n');
        QVERIFY2(expected.value(1).startsWith("(S(NP(Det(the))"), expected.value(1).constData());
        QVERIFY(expected.value(1).contains("(N(cat)))(PP(P(into))"));
        QCOMPARE(f.writesOf("EnglishPSRs.txt"), 0);
        QCOMPARE(f.writesOf("EnglishClauses.txt"), 0);

        // Closed: the clause's own tree is drawn again.
        action->trigger();
        QVERIFY(dock->isHidden());
        QCOMPARE(shape(f.window->treeDiagram->topNode.get()), own);
    }

    // An expected parse the rules do not allow: the dock says what change
    // of which rule line would.
    void explainsTheExpectedParse()
    {
        AppFixture f;
        f.writeFile("EnglishPSRs.txt", "S <- NP VP\nNP <- N\nVP <- V\n");
        f.writeFile("EnglishClauses.txt", "(N(dogs)) (V(chase)) (N(cats))\n");
        f.writeFile("EnglishExpected.txt", "(S(NP(N(dogs)))(VP(V(chase))(NP(N(cats)))))\n");
        f.start();
        f.window->findChild<QAction*>("actionLicensedTrees")->trigger();
        QCOMPARE(f.window->findChild<QLabel*>("licensedTreesSummary")->text(),
            QString("No tree the rules allow under S. The rules' parse is not one tree."));
        QCOMPARE(f.window->findChild<QLabel*>("licensedTreesExplanation")->text(),
            QString::fromUtf8("No rule allows VP over V NP: line 3, \u201cVP <- V\u201d: make it "
                              "\u201cVP <- V (NP)\u201d to allow V NP."));
    }
};

QTEST_MAIN(TestLicensedTreesDock)
#include "tst_licensedtreesdock.moc"
