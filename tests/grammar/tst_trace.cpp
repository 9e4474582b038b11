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
};

QTEST_APPLESS_MAIN(TestTrace)
#include "tst_trace.moc"
