/*
 * Feeds malformed, very large and random rule lines and clauses to the parser and requires that
 * each rebuild still ends in a consistent state. The tests differ only in how they make their
 * input; checkResult then compares the returned result with the constituents the parser still
 * holds. It must therefore run before the same parser parses again, and with tracing on, because
 * it reads the end of the clause trace.
 */
#include "RebuildResult.h"

#include "grammar/ClauseNotation.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// Whatever came in, a rebuild ends with the list written out, once, at the
// end of its trace.
void checkResult(const Parser& parser, const ParseResult& result)
{
    // A failing QCOMPARE or QVERIFY in here returns from this helper only. The failure is
    // recorded, but the calling loop goes on to its next input.
    QCOMPARE(result.bracketedParse, Parser::buildOut(parser.constituent));
    // Even an empty clause has output, since it becomes one node with an empty label and word,
    // written (()).
    QVERIFY(!result.bracketedParse.isEmpty());
    QVERIFY(
        result.clauseTrace.endsWith("-------------------------\n" + result.bracketedParse + "\n"));
    // Constituents in the list are roots. One that still had a parent would have been built into a
    // phrase without being taken off the list.
    for (const auto& node : parser.constituent)
        QCOMPARE(node->parent, nullptr);
}

const QStringList oddPatterns { "()", "(", ")", "*", "|", "[+", "[@]", "(X*)", "X*", "X)", "N[a|b]",
    "N[+a][+b]", "((", "))", "**", "||", "(|)*", "[", "]", "@", "[+]", "(*)", "N[", "N[@", "(C)",
    "C*" };

