/*
 * Checks how a phrase that is already built takes in a neighbouring constituent as one more
 * daughter, in a forward pass (the following neighbour) and a backward pass (the preceding one).
 * Some tests run whole rule lines and categories through rebuild; others put hand-made phrases
 * straight into parser.constituent and call parse on them, so that one pattern can be tried at a
 * time. Outcomes are read from the bracketed output, from the lastHandled and firstHandled bounds
 * and node levels, and from the trace text gathered by a trace::Capture, which has to exist before
 * the parse it records.
 */
#include "RebuildResult.h"

#include "grammar/Parser.h"
#include "grammar/Trace.h"

#include <QtTest>

namespace {

// Gives a level 1 node with no parent and the word as its only child at level 0, the same shape
// the parser makes from a clause item.
std::unique_ptr<NODE> preTerminal(const QString& label, const QString& word)
{
    auto node = std::make_unique<NODE>(1, nullptr, label);
    NODE::addTo(node.get(), 0, word);
    return node;
}

// A phrase as the head-driven pass leaves it, with its rule's bounds set by hand.
std::unique_ptr<NODE> phrase(
    const QString& ruleLine, int lastHandled, int firstHandled, NodeList children)
{
    auto rule = std::make_shared<PSR>();
    // The label of the new node is taken from the rule after setPSR has read the line, so "XP <- X
    // N" gives a node labelled XP.
    rule->setPSR(ruleLine, false);
    auto node = std::make_unique<NODE>(1, nullptr, rule->PSRType);
    node->psr = rule;
    // The bounds are positions in the rule's daughter list, counted from 0. For "XP <- N X" with
    // only X present both are 1, which leaves position 0 open on the left.
    node->lastHandled = lastHandled;
    node->firstHandled = firstHandled;
    for (auto& child : children) {
        child->parent = node.get();
        // The level has to be worked out before the move below empties child. It ends one above
        // the highest daughter: daughters of level 1 and 2 give a phrase of level 3.
        node->level = std::max(node->level, child->level + 1);
        node->child.push_back(std::move(child));
    }
    return node;
}

// NodeList holds unique_ptrs, which an initializer list cannot hand over because its elements are
// const. The nodes therefore come in by value and are moved one by one; null arguments are left
// out.
NodeList list(
    std::unique_ptr<NODE> a, std::unique_ptr<NODE> b = nullptr, std::unique_ptr<NODE> c = nullptr)
{
    NodeList nodes;
    for (auto* n : { &a, &b, &c }) {
        if (*n)
            nodes.push_back(std::move(*n));
    }
    return nodes;
}

// Cuts a trace into the repetitions of the combining loop. Each one is closed by the separator, so
// the piece after the last separator is not a repetition and is dropped.
QStringList repetitions(const QString& trace)
{
    QStringList parts = trace.split("\n-------------------------\nFinished combining phrases\n");
    parts.removeLast();
    return parts;
}

const QString forwardHeading
    = "\n-------------------------\nTrying to combine following phrases into previous\n";
const QString backwardHeading
    = "\n-------------------------\nTrying to combine previous phrases into following\n";

} // namespace

