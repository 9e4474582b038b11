// Rule lines that read otherwise than they look: a wavy line under the
// piece at fault, its sentence in the hover tip and in the status bar; the
// colours and the reading stay those of the rules' errors alone.

#include "AppFixture.h"

#include "app/MyTextEdit.h"
#include "app/RuleLineTips.h"
#include "app/RuleNotices.h"

#include <QAbstractTextDocumentLayout>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

const QString rules = QStringLiteral("NP <- (Det) N\nVP <- V (NP)\n");

// Reads the colour from the block's layout formats, where a syntax highlighter puts it, and looks
// at the first range alone. "green" is the fallback: it stands for a line that is neither red nor
// grey, one without formats included. The line has to exist, since an invalid block has no layout.
QString lineColour(QTextEdit* pane, int line)
{
    const QTextBlock block = pane->document()->findBlockByNumber(line);
    const QVector<QTextLayout::FormatRange> formats = block.layout()->formats();
    const QColor colour
        = formats.isEmpty() ? QColor() : formats.first().format.foreground().color();
    return colour == QColor(Qt::red) ? "red" : colour == QColor(Qt::gray) ? "grey" : "green";
}

// The wavy lines are extra selections laid over the text, so the document itself holds no trace of
// them. The pane may have selections of other kinds; the underline style tells them apart.
QStringList underlined(QTextEdit* pane)
{
    QStringList out;
    for (const QTextEdit::ExtraSelection& s : pane->extraSelections()) {
        if (s.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            out << s.cursor.selectedText();
    }
    return out;
}

} // namespace

class TestRuleNotices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void warnedLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour"); // of the line, as without warnings
        QTest::addColumn<QStringList>("underlined");
        QTest::newRow("unclosed bracket, where the head is taken")
            << "ZP <- (Det N"
            << "Line 3: \u201c(Det\u201d opens a bracket that is not closed: it is read as "
               "\u201c(Det)\u201d, a daughter that may be left out. Close the bracket after the "
               "one daughter it holds: write \u201c(Det)\u201d. Already encountered PSR with head "
               "N in NP <- "
            << "red" << QStringList { "(Det" };
        // Without a space "<-Det" is one word, so the line lacks an arrow for the parser as well:
        // again a warning with the error after it.
        QTest::newRow("arrow run into a word")
            << "XP <-Det N"
            << "Line 3: The arrow in \u201c<-Det\u201d needs a space on each side: without them "
               "this line has no arrow, so it is in error and the lines below it are not read. "
               "Write \u201cXP <- Det N\u201d. Invalid PSR XP <-Det N missing arrow."
            << "red" << QStringList { "<-Det" };
        // The parser accepts this line, so the warning stands alone and the line keeps the colour
        // of a good rule. The same goes for the next row.
        QTest::newRow("required and repeated")
            << "AP <- Adv* A"
            << "Line 3: \u201cAdv*\u201d is a daughter that must be there and repeats, and with "
               "such a daughter this rule never applies. Write \u201c(Adv)*\u201d for any number "
               "of Adv, none included, or \u201cAdv (Adv)*\u201d for one or more."
            << "green" << QStringList { "Adv*" };
        QTest::newRow("head as a choice")
            << "AP <- (Adv) A|Adj"
            << "Line 3: The head \u201cA|Adj\u201d is looked up as one category named so, bars and "
               "all: this rule applies only to a constituent labelled \u201cA|Adj\u201d, which in "
               "practice means never. A rule has one head category: write one rule for each, as "
               "in \u201cAP <- (Adv) A\u201d."
            << "green" << QStringList { "A|Adj" };
    }
    void warnedLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, status);
        QFETCH(QString, colour);
        QFETCH(QStringList, underlined);
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The line after the one at fault shows whether reading went on: an error leaves it grey,
        // a warning alone leaves it green.
        w.textEdit_psrs->setPlainText(rules + line + "\nPP <- P NP");
        QCOMPARE(w.statusbar->currentMessage(), status);
        QCOMPARE(lineColour(w.textEdit_psrs, 2), colour);
        QCOMPARE(lineColour(w.textEdit_psrs, 3), colour == "red" ? "grey" : "green");
        // The fetched list hides the helper of the same name, hence the leading "::".
        QCOMPARE(::underlined(w.textEdit_psrs), underlined);

        // The tip over the line gives the warning first.
        const QRectF r = w.textEdit_psrs->document()->documentLayout()->blockBoundingRect(
            w.textEdit_psrs->document()->findBlockByNumber(2));
        // Eight pixels in from the left and half-way down the block, the point falls inside the
        // line rather than on its border.
        const QString tip
            = w.findChild<RuleLineTips*>()->helpAt(QPoint(int(r.left()) + 8, int(r.center().y())));
        QVERIFY2(
            tip.startsWith(w.findChild<RuleNotices*>()->warnings().front().text), qPrintable(tip));
    }

    // The status bar says what is wrong now: another error replaces the
    // warning, a warning goes once its line is mended, and typing elsewhere
    // does not bring a warning back.
    void statusFollowsTheRules()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        QTextEdit* pane = w.textEdit_psrs;
        pane->setPlainText(rules + "XP <-Det N");
        QVERIFY(w.statusbar->currentMessage().startsWith("Line 3: The arrow in"));
        // With the space put in, the line is a whole rule whose head, Det, no other line has:
        // neither warning nor error is left.
        pane->setPlainText(rules + "XP <- Det");
        QCOMPARE(w.statusbar->currentMessage(), QString());
        // An arrow with nothing after it is an error without a warning, so the message stands
        // alone and nothing is underlined.
        pane->setPlainText(rules + "XP <-");
        QCOMPARE(w.statusbar->currentMessage(), QString("Invalid PSR XP <- not complete."));
        QVERIFY(underlined(pane).isEmpty());
        pane->setPlainText(rules + "XP <- Det* X");
        QVERIFY(w.statusbar->currentMessage().startsWith("Line 3: \u201cDet*\u201d"));
        QCOMPARE(underlined(pane), QStringList { "Det*" });

        // The faulty rule is still in the pane at this point. Typing in the clause pane parses
        // again, and that must not put its warning over the newer message.
        w.statusBarMsg("Zoom 150 %");
        QTest::keyClicks(w.textEdit_sentence, "x");
        QCOMPARE(w.statusbar->currentMessage(), QString("Zoom 150 %"));

        // An edit of the rules does state the warning again, although the piece at fault is the
        // same as before.
        pane->setPlainText(rules + "XP <- Det* X Y");
        QVERIFY(w.statusbar->currentMessage().startsWith("Line 3: \u201cDet*\u201d"));
        pane->setPlainText(rules + "XP <- (Det)* X Y");
        QCOMPARE(w.statusbar->currentMessage(), QString());
        QVERIFY(underlined(pane).isEmpty());
        // The blank status bar is no proof by itself; the parser's list shows that the mended rule
        // left no error behind.
        QVERIFY(f.parser->PSRErrors.isEmpty());
    }
};

QTEST_MAIN(TestRuleNotices)
#include "tst_rulenotices.moc"