QString longLine(int pieces)
{
    QStringList line { "LP", "<-" };
    // Every third piece is a plain L and the others are numbered optional daughters: four pieces
    // give "LP <- L (A1) (A2) L".
    for (int i = 0; i < pieces; ++i)
        line << (i % 3 ? QString("(A%1)").arg(i) : QString("L"));
    return line.join(' ');
}

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        trace::setSink([](const QString&) {});
    }

    void malformedRules_data()
    {
        QTest::addColumn<QStringList>("rules");
        // True asks for at least one rule message from the whole set of lines. False asks for
        // nothing, so a message there is not a failure.
        QTest::addColumn<bool>("reported");
        for (const QString& p : oddPatterns) {
            QTest::addRow("head next to %s", qPrintable(p))
                << QStringList { "XP <- X " + p, "YP <- " + p + " Y" } << false;
            // The pattern stands as the only daughter, then as mother and both daughters at once.
            // For "*" the second line reads "* <- * *".
            QTest::addRow("only %s", qPrintable(p))
                << QStringList { "Q <- " + p, p + " <- " + p + " " + p } << true;
        }
        QTest::newRow("arrows only") << QStringList { "<- <- <-", "-> -> ->" } << false;
        QTest::newRow("two arrows") << QStringList { "a <- b <- c" } << false;
        QTest::newRow("labels with brackets")
            << QStringList { "N[ <- N[ (", "))) <- ((( )))", "[X] <- (X[" } << false;
        QTest::newRow("mother is C") << QStringList { "C <- C", "S <- C", "X <- C*" } << true;
        QTest::newRow("arrow alone") << QStringList { "<-" } << true;
        QTest::newRow("comment marks")
            << QStringList { "#", "##", "# <- #", "NP <- N # (" } << false;
        QTest::newRow("long line") << QStringList { longLine(5000) } << false;
        // The null character is built from a QChar because a C string literal would end at it.
        QTest::newRow("control characters")
            << QStringList { "\r", "NP <- N\r", QString(QChar(0)) + " <- N" } << true;
    }
    void malformedRules()
    {
        QFETCH(QStringList, rules);
        QFETCH(bool, reported);
        // Many of these labels also occur in the rules, so that the odd patterns are really
        // compared: "L A1 L A2", for one, meets the start of the long line.
        const QStringList clauses { "X Y", "C X", "Q X* Y", "N N[a N[+a] N[@a]", "( ) * |",
            "L A1 L A2" };
        for (const QString& clause : clauses) {
            for (bool rtl : { false, true }) {
                Parser parser;
                const ParseResult result = rebuild(parser, rules, clause, QString(), rtl);
                checkResult(parser, result);
                // Messages are demanded of the left-to-right run only; the right-to-left run just
                // has to pass checkResult.
                if (reported && !rtl)
                    QVERIFY2(!result.ruleMessages.isEmpty(), qPrintable(rules.join(" / ")));
            }
        }
    }

    void malformedClauses_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::newRow("brackets in words") << "dog(\t)runs\tx))\nN)\t(V\t((";
        QTest::newRow("brackets only") << "(\t)\n(\t)";
        QTest::newRow("nested brackets") << "((a))\n((N))";
        QTest::newRow("blank runs") << "a  b\t  \nN\t  ";
        QTest::newRow("many tabs") << QString(300, '\t') + "\n" + QString(500, '\t');
        QTest::newRow("many lines") << QString("a\n").repeated(1000);
        // There are 400 filled words against 450 filled categories, so the later categories have
        // no word to go with.
        QTest::newRow("hundreds of words")
            << QString("w\t").repeated(400) + "\n" + QString("N\tC\tV\t").repeated(150);
        QTest::newRow("long word") << QString(20000, 'x') + "\n" + QString(20000, 'N');
        QTest::newRow("marks and tabs") << QString(QChar(0x200F)).repeated(50) + "\t\n\t";
    }
    void malformedClauses()
    {
        QFETCH(QString, pane);
        const QStringList rules { "NP <- (Det)* N (PP)*", "VP <- V (NP)* (C)", "NP <- NP C NP",
            "PP <- P NP", "S <- NP VP", "N) <- (N( (", "V( <- )" };
        Parser parser;
        checkResult(parser, rebuildPane(parser, rules, pane));
        // The bracketed form of the same pane converts back without harm.
        toTabbedText(fromTabbedText(pane), false, [](const QString&, const QString&) {});
    }

    void manyRulesManyWords()
    {
        QStringList rules;
        // Each rule names the next as a repeated optional daughter: "P0 <- (D0) H0 (P1)*", then
        // "P1 <- (D1) H1 (P2)*", and so on.
        for (int i = 0; i < 3000; ++i)
            rules << QString("P%1 <- (D%1) H%1 (P%2)*").arg(i).arg(i + 1);
        QStringList cats;
        QStringList words;
        for (int i = 0; i < 400; ++i) {
            // The numbers run from 0 to 49 and start again, so the 800 words use only the first 50
            // of the 3000 rules.
            cats << QString("D%1").arg(i % 50) << QString("H%1").arg(i % 50);
            words << "d"
                  << "h";
        }
        Parser parser;
        const ParseResult result
            = rebuildPane(parser, rules, words.join('\t') + "\n" + cats.join('\t'));
        QCOMPARE(parser.PSRWithHead.size(), size_t(3000));
        checkResult(parser, result);
        // Only the start is fixed: the first two words must form P0, whatever follows inside or
        // after it.
        QVERIFY(result.bracketedParse.startsWith("(P0(D0(d))(H0(h))"));
    }

    // Random rule lines and clauses from the pattern marks; a fixed seed keeps
    // any fault repeatable.
    void randomInput()
    {
        const QStringList tokens { "(", ")", "*", "|", "[", "]", "+", "@", "A", "B", "C", "P", "N",
            "S", "X" };
        // All rounds draw from this one generator, so adding or removing a single draw changes the
        // input of everything after it.
        QRandomGenerator random(20240517);
        auto word = [&](int maxLen) {
            QString w;
            const int len = random.bounded(maxLen) + 1;
            // Each token is one character, so a word has from 1 to maxLen characters and is never
            // empty.
            for (int i = 0; i < len; ++i)
                w += tokens[random.bounded(tokens.size())];
            return w;
        };
        for (int round = 0; round < 400; ++round) {
            QStringList rules;
            const int nRules = random.bounded(8);
            for (int r = 0; r < nRules; ++r) {
                // One value in ten is 0 and gives the wrong-way arrow. The braces fix the order of
                // the two draws, left to right.
                QStringList line { word(3), random.bounded(10) ? "<-" : "->" };
                // With 0 daughters the line ends at its arrow, which makes incomplete rules part
                // of the mix.
                const int daughters = random.bounded(5);
                for (int d = 0; d < daughters; ++d)
                    line << word(5);
                rules << line.join(' ');
            }
            QStringList cats;
            QStringList words;
            const int n = random.bounded(12);
            for (int i = 0; i < n; ++i) {
                cats << word(3);
                words << word(2);
            }
            Parser parser;
            const bool rtl = random.bounded(2) == 1;
            checkResult(
                parser, rebuildPane(parser, rules, words.join('\t') + "\n" + cats.join('\t'), rtl));
        }
    }
};

QTEST_APPLESS_MAIN(TestBadInput)
#include "tst_badinput.moc"
