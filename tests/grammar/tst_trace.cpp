#include "grammar/Trace.h"

#include <QtTest>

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
};

QTEST_APPLESS_MAIN(TestTrace)
#include "tst_trace.moc"
