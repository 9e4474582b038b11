#include "glosses/GlossPane.h"

#include <QStringList>

namespace {

const QChar rlm(0x200F);
const QChar lrm(0x200E);
const int glossesLineIndex = 2;
const int translationLineIndex = 3;

bool isLeftToRight(const QString& text)
{
    for (QChar c : text) {
        const QChar::Direction direction = c.direction();
        if (direction == QChar::DirL)
            return true;
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return false;
    }
    return false;
}

// A gloss or translation in a left-to-right script on a right-to-left line:
// a full stop or quote at its ends would be set at the far side of it, so
// it is held to its text by a left-to-right mark.
QString keptInItsOrder(const QString& text)
{
    if (text.isEmpty() || !isLeftToRight(text))
        return text;
    QString kept = text;
    if (!kept.back().isLetterOrNumber())
        kept += lrm;
    if (!kept.front().isLetterOrNumber())
        kept.prepend(lrm);
    return kept;
}

} // namespace

ClauseGlosses glossesOfPane(const QString& paneText)
{
    const QStringList lines = QString(paneText).remove(rlm).remove(lrm).split(QLatin1Char('\n'));
    const QString glossesLine = lines.value(glossesLineIndex);
    return normalizedGlosses(glossesLine.isEmpty() ? QStringList() : glossesLine.split('\t'),
        lines.value(translationLineIndex));
}

QString paneTextWithGlosses(const QString& clauseLines, const ClauseGlosses& glosses, bool rtl)
{
    ClauseGlosses shown = normalizedGlosses(glosses.glosses, glosses.translation);
    if (shown.isEmpty())
        return clauseLines;
    if (rtl) {
        for (QString& gloss : shown.glosses)
            gloss = keptInItsOrder(gloss);
        shown.translation = keptInItsOrder(shown.translation);
    }
    const QStringList lines = clauseLines.split(QLatin1Char('\n'));
    const QString mark = rtl ? QString(rlm) : QString();
    QString text = lines.value(0) + QLatin1Char('\n') + lines.value(1) + QLatin1Char('\n') + mark
        + shown.glosses.join(QLatin1Char('\t'));
    if (!shown.translation.isEmpty())
        text += QLatin1Char('\n') + mark + shown.translation;
    return text;
}
