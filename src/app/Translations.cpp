#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt lays the whole window out right to left when the loaded translation
// answers "RTL" here; the entry is kept in the source so that every
// translation file carries it.
const struct {
    const char* source;
    const char* comment;
} layoutDirectionKey =
    //: Translate this to RTL for a right-to-left language, to LTR otherwise.
    QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
        "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
        "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

bool loadFrom(QTranslator& translator, const QString& file, const QStringList& folders)
{
    for (const QString& folder : folders)
        if (translator.load(file, folder))
            return true;
    return false;
}

} // namespace

QString installTranslations(const QStringList& uiLanguages, const QStringList& folders)
{
    Q_UNUSED(layoutDirectionKey);
    for (QString name : uiLanguages) {
        // "fr-CA" is looked for as fr_CA, then fr (QTranslator cuts at "_").
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (name == QLatin1String("en") || name.startsWith(QLatin1String("en_")))
            return QString();
        auto* own = new QTranslator(QCoreApplication::instance());
        if (!loadFrom(*own, QStringLiteral("quorvane_") + name, folders)) {
            delete own;
            continue;
        }
        const QString language = own->language();
        // Qt's first: the program's, installed last, is asked first.
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (loadFrom(*qt, QStringLiteral("qtbase_") + language,
                { QLibraryInfo::location(QLibraryInfo::TranslationsPath) }))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        QCoreApplication::installTranslator(own);
        return language;
    }
    return QString();
}

QStringList translationFolders(const QString& programFolder)
{
    return { QDir::cleanPath(programFolder + QStringLiteral("/translations")),
        QDir::cleanPath(programFolder + QStringLiteral("/../share/quorvane/translations")) };
}

QString installTranslations()
{
    return installTranslations(QLocale::system().uiLanguages(),
        translationFolders(QCoreApplication::applicationDirPath()));
}
