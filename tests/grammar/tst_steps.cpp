/*
 * Checks the record kept of a parse and the explanations drawn from it. A StepRecorder is built on
 * a Parser and set as its observer before the rebuild, and then holds one step for each
 * combination, with the rule line, the pass and the constituents joined. workedExamples compares
 * these steps with the finished tree, and two further tests make sure that a later parse replaces
 * the record and that watching leaves trace and output alone. whyNot reads the finished record
 * together with the same Parser, so neither may be used for another parse in between.
 */
#include "RebuildResult.h"

#include "grammar/Parser.h"
#include "grammar/StepRecorder.h"
#include "grammar/Trace.h"
#include "grammar/WhyNot.h"

#include <QtTest>

namespace {

QString passName(ParseObserver::Pass pass)
{
    switch (pass) {
    case ParseObserver::Pass::HeadDriven:
        return "head";
    case ParseObserver::Pass::Forward:
        return "forward";
    case ParseObserver::Pass::Backward:
        return "backward";
    }
    // Reached only by a value outside the enum, since each pass has its case above.
    return QString();
}

// "repetition pass line result: joined constituents", one per step, in order.
QStringList stepLines(const StepRecorder& record)
{
    QStringList lines;
    for (const ParseStep& s : record.steps) {
        // Repetitions count from 1 and rule lines from 0. Result and joined text go into one arg
        // call, which fills both places at once, so a percent sign and digit within a label would
        // not be taken for a place still to be filled.
        lines << QString("%1 %2 %3 %4: %5")
                     .arg(s.repetition)
                     .arg(passName(s.pass))
                     .arg(s.ruleLine)
                     .arg(s.result, s.joined.join(' '));
    }
    return lines;
}

// Reduces each reason to its sentence, which is all the rows compare; the order is kept.
QStringList sentences(const QList<WhyNot>& reasons)
{
    QStringList out;
    for (const WhyNot& w : reasons)
        out << w.sentence;
    return out;
}

} // namespace

class TestSteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        trace::setSink([](const QString&) {});
    }

    void workedExamples_data()
    {
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QString>("categories");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("parsed");

        // When the S is built, its VP holds only the verb, because "a" and not an NP follows it.
        // Once "a cat" has become an NP, the forward pass of the second repetition puts it into
        // that VP, although the VP already lies inside S. The step therefore names VP, while the
        // finished tree begins with S.
        QTest::newRow("head-driven pass, then a forward attachment")
            << QStringList { "NP <- (Det) N", "VP <- V (NP)", "S <- NP VP" } << "Det N V Det N"
            << "the dog saw a cat"
            << QStringList {
                   "1 head 0 NP: (Det(the)) (N(dog))",
                   "1 head 1 VP: (V(saw))",
                   "1 head 2 S: (NP(Det(the))(N(dog))) (VP(V(saw)))",
                   "1 head 0 NP: (Det(a)) (N(cat))",
                   "2 forward 1 VP: (VP(V(saw))) (NP(Det(a))(N(cat)))",
               }
            << "(S(NP(Det(the))(N(dog)))(VP(V(saw))(NP(Det(a))(N(cat)))))";
        // The PP has to wait until "hat" has become an NP. By the time V is tried, the NP has gone
        // into the PP, so the VP is built without its optional daughter. The second repetition
        // gives the PP to "man", and only in the third does the backward pass find an NP next to
        // the VP.
        QTest::newRow("forward, then backward attachment")
            << QStringList { "NP <- N (PP)", "PP <- P NP", "VP <- (NP) V" } << "N P N V"
            << "man with hat sleeps"
            << QStringList {
                   "1 head 0 NP: (N(man))",
                   "1 head 0 NP: (N(hat))",
                   "1 head 1 PP: (P(with)) (NP(N(hat)))",
                   "1 head 2 VP: (V(sleeps))",
                   "2 forward 0 NP: (NP(N(man))) (PP(P(with))(NP(N(hat))))",
                   "3 backward 2 VP: (NP(N(man))(PP(P(with))(NP(N(hat))))) (VP(V(sleeps)))",
               }
            << "(VP(NP(N(man))(PP(P(with))(NP(N(hat)))))(V(sleeps)))";
        // The plus sign adds the feature instead of asking for it: the PP had none before, and
        // afterwards both it and the NP that took it carry loc. The step already shows the new
        // label.
        QTest::newRow("an added feature labels the receiving phrase")
            << QStringList { "NP <- N (PP[+loc])", "PP <- P NP" } << "N P N"
            << "house in town"
            << QStringList {
                   "1 head 0 NP: (N(house))",
                   "1 head 0 NP: (N(town))",
                   "1 head 1 PP: (P(in)) (NP(N(town)))",
                   "2 forward 0 NP[loc]: (NP(N(house))) (PP(P(in))(NP(N(town))))",
               }
            << "(NP[loc](N(house))(PP[loc](P(in))(NP(N(town)))))";
        // The star keeps the daughter open after the first PP is taken. Each repetition attaches
        // one, so two PPs need repetitions 2 and 3.
        QTest::newRow("a repeated daughter stays open, one attachment a repetition")
            << QStringList { "NP <- N (PP)*", "PP <- P" } << "N P P"
            << "n p p"
            << QStringList {
                   "1 head 0 NP: (N(n))",
                   "1 head 1 PP: (P(p))",
                   "1 head 1 PP: (P(p))",
                   "2 forward 0 NP: (NP(N(n))) (PP(P(p)))",
                   "3 forward 0 NP: (NP(N(n))(PP(P(p)))) (PP(P(p)))",
               }
            << "(NP(N(n))(PP(P(p)))(PP(P(p))))";
        // The conjunction step comes last because both its neighbours must be NPs first. Both
        // rules have NP as mother, but only the second is filed under a head, so they do not
        // clash.
        QTest::newRow("conjunction rule found by its left neighbour")
            << QStringList { "NP <- NP C NP", "NP <- N" } << "N C N"
            << "n c n"
            << QStringList {
                   "1 head 1 NP: (N(n))",
                   "1 head 1 NP: (N(n))",
                   "1 head 0 NP: (NP(N(n))) (C(c)) (NP(N(n)))",
               }
            << "(NP(NP(N(n)))(C(c))(NP(N(n))))";
        // Without rules the constituents stay side by side, and the result is simply their list.
        QTest::newRow("no rule applies: no steps")
            << QStringList() << "N V"
            << "dog runs" << QStringList() << "(N(dog))(V(runs))";
    }
    void workedExamples()
    {
        QFETCH(QStringList, rules);
        QFETCH(QString, categories);
        QFETCH(QString, words);
        QFETCH(QStringList, steps);
        QFETCH(QString, parsed);

        Parser parser;
        StepRecorder record(parser);
        // The Parser holds only a pointer, so the recorder has to live as long as parses are made
        // with it.
        parser.observer = &record;
        const ParseResult result = rebuild(parser, rules, categories, words);
        QCOMPARE(result.bracketedParse, parsed);
        QCOMPARE(stepLines(record), steps);
        // Every step is numbered in order, and the last one leaves the final parse.
        for (size_t k = 0; k < record.steps.size(); ++k)
            QCOMPARE(record.steps[k].number, int(k) + 1);
        // The row without rules has no last step to compare.
        if (!record.steps.empty())
            QCOMPARE(record.steps.back().after, parsed);
        // The starting state is kept even when no step follows it.
        QCOMPARE(record.start.isEmpty(), false);
    }

    // A parse made while the last one's result is shown (the re-colouring's
    // rebuild of other panes) is recorded over it: the steps are those of
    // the parse the window shows last.
    void laterParseRecordsOver()
    {
        Parser parser;
        StepRecorder record(parser);
        parser.observer = &record;
        // This parse leaves two steps, one for each N. Had the next parse added to them instead of
        // starting over, the comparison below would see three.
        rebuild(parser, { "NP <- N" }, "N N", "a b");
        rebuild(parser, { "NP <- N" }, "N", "a");
        QCOMPARE(stepLines(record), QStringList { "1 head 0 NP: (N(a))" });
    }

    // Watching changes nothing: the same trace and output with and without.
    void observerChangesNothing_data()
    {
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QString>("categories");
        QTest::newRow("worked") << QStringList { "NP <- (Det) N", "VP <- V (NP)", "S <- NP VP" }
                                << "Det N V Det N";
        QTest::newRow("features") << QStringList { "NP <- (Det[+def]) N (PP[+loc])*", "PP <- P NP" }
                                  << "Det N P N P N";
        // Each rule builds what the other takes as its head, so the phrase would grow without end
        // and the parse stops at its limit on levels. The recorder must not change where that
        // happens.
        QTest::newRow("level limit") << QStringList { "B <- A", "A <- B" } << "A";
        QTest::newRow("conjunction first")
            << QStringList { "NP <- NP C NP", "NP <- N" } << "C N C N";
    }
    void observerChangesNothing()
    {
        QFETCH(QStringList, rules);
        QFETCH(QString, categories);
        // Index 0 holds the run without an observer, index 1 the run with one.
        QString traces[2];
        QString outputs[2];
        for (int watched = 0; watched < 2; ++watched) {
            Parser parser;
            // The recorder is built in both rounds, so attaching it is the only difference between
            // them.
            StepRecorder record(parser);
            if (watched)
                parser.observer = &record;
            // A capture of its own for each round keeps the first trace out of the second.
            trace::Capture capture;
            outputs[watched] = rebuild(parser, rules, categories).bracketedParse;
            traces[watched] = capture.text();
        }
        QCOMPARE(outputs[1], outputs[0]);
        QCOMPARE(traces[1], traces[0]);
    }

    void whyNot_data()
    {
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QString>("categories");
        QTest::addColumn<bool>("rtl");
        // Unlike the recorded steps, the sentences count rule lines and constituents from 1.
        QTest::addColumn<QStringList>("reasons");

        // NP is required, so the rule fails at V. The sentence names what was needed and what
        // stood there instead.
        QTest::newRow("required daughter after the head missing")
            << QStringList { "VP <- V NP" } << "V X" << false
            << QStringList { "Line 1, \u201cVP <- V NP\u201d, did not combine at V (constituent "
                             "1): after V it needs NP, but finds X there." };
        // The VP is built first, and only then is the S rule tried at it. It begins the clause, so
        // there is no neighbour to name.
        QTest::newRow("required daughter before the head, clause starts")
            << QStringList { "S <- NP VP", "VP <- V" } << "V N" << false
            << QStringList { "Line 1, \u201cS <- NP VP\u201d, did not combine at VP (constituent "
                             "1): before VP it needs NP, but nothing stands before it." };
        // An NP does stand next to P, but before it. Only the side on which the rule wants its
        // daughter is looked at, so the sentence speaks of X.
        QTest::newRow("order: the daughter stands on the other side")
            << QStringList { "PP <- P NP", "NP <- N" } << "N P X" << false
            << QStringList { "Line 1, \u201cPP <- P NP\u201d, did not combine at P (constituent "
                             "2): after P it needs NP, but finds X there." };
        QTest::newRow("features differ")
            << QStringList { "NP <- Det[pl] N" } << "Det[sg] N" << false
            << QStringList { "Line 1, \u201cNP <- Det[pl] N\u201d, did not combine at N "
                             "(constituent 2): before N it needs Det[pl], but finds Det[sg] "
                             "there (the category fits, but Det[pl] asks for other features "
                             "than Det[sg] has)." };
        // The category fits here as well, but a daughter with a plus sign takes only a bare label.
        // This is a different reason from the row above, where the features are compared and
        // differ.
        QTest::newRow("a feature-adding daughter takes no features")
            << QStringList { "NP <- Det[+def] N" } << "Det[x] N" << false
            << QStringList { "Line 1, \u201cNP <- Det[+def] N\u201d, did not combine at N "
                             "(constituent 2): before N it needs Det[+def], but finds Det[x] "
                             "there (Det[+def] adds a feature and so takes only a label without "
                             "features, and Det[x] has some)." };
        // "Was not tried" is different from "did not combine": the table has a key N but none for
        // N[pl], so no rule was found for this constituent at all.
        QTest::newRow("the head carries features")
            << QStringList { "NP <- N", "VP <- V" } << "N[pl] X" << false
            << QStringList { "Line 1, \u201cNP <- N\u201d, was not tried at N[pl] (constituent "
                             "1): rules are looked up by the whole label, and N[pl] is not N." };
        // One cause gives two reasons. No conjunction rule can be chosen without a constituent
        // before C, and since the pass ends there, the V behind it is not reached either. The
        // reasons come in the order of the rule lines.
        QTest::newRow("a conjunction at the start stops the pass")
            << QStringList { "NP <- NP C NP", "VP <- V" } << "C V" << false
            << QStringList {
                   "Line 1, \u201cNP <- NP C NP\u201d, was not tried at C (constituent 1): a "
                   "conjunction rule is chosen by the constituent before C, and nothing stands "
                   "before it.",
                   "Line 2, \u201cVP <- V\u201d, was not tried at V (constituent 2): the "
                   "head-driven pass stops at a C that begins the clause, so it never came to V.",
               };
        // The only conjunction rule belongs to NP, while X stands before C, so this rule is not
        // even tried.
        QTest::newRow("no conjunction rule for the left neighbour")
            << QStringList { "NP <- NP C NP" } << "X C N" << false
            << QStringList { "Line 1, \u201cNP <- NP C NP\u201d, was not tried at C "
                             "(constituent 2): a conjunction rule is chosen by the constituent "
                             "before C, and that is X, not NP." };
        // The NP is optional, so the VP was built from V alone and its rule did apply. What needs
        // explaining is why the finished phrase did not take its neighbour.
        QTest::newRow("a phrase's open daughters refuse its neighbour")
            << QStringList { "VP <- V (NP)" } << "V X" << false
            << QStringList { "Line 1, \u201cVP <- V (NP)\u201d, did not take X into VP: X stands "
                             "after it, and none of its open daughters, (NP), accepts it." };
        // The VP already lies inside an S, but it ends where X begins and could still take a
        // daughter there, so the refusal is reported for it and not for the S.
        QTest::newRow("a phrase inside a constituent refuses its neighbour")
            << QStringList { "S <- NP VP", "VP <- V (NP)", "NP <- N" } << "N V X" << false
            << QStringList { "Line 2, \u201cVP <- V (NP)\u201d, did not take X into VP: X stands "
                             "after it, and none of its open daughters, (NP), accepts it." };
        // The two rules take turns until the limit on levels is reached. The reason given is that
        // limit, not a missing daughter.
        QTest::newRow("level limit")
            << QStringList { "B <- A", "A <- B" } << "A X" << false
            << QStringList { "Line 2, \u201cA <- B\u201d, did not combine at B (constituent 1): "
                             "the parse stopped when a phrase would have gone beyond 30 "
                             "levels." };
        // The daughters are stored in reverse, so the rule wants NP after V although it is typed
        // before it. The sentence quotes the line as typed and describes the place in the
        // sentence.
        QTest::newRow("right to left, quoted as written")
            << QStringList { "NP V -> VP" } << "V X" << true
            << QStringList { "Line 1, \u201cNP V -> VP\u201d, did not combine at V (constituent "
                             "1): after V it needs NP, but finds X there." };
        // A parse that ends in a single constituent has nothing left uncombined.
        QTest::newRow("one constituent: nothing to explain")
            << QStringList { "NP <- N" } << "N" << false << QStringList {};
    }
    void whyNot()
    {
        QFETCH(QStringList, rules);
        QFETCH(QString, categories);
        QFETCH(bool, rtl);
        QFETCH(QStringList, reasons);

        Parser parser;
        StepRecorder record(parser);
        parser.observer = &record;
        // No words are given; the sentences name categories only.
        rebuild(parser, rules, categories, QString(), rtl);
        // The leading colons are needed because this test function has the same name and would
        // hide the free function inside the class. The Parser is passed along with the record and
        // must still hold the rules of this parse.
        QCOMPARE(sentences(::whyNot(record, parser, rtl)), reasons);
    }
};

// The tests run without an application object; the moc output follows because the Q_OBJECT class
// is defined in this source file.
QTEST_APPLESS_MAIN(TestSteps)
#include "tst_steps.moc"
