#include "app/RuleLineTips.h"

#include "grammar/Parser.h"
#include "grammar/RuleHelp.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>

RuleLineTips::RuleLineTips(QTextEdit& rulesPane, const Parser& parser, std::function<bool()> rtl)
    : QObject(&rulesPane)
    , pane(rulesPane)
    , parser(parser)
    , rtl(std::move(rtl))
{
    pane.viewport()->installEventFilter(this);
}

QString RuleLineTips::helpAt(const QPoint& viewportPos) const
{
    const QTextBlock block = pane.cursorForPosition(viewportPos).block();
    if (!block.isValid() || !block.layout())
        return QString();
    // Only over the text itself, not the empty room right of it.
    const QRectF line = pane.document()->documentLayout()->blockBoundingRect(block);
    const QPointF inDocument = viewportPos
        + QPointF(pane.horizontalScrollBar()->value(), pane.verticalScrollBar()->value());
    if (!line.contains(inDocument))
        return QString();
    // Red lines are those whose whole text is in error, as the colouring has it.
    const QString text = block.text();
    for (const RuleLineError& error : parser.ruleLineErrors) {
        if (error.raw == text)
            return ruleLineHelp(error, pane.toPlainText().split(QLatin1Char('\n')), rtl());
    }
    return QString();
}

bool RuleLineTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = helpAt(help->pos());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        // As rich text, so that the sentence wraps.
        QToolTip::showText(help->globalPos(),
            QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"), pane.viewport());
    return true;
}
