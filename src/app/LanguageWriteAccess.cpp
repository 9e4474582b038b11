#include "app/LanguageWriteAccess.h"

#include "app/MainWindow.h"
#include "app/MyTextEdit.h"
#include "glosses/LanguageGlosses.h"
#include "marks/LanguageMarks.h"
#include "storage/Clauses.h"
#include "storage/FolderBound.h"
#include "storage/RuleFiles.h"
#include "workbench/ExpectedParses.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("LanguageWriteAccess", text);
}

// Why the first refused of `names` is refused, for the status bar; empty
// when every one may be written.
QString refusal(const QStringList& names, const char* linkText, const char* readOnlyText,
    const QString& language)
{
    for (const QString& name : names) {
        switch (writeRefusal(name)) {
        case WriteRefusal::None:
            break;
        case WriteRefusal::LinkOutOfFolder:
            return translated(linkText).arg(name, language);
        case WriteRefusal::ReadOnly:
            return translated(readOnlyText).arg(name, language);
        }
    }
    return QString();
}

void setTyping(Ui_MainWindow& w, bool rules, bool clauses)
{
    w.textEdit_psrs->setReadOnly(!rules);
    w.textEdit_sentence->setReadOnly(!clauses);
    // Adding or removing a clause rewrites the clause side's files.
    w.pushButton_addClause->setEnabled(clauses);
    w.pushButton_remClause->setEnabled(clauses);
}

} // namespace

void showFolderReadOnly(Ui_MainWindow& w)
{
    w.setWindowTitle(
        QCoreApplication::translate("MainWindowFolder", "%1 (read only)").arg(w.windowTitle()));
    // Nothing typed here could be kept: offer no typing.
    setTyping(w, false, false);
}

void showLanguageWriteAccess(Ui_MainWindow& w, const QString& language, bool folderReadOnly)
{
    if (folderReadOnly)
        return;
    const QString rules = refusal({ RuleFiles::fileName(language) },
        QT_TRANSLATE_NOOP("LanguageWriteAccess",
            "%1 is a link to a file outside the working folder and is never written: the "
            "rules of %2 are read only."),
        QT_TRANSLATE_NOOP("LanguageWriteAccess",
            "%1 is read-only and is not written: the rules of %2 are read only."),
        language);
    // The clause pane writes the clauses and glosses; adding and removing
    // clauses, the marks and expected parses too.
    const QString clauses
        = refusal({ Clauses::fileName(language), LanguageGlosses::fileName(language),
                      LanguageMarks::fileName(language), ExpectedParses::fileName(language) },
            QT_TRANSLATE_NOOP("LanguageWriteAccess",
                "%1 is a link to a file outside the working folder and is never written: the "
                "clauses of %2 are read only."),
            QT_TRANSLATE_NOOP("LanguageWriteAccess",
                "%1 is read-only and is not written: the clauses of %2 are read only."),
            language);
    setTyping(w, rules.isEmpty(), clauses.isEmpty());
    const QString why = (rules + QLatin1Char(' ') + clauses).trimmed();
    if (!why.isEmpty())
        w.statusBarMsg(why);
}
