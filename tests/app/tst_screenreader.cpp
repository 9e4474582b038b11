// What a screen reader hears as the user works: the clause pane's number,
// the status bar's message and the bracketed result, read through the
// accessibility interfaces and, where a bridge is running, announced by
// events as they change.

#include "AppFixture.h"

#include "app/MyTextEdit.h"

#include <QAccessible>
#include <QStatusBar>

namespace {

QString textOf(QWidget* w, QAccessible::Text which)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(which) : QString();
}

// The events a reader would be sent, as "object kind: what it reads then".
QStringList heard;

void record(QAccessibleEvent* event)
{
    QObject* object = event->object();
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return;
    switch (event->type()) {
    case QAccessible::NameChanged:
        heard << object->objectName() + " name: " + textOf(widget, QAccessible::Name);
        break;
    case QAccessible::TextInserted:
    case QAccessible::TextUpdated:
        heard << object->objectName() + " text: " + textOf(widget, QAccessible::Value);
        break;
    default:
        break;
    }
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Read back at each step: the pane's name follows the clause shown and
    // the clauses' count; the status bar reads its message; the result pane
    // its parse.
    void readAtEachStep()
    {
        AppFixture f;
        f.start();
        Ui_MainWindow* w = f.window.get();
        QCOMPARE(textOf(w->textEdit_sentence, QAccessible::Name), QString("Clause 1 of 6"));
        QCOMPARE(textOf(w->textEdit_parsed, QAccessible::Value),
            QString("(S(NP(Det(the))(N(dog)))(VP(V(barks))))"));
        w->clickedNextClause();
        QCOMPARE(textOf(w->textEdit_sentence, QAccessible::Name), QString("Clause 2 of 6"));
        w->clickedAddClause();
        QCOMPARE(textOf(w->textEdit_sentence, QAccessible::Name), QString("Clause 2 of 7"));
        w->clickedPrevClause();
        QCOMPARE(textOf(w->textEdit_sentence, QAccessible::Name), QString("Clause 1 of 7"));
        QTest::keyClicks(w->textEdit_sentence, "x");
        QCOMPARE(textOf(w->textEdit_parsed, QAccessible::Value), w->textEdit_parsed->toPlainText());
        w->statusBarMsg("Zoom 150 %");
        QCOMPARE(textOf(w->statusbar, QAccessible::Name), QString("Zoom 150 %"));
    }

    // With a bridge running (an X display and the accessibility bus), the
    // changes reach it as events: the clause pane's new name, the status
    // bar's message, the new result.
    void changesAreAnnounced()
    {
        if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 5000);
        if (!QAccessible::isActive())
            QSKIP("No accessibility bridge is running: events are only sent to one "
                  "(tests/app/with-accessibility-bus.sh runs this with one)");
        AppFixture f;
        f.start();
        Ui_MainWindow* w = f.window.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        heard.clear();
        const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(record);
        w->clickedNextClause();
        w->statusBarMsg("Zoom 150 %");
        QAccessible::installUpdateHandler(bridge);
        const QString result = w->textEdit_parsed->toPlainText();
        QVERIFY2(
            heard.contains("textEdit_sentence name: Clause 2 of 6"), qPrintable(heard.join('\n')));
        QVERIFY2(heard.contains("statusbar name: Zoom 150 %"), qPrintable(heard.join('\n')));
        QVERIFY2(heard.contains("textEdit_parsed text: " + result), qPrintable(heard.join('\n')));
    }
};

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
