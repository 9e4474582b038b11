/*
 * Turns an English engine message into the user's language by finding the template it was made
 * from. Each template is compiled once into an anchored pattern whose captures stand where the
 * placeholders were; the captured values are then put into the translated template. The template
 * text serves both as pattern source and as translation key, so the two uses cannot drift apart.
 */
#include "app/EngineMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>

namespace {

// Kept word for word as the engine builds them: a template that drifts from
// the engine's text simply stops matching and the English shows.
const char* const templates[] = {
    QT_TRANSLATE_NOOP("EngineMessages", "Invalid PSR %1 not complete."),
    QT_TRANSLATE_NOOP("EngineMessages", "Invalid PSR %1 missing arrow."),
    QT_TRANSLATE_NOOP("EngineMessages", "Invalid PSR %1 no head."),
    QT_TRANSLATE_NOOP("EngineMessages", "Already encountered PSR with head %1 in %2"),
    QT_TRANSLATE_NOOP("EngineMessages", "Error in PSR: could not find head in PSR %1"),
    QT_TRANSLATE_NOOP("EngineMessages",
        "Error in PSR: daughter constituent %1 is the same as the mother node name in PSR %2"),
    QT_TRANSLATE_NOOP("EngineMessages", "Error: Infinite loop"),
    QT_TRANSLATE_NOOP("EngineMessages", "Error: Infinite loop. Exceeded maximum levels of %1"),
    QT_TRANSLATE_NOOP("EngineMessages", "Error: failed to convert %1 to tabbed text"),
    QT_TRANSLATE_NOOP("EngineMessages", "Parser"),
    QT_TRANSLATE_NOOP("EngineMessages", "toTabbedText"),
};

struct Template {
    const char* source;
    QRegularExpression pattern;
};

// "%1" and "%2" become captures; the rest must match to the letter.
QVector<Template> compiled()
{
    QVector<Template> out;
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const char* source : templates) {
        // "Error: failed to convert %1 to tabbed text" splits into two pieces, which are escaped
        // and joined by one capture. "Parser" has no placeholder, stays one piece and gets no
        // capture.
        const QStringList pieces = QString::fromUtf8(source).split(placeholder);
        QStringList escaped;
        for (const QString& piece : pieces)
            escaped << QRegularExpression::escape(piece);
        // The anchors make the whole message match, so "Error: Infinite loop" does not claim the
        // longer message that begins the same way. The option lets a value run over several lines.
        out.push_back({ source,
            QRegularExpression(QStringLiteral("\\A") + escaped.join(QStringLiteral("(.*)"))
                    + QStringLiteral("\\z"),
                QRegularExpression::DotMatchesEverythingOption) });
    }
    return out;
}

} // namespace

QString engineMessageForDisplay(const QString& english)
{
    // The patterns are built at the first call and kept; the translation is looked up at each
    // call, so it follows the translators installed at that time.
    static const QVector<Template> known = compiled();
    for (const Template& t : known) {
        const QRegularExpressionMatch m = t.pattern.match(english);
        if (!m.hasMatch())
            continue;
        const QString shown = QCoreApplication::translate("EngineMessages", t.source);
        // One pass over all values, so a value holding "%2" stays as typed.
        switch (m.lastCapturedIndex()) {
        // The captures are numbered from the left, which fits because each template uses %1 before
        // %2. A new template must keep that order and have at most two placeholders.
        case 0:
            return shown;
        case 1:
            return shown.arg(m.captured(1));
        default:
            return shown.arg(m.captured(1), m.captured(2));
        }
    }
    return english;
}