class TestAttach : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Trace text is wanted only where a trace::Capture collects it, so the sink throws away
        // whatever reaches it.
        trace::setSink([](const QString&) {});
    }

    void examples_data()
    {
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QString>("categories");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("parsed");
        QTest::addColumn<int>("attachments");
        // V alone already makes a VP because its NP is optional, and S is built over that. The
        // second NP is then left over and is attached to the VP inside S, not to S itself: one
        // attachment.
        QTest::newRow("optional object, forward")
            << QStringList { "NP <- (Det) N", "VP <- V (NP)", "S <- NP VP" } << "Det N V Det N"
            << "the dog saw a cat"
            << "(S(NP(Det(the))(N(dog)))(VP(V(saw))(NP(Det(a))(N(cat)))))" << 1;
        // The PP joins the NP over "man" in the forward pass, then that NP joins the VP in the
        // backward pass, which makes two attachments.
        QTest::newRow("forward then backward")
            << QStringList { "NP <- N (PP)", "PP <- P NP", "VP <- (NP) V" } << "N P N V"
            << "man with hat sleeps"
            << "(VP(NP(N(man))(PP(P(with))(NP(N(hat)))))(V(sleeps)))" << 2;
        // The plus in PP[+loc] marks the attached PP as PP[loc] and also passes the feature up, so
        // the receiving NP becomes NP[loc].
        QTest::newRow("added feature on attachment")
            << QStringList { "NP <- N (PP[+loc])", "PP <- P NP" } << "N P N"
            << "n p n"
            << "(NP[loc](N(n))(PP[loc](P(p))(NP(N(n)))))" << 1;
        QTest::newRow("repeated daughter stays open")
            << QStringList { "NP <- N (PP)*", "PP <- P" } << "N P P"
            << "n p q"
            << "(NP(N(n))(PP(P(p)))(PP(P(q))))" << 2;
        // No rule builds an NP here, and the open place lies after V, so the leading N stays on
        // its own and nothing is attached.
        QTest::newRow("pre-terminal never receives") << QStringList { "VP <- V (NP)" } << "N V"
                                                     << "n v"
                                                     << "(N(n))(VP(V(v)))" << 0;
    }
    void examples()
    {
        QFETCH(QStringList, rules);
        QFETCH(QString, categories);
        QFETCH(QString, words);
        QFETCH(QString, parsed);
        QFETCH(int, attachments);
        Parser parser;
        trace::Capture capture;
        const ParseResult result = rebuild(parser, rules, categories, words);
        QCOMPARE(result.bracketedParse, parsed);
        const QStringList reps = repetitions(capture.text());
        int attached = 0;
        for (const QString& rep : reps) {
            // The counted words occur in the messages of both passes, so the limit of one holds
            // for the two passes of a repetition together.
            const int here = int(rep.count(" can be added to "));
            QVERIFY2(here <= 1, "at most one attachment per repetition");
            attached += here;
            // A repetition that built a phrase leaves both passes at their heading.
            if (rep.contains("***** Found phrase"))
                QVERIFY(rep.endsWith(forwardHeading + backwardHeading));
        }
        QCOMPARE(attached, attachments);
    }

    void forwardTraceAndBounds()
    {
        Parser parser;
        trace::Capture capture;
        rebuild(parser, { "NP <- (Det) N", "VP <- V (NP)", "S <- NP VP" }, "Det N V Det N");
        // The search goes down the last daughters, S to VP to V, and the neighbour is then offered
        // on the way back up: first to V, then to VP, which takes it. The numbers 0 and 1 after
        // "of", "phrase" and "to" are positions in the constituent list. An optional pattern is
        // logged twice, with its parentheses and then without.
        QVERIFY2(
            capture.text().contains("Try to find last pre-terminal node of 0 S level 3\n"
                                    "Finding last pre-terminal node S level 3 2 children\n"
                                    "Finding last pre-terminal node VP level 2 1 children\n"
                                    "Stopped searching for last pre-terminal node at V  level 1\n"
                                    "Try to add next phrase 1 NP to 0 V level 1\n"
                                    "Try to add next phrase 1 NP to 0 VP level 2\n"
                                    "Comparing (NP) with NP optional\n"
                                    "Comparing NP with NP optional\n"
                                    "***** The following POS NP can be added to VP - combining...\n"
                                    "Adding child NP to VP\n"
                                    "(S(NP(Det(det))(N(n)))(VP(V(v))(NP(Det(det))(N(n)))))\n"),
            qPrintable(capture.text()));
        const NODE& vp = *parser.constituent.at(0)->child.at(1);
        // V stands at position 0 and the new NP at position 1 of "V (NP)", so the bound has moved
        // on to 1.
        QCOMPARE(vp.lastHandled, 1);
        QCOMPARE(vp.level, 2); // the receiving phrase keeps its level
        // The attached NP has the same level as the VP above it. Code that walks the tree must not
        // expect a daughter to be lower than its mother by level.
        QCOMPARE(vp.child.at(1)->level, 2);
        QCOMPARE(vp.child.at(1)->parent, &vp);
    }

    void backwardTraceAndBounds()
    {
        Parser parser;
        trace::Capture capture;
        rebuild(parser, { "NP <- N (PP)", "PP <- P NP", "VP <- (NP) V" }, "N P N V");
        // The mirror of the forward search: it goes down the first daughters of the right-hand
        // phrase and offers the preceding one on the way up.
        QVERIFY2(
            capture.text().contains("Try to find first pre-terminal node of 1 VP level 2\n"
                                    "Finding first pre-terminal node VP level 2\n"
                                    "Child node V level 1\n"
                                    "Try to add prev phrase 0 NP to 1 V level 1\n"
                                    "Try to add prev phrase 0 NP to 1 VP level 2\n"
                                    "Comparing (NP) with NP optional\n"
                                    "Comparing NP with NP optional\n"
                                    "***** The preceding POS NP can be added to VP - combining...\n"
                                    "Adding child NP to VP\n"),
            qPrintable(capture.text()));
        const NODE& vp = *parser.constituent.at(0);
        QCOMPARE(vp.firstHandled, 0);
        QCOMPARE(vp.level, 2);
        // The second N gives an NP of level 2 and the PP over it level 3. The first NP was already
        // level 2 when it received that PP, and it stays so.
        const NODE& np = *vp.child.at(0);
        QCOMPARE(np.level, 2);
        QCOMPARE(np.child.at(1)->str, QString("PP"));
        QCOMPARE(np.child.at(1)->level, 3); // higher than the phrase that received it
    }

    void oneConstituent()
    {
        Parser parser;
        trace::Capture capture;
        rebuild(parser, { "VP <- V (NP)" }, "V");
        // The headings of the passes read "Trying to", which does not contain "Try to". The check
        // therefore allows the headings and rules out only an attempt on a neighbour.
        QVERIFY(!capture.text().contains("Try to"));
    }

    // The passes on hand-made phrases: XP with an open daughter next to a neighbour.
    void outcomes_data()
    {
        // In the forward case the pattern follows X, so lastHandled is 1 once the place is filled
        // and 0 if it is still open. In the backward case the pattern precedes X, so firstHandled
        // is 0 when filled and 1 when open.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("forward");
        QTest::addColumn<int>("lastHandled");
        QTest::addColumn<QString>("backward");
        QTest::addColumn<int>("firstHandled");
        QTest::newRow("N") << "N"
                           << "N"
                           << "(XP(X(x))(N(n)))" << 1 << "(XP(N(n))(X(x)))" << 0;
        // A neighbour without features is accepted and relabelled from the pattern, while XP gains
        // nothing because there is no plus.
        QTest::newRow("N[pl]") << "N[pl]"
                               << "N"
                               << "(XP(X(x))(N[pl](n)))" << 1 << "(XP(N[pl](n))(X(x)))" << 0;
        QTest::newRow("N[+pl]") << "N[+pl]"
                                << "N"
                                << "(XP[pl](X(x))(N[pl](n)))" << 1 << "(XP[pl](N[pl](n))(X(x)))"
                                << 0;
        // The neighbour already has the feature, and its label is still replaced by the pattern's
        // text, @ included.
        QTest::newRow("N[@pl]") << "N[@pl]"
                                << "N[pl]"
                                << "(XP(X(x))(N[@pl](n)))" << 1 << "(XP(N[@pl](n))(X(x)))" << 0;
        QTest::newRow("@N") << "@N"
                            << "N"
                            << "(XP(X(x))(@N(n)))" << 1 << "(XP(@N(n))(X(x)))" << 0;
        // The passes write this label differently: the forward one drops the plus and gives AB,
        // the backward one keeps A+B.
        QTest::newRow("plus outside features")
            << "A+B"
            << "A+B"
            << "(XP(X(x))(AB(n)))" << 1 << "(XP(A+B(n))(X(x)))" << 0;
        QTest::newRow("two feature groups")
            << "N[+a][+b]"
            << "N"
            << "(XP[a][b](X(x))(N[a][b](n)))" << 1 << "(XP[a][b](N[a][b](n))(X(x)))" << 0;
        // Without parentheses only A is compared, so B is refused and the bounds stay put. The
        // next row shows that (A|B) tries B too.
        QTest::newRow("required: first alternative only")
            << "A|B"
            << "B"
            << "(XP(X(x)))(B(n))" << 0 << "(B(n))(XP(X(x)))" << 1;
        QTest::newRow("optional: every alternative")
            << "(A|B)"
            << "B"
            << "(XP(X(x))(B(n)))" << 1 << "(XP(B(n))(X(x)))" << 0;
        // Features are matched one way only: the pattern N refuses N[pl], although the pattern
        // N[pl] accepts a plain N.
        QTest::newRow("features refused")
            << "N"
            << "N[pl]"
            << "(XP(X(x)))(N[pl](n))" << 0 << "(N[pl](n))(XP(X(x)))" << 1;
        // The daughter is attached but the bound does not move, which is what lets the same place
        // take another one later.
        QTest::newRow("repeated stays open") << "(N)*"
                                             << "N"
                                             << "(XP(X(x))(N(n)))" << 0 << "(XP(N(n))(X(x)))" << 1;
        QTest::newRow("required repeated") << "N*"
                                           << "N"
                                           << "(XP(X(x))(N(n)))" << 0 << "(XP(N(n))(X(x)))" << 1;
    }
    void outcomes()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, label);
        QFETCH(QString, forward);
        QFETCH(int, lastHandled);
        QFETCH(QString, backward);
        QFETCH(int, firstHandled);
        ParseResult result;
        {
            Parser parser;
            // This parser has been given no rule lines. The phrase carries its own rule in psr,
            // and that is all the passes need to judge the neighbour.
            parser.constituent
                = list(phrase("XP <- X " + pattern, 0, 0, list(preTerminal("X", "x"))),
                    preTerminal(label, "n"));
            parser.parse(0, 0, result);
            QCOMPARE(Parser::buildOut(parser.constituent), forward);
            QCOMPARE(parser.constituent.front()->lastHandled, lastHandled);
        }
        {
            Parser parser;
            parser.constituent = list(preTerminal(label, "n"),
                phrase("XP <- " + pattern + " X", 1, 1, list(preTerminal("X", "x"))));
            parser.parse(0, 0, result);
            QCOMPARE(Parser::buildOut(parser.constituent), backward);
            // XP is the last constituent whether or not it took its neighbour, so back() finds it
            // in both cases, as front() does in the forward case.
            QCOMPARE(parser.constituent.back()->firstHandled, firstHandled);
        }
        QVERIFY(result.boxes.isEmpty());
        QVERIFY(result.clauseMessages.isEmpty());
    }

    void skippedAlternativesAreTraced()
    {
        ParseResult result;
        Parser parser;
        trace::Capture capture;
        parser.constituent = list(
            phrase("XP <- X (A|B)", 0, 0, list(preTerminal("X", "x"))), preTerminal("B", "b"));
        parser.parse(0, 0, result);
        QVERIFY2(
            capture.text().contains("Comparing (A|B) with B optional\n"
                                    "Comparing A with B optional\n"
                                    "Skipping optional constituent\n"
                                    "Comparing B with B optional\n"
                                    "***** The following POS B can be added to XP - combining...\n"
                                    "Adding child B to XP\n"),
            qPrintable(capture.text()));
    }

    void refusedPhrasePassesNeighbourUp()
    {
        ParseResult result;
        Parser parser;
        // The place open in XP is a required Q, which B does not fit, so B is offered next to YP,
        // whose optional B at position 2 takes it. YP is level 3 from the start: y's Y is level 1
        // and XP level 2.
        auto inner = phrase("XP <- X Q", 0, 0, list(preTerminal("X", "x")));
        auto outer = phrase("YP <- Y XP (B)", 1, 0, list(preTerminal("Y", "y"), std::move(inner)));
        parser.constituent = list(std::move(outer), preTerminal("B", "b"));
        parser.parse(0, 0, result);
        QCOMPARE(Parser::buildOut(parser.constituent), QString("(YP(Y(y))(XP(X(x)))(B(b)))"));
        QCOMPARE(parser.constituent.front()->level, 3);
        QCOMPARE(parser.constituent.front()->lastHandled, 2);
    }

    void featuresAppendToFeaturedPhrase()
    {
        ParseResult result;
        Parser parser;
        auto np = phrase("NP <- N (N[+pl])", 0, 0, list(preTerminal("N", "n")));
        // The label gets a feature that the rule does not know of. The added one follows as a
        // group of its own, NP[def][pl], and is not merged into the first brackets.
        np->str = "NP[def]";
        parser.constituent = list(std::move(np), preTerminal("N", "m"));
        parser.parse(0, 0, result);
        QCOMPARE(Parser::buildOut(parser.constituent), QString("(NP[def][pl](N(n))(N[pl](m)))"));
    }
};

// A class with Q_OBJECT defined in a .cpp needs its moc output included in that same file, or its
// meta-object would be undefined when linking.
QTEST_APPLESS_MAIN(TestAttach)
#include "tst_attach.moc"
