// What a screen reader meets in the window: every control the user can reach
// has a name to be read out.

#include "AppFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

namespace {

bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w)
        || w->focusPolicy() != Qt::NoFocus;
}

QString nameOf(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyControlHasAName()
    {
        AppFixture f;
        f.start();
        f.window->show();
        // The docks too: the clauses overview and the steps view.
        for (const char* name : { "actionClausesOverview", "actionParseSteps" }) {
            QAction* open = f.window->findChild<QAction*>(name);
            QVERIFY2(open, name);
            open->trigger();
        }
        QStringList unnamed;
        for (QWidget* w : f.window->findChildren<QWidget*>()) {
            if (!isControl(w) || !w->isVisibleTo(f.window.get()))
                continue;
            // The line edit inside an editable box is read with the box, a
            // table's headers as its column names.
            if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QHeaderView*>(w))
                continue;
            if (nameOf(w).isEmpty())
                unnamed << QString::fromLatin1(w->metaObject()->className()) + " "
                        + w->objectName();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    // Where a control's text says too little, its name or description says
    // the rest: which language a close button closes, which colour a colour
    // button holds, kept as it changes.
    void namesSayWhatTheTextDoesNot()
    {
        AppFixture f;
        f.start();
        QTabBar* bar = f.window->tabWidget->tabBar();
        QCOMPARE(nameOf(bar->tabButton(0, QTabBar::RightSide)), QString("Close English"));
        f.window->setButtonColor(f.window->pushButtonLinesColor, QColor(0x12, 0x34, 0x56));
        QCOMPARE(f.window->pushButtonLinesColor->accessibleDescription(),
            QString("Sets the colour of the lines: now #123456"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
