#include "grammar/Trace.h"

#include <QtTest>

#include <limits>
#include <vector>

class TestTrace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captureCollectsAndRestores()
    {
        QString outer;
        trace::Sink before = trace::setSink([&](const QString& t) { outer += t; });
        {
            trace::Capture capture;
            trace::write("a");
            trace::write("b\n");
            QCOMPARE(capture.text(), QString("ab\n"));
        }
        trace::write("c");
        QCOMPARE(outer, QString("c"));
        trace::setSink(before);
    }

    void batchHandsOverOnePieceInOrder()
    {
        QStringList pieces;
        trace::Sink before = trace::setSink([&](const QString& t) { pieces << t; });
        {
            trace::Batch outer;
            trace::write("a\n");
            {
                trace::Batch nested; // a nested rebuild joins the outer batch
                trace::write("b\n");
            }
            QVERIFY(pieces.isEmpty());
            trace::Batch::flush(); // as before a message box
            QCOMPARE(pieces, QStringList("a\nb\n"));
            trace::write("c\n");
        }
        QCOMPARE(pieces, QStringList({ "a\nb\n", "c\n" }));
        trace::write("d");
        QCOMPARE(pieces.last(), QString("d"));
        trace::setSink(before);
    }

    void textFormatsNumbers_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("zero") << 0;
        QTest::newRow("one digit") << 7;
        QTest::newRow("negative") << -42;
        QTest::newRow("largest") << std::numeric_limits<int>::max();
        QTest::newRow("smallest") << std::numeric_limits<int>::min();
    }
    void textFormatsNumbers()
    {
        QFETCH(int, n);
        trace::Capture capture;
        trace::Text() << u"at " << n << u'\n';
        QCOMPARE(capture.text(), "at " + QString::number(n) + "\n");
    }

    // Pieces go out in the order written, whether a batch is open or not,
    // and a Text inside another's life adds its pieces where it is.
    void textKeepsOrder()
    {
        QStringList pieces;
        trace::Sink before = trace::setSink([&](const QString& t) { pieces << t; });
        {
            trace::Text outer;
            outer << u"a" << QStringLiteral("b");
            trace::Text() << u"c" << 1;
            trace::write("d");
            outer << u'e';
            QVERIFY(pieces.isEmpty());
        }
        QCOMPARE(pieces, QStringList("abc1de"));
        {
            trace::Batch batch;
            trace::Text() << u"f";
            trace::write("g");
            trace::Text() << u"h";
        }
        QCOMPARE(pieces, QStringList({ "abc1de", "fgh" }));
        // The room the last batch used holds nothing of it.
        {
            trace::Batch batch;
            trace::Text() << u"i";
        }
        QCOMPARE(pieces.last(), QString("i"));
        trace::setSink(before);
    }

    // What a parse traces goes to its result, not to the log: the batch
    // around it keeps what it held, and a long text (past the size at
    // which a batch hands over) stays whole in the record.
    void recordKeepsTheTraceApart()
    {
        QStringList pieces;
        trace::Sink before = trace::setSink([&](const QString& t) { pieces << t; });
        const QString longLine = QString(600000, 'x') + "\n";
        QString recorded;
        {
            trace::Batch batch;
            trace::write("a\n");
            {
                trace::Record record(recorded);
                trace::Text() << u"b" << 1 << u'\n';
                trace::write(longLine);
                trace::write(longLine);
                trace::Batch::flush();
                trace::write("c\n");
            }
            trace::write("d\n");
            QVERIFY(pieces.isEmpty());
        }
        QCOMPARE(pieces, QStringList("a\nd\n"));
        QCOMPARE(recorded, "b1\n" + longLine + longLine + "c\n");
        QString none;
        {
            trace::Silence silence;
            trace::Record record(none);
            trace::write("e\n");
        }
        QVERIFY(none.isEmpty());
        QCOMPARE(pieces.size(), 1);
        trace::setSink(before);
    }

    // A long trace is written twice by a nested rebuild and converted once;
    // a text changed in between, or another text in the same place, must
    // still be written as it is now.
    void utf8FollowsTheText()
    {
        QString text(200000, QLatin1Char('a'));
        QCOMPARE(trace::utf8(text), text.toUtf8());
        QCOMPARE(trace::utf8(text), text.toUtf8());
        text[0] = QLatin1Char('b');
        QCOMPARE(trace::utf8(text).left(2), QByteArray("ba"));

        std::vector<QChar> chars(200000, QLatin1Char('c'));
        const QString raw = QString::fromRawData(chars.data(), int(chars.size()));
        QCOMPARE(trace::utf8(raw).left(1), QByteArray("c"));
        chars[0] = QLatin1Char('d');
        QCOMPARE(trace::utf8(raw).left(1), QByteArray("d"));
    }

    void silencedTextFormatsNothing()
    {
        trace::Capture capture;
        {
            trace::Silence silence;
            QVERIFY(!trace::on());
            trace::Text t;
            QVERIFY(!t.buffer());
            t << u"lost" << 3;
        }
        QVERIFY(trace::on());
        QVERIFY(capture.text().isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestTrace)
#include "tst_trace.moc"
