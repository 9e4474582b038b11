/*
 * Shows a tool tip for the rule line under the pointer. The event filter passes the position to
 * helpAt(), which collects the line's warnings and then its error help, matched by the line's text
 * and not its number. The parser is held by reference and must outlive this object.
 */
#include "app/RuleLineTips.h"

#include "grammar/Parser.h"
#include "grammar/RuleHelp.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>

RuleLineTips::RuleLineTips(QTextEdit& rulesPane, const Parser& parser, std::function<bool()> rtl,
    std::function<QStringList(const QString&)> warnings)
    : QObject(&rulesPane)
    , pane(rulesPane)
    , parser(parser)
    , rtl(std::move(rtl))
    , warnings(std::move(warnings))
{
    // Tool tip events of a scrolling widget arrive at its viewport, so their positions are
    // viewport coordinates.
    pane.viewport()->installEventFilter(this);
}

QString RuleLineTips::helpAt(const QPoint& viewportPos) const
{
    // The nearest cursor position is returned even for a point below the last line, hence the
    // rectangle test further down.
    const QTextBlock block = pane.cursorForPosition(viewportPos).block();
    if (!block.isValid() || !block.layout())
        return QString();
    // Only over the text itself, not the empty room right of it.
    const QRectF line = pane.document()->documentLayout()->blockBoundingRect(block);
    // Block rectangles are in document coordinates, so the scrolling is added.
    const QPointF inDocument = viewportPos
        + QPointF(pane.horizontalScrollBar()->value(), pane.verticalScrollBar()->value());
    if (!line.contains(inDocument))
        return QString();
    // Red lines are those whose whole text is in error, as the colouring has it.
    const QString text = block.text();
    QStringList help = warnings(text);
    for (const RuleLineError& error : parser.ruleLineErrors) {
        if (error.raw == text) {
            help << ruleLineHelp(error, pane.toPlainText().split(QLatin1Char('\n')), rtl());
            break;
        }
    }
    // Empty sentences would become blank paragraphs in the tip.
    help.removeAll(QString());
    return help.join(QLatin1Char('\n'));
}

bool RuleLineTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    // The text is escaped before the paragraph tags go round it, because the arrow in a rule would
    // otherwise be read as markup.
    const QString text = helpAt(help->pos());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        // As rich text, so that the sentence wraps.
        QToolTip::showText(help->globalPos(),
            QStringLiteral("<p>") + text.toHtmlEscaped().replace('\n', QStringLiteral("</p><p>"))
                + QStringLiteral("</p>"),
            pane.viewport());
    // Handled here even when there is no help, so the pane does not go on to show a tip of its
    // own.
    return true;
}
