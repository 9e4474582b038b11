#include "app/WindowRebuild.h"

#include "app/MainWindow.h"
#include "app/MainWindowSteps.h"
#include "app/MainWindowWorkbench.h"
#include "app/ParseStopNotice.h"
#include "app/RuleNotices.h"
#include "app/platform/LogRedirect.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"
#include "grammar/Trace.h"
#include "storage/options.h"

#include <QTextEdit>

#include <utility>

WindowRebuild::WindowRebuild(Ui_MainWindow& window)
    : w(window)
    , output(window)
{
}

WindowRebuild::~WindowRebuild() = default;

void WindowRebuild::DoBuild()
{
    // Between two rebuilds, so the log always holds the latest one whole.
    if (w.rebuildDepth == 0 && RollingLog::standardOutput)
        RollingLog::standardOutput->rollIfFull();
    ++w.rebuildDepth;
    // Thousands of trace lines per rebuild: one write each was most of a
    // keystroke. A rebuild nested in this one joins its batch.
    trace::Batch batch;
    const QStringList rules = w.textEdit_psrs->toPlainText().split('\n');
    const QString clause = w.clausePaneText();
    if (showing && showing->parsed(rules, clause, w.opt.rtl, w.spacer())) {
        DoParse(*showing);
    } else {
        auto result = std::make_shared<const ParseResult>(
            w.parser.parse(rules, clause, w.opt.rtl, w.spacer()));
        newest = result;
        const ParseResult* outer = std::exchange(showing, result.get());
        DoParse(*result);
        showing = outer;
    }
    --w.rebuildDepth;
    if (w.rebuildDepth == 0) {
        newest.reset();
        w.ruleNotices->follow(rules, w.ruleErrorShown);
    }
    if (w.rebuildDepth == 0 && w.workbench)
        w.workbench->follow();
    if (w.rebuildDepth == 0 && w.steps)
        w.steps->follow();
}

void WindowRebuild::DoParse(const ParseResult& result)
{
    const ParseResult* before = newest.get();

    // Rule half.
    trace::write(result.ruleTrace);
    w.readingRules = true; // until the re-colouring
    for (const QString& message : result.ruleMessages)
        w.statusBarMsg(message);
    w.rehighlightRules();

    // Clause half. A rebuild nested in the re-colouring that had other panes
    // to parse leaves the parser with its result: that one is shown.
    const ParseResult& shown = newest && newest.get() != before ? *newest : result;
    trace::write(shown.clauseTrace);
    for (const QString& message : shown.clauseMessages)
        w.statusBarMsg(message);
    if (!w.parseStops)
        w.parseStops = std::make_unique<ParseStopNotice>(w);
    w.parseStops->show(shown, [this](const QString& text) { w.statusBarMsg(text); });
    output.show(shown.bracketedParse, w.rebuildDepth > 1, shown.boxes.empty());
}
