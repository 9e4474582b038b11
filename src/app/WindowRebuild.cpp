#include "app/WindowRebuild.h"

#include "app/MainWindow.h"
#include "app/ParseStopNotice.h"
#include "app/RuleNotices.h"
#include "app/platform/LogRedirect.h"
#include "document/LanguageDocument.h"
#include "grammar/ParseResult.h"
#include "grammar/Trace.h"

#include <QStatusBar>

WindowRebuild::WindowRebuild(Ui_MainWindow& window)
    : w(window)
    , output(window)
{
    // The first follower of every parse: the overview and the steps view
    // come after it.
    noticesFollow = QObject::connect(&w.document(), &LanguageDocument::parsed, &w, [this] {
        if (w.ruleNotices)
            w.ruleNotices->follow(w.document().ruleLines(), w.ruleErrorShown);
    });
}

WindowRebuild::~WindowRebuild()
{
    QObject::disconnect(noticesFollow);
}

void WindowRebuild::DoBuild()
{
    // Between two rebuilds, so the log always holds the latest one whole.
    if (!w.document().showingParse() && RollingLog::standardOutput)
        RollingLog::standardOutput->rollIfFull();
    // Thousands of trace lines per rebuild: one write each was most of a
    // keystroke. A rebuild nested in this one joins its batch.
    trace::Batch batch;
    w.document().parse(
        w.clausePaneText(), w.spacer(), [this](const ParseResult& result) { DoParse(result); });
}

void WindowRebuild::DoParse(const ParseResult& result)
{
    const ParseResult* before = w.document().lastResult();

    // Rule half. The rule notices keep the rules' reading's message in view.
    trace::write(result.ruleTrace);
    for (const QString& message : result.ruleMessages) {
        w.statusBarMsg(message);
        w.ruleErrorShown = w.statusbar->currentMessage();
    }
    w.rehighlightRules();

    // Clause half. A rebuild nested in the re-colouring that had other panes
    // to parse leaves the parser with its result: that one is shown.
    const ParseResult* newest = w.document().lastResult();
    const ParseResult& shown = newest && newest != before ? *newest : result;
    trace::write(shown.clauseTrace);
    for (const QString& message : shown.clauseMessages)
        w.statusBarMsg(message);
    if (!w.parseStops)
        w.parseStops = std::make_unique<ParseStopNotice>(w);
    w.parseStops->show(shown, [this](const QString& text) { w.statusBarMsg(text); });
    output.show(shown.bracketedParse, w.document().showingNested(), shown.boxes.empty());
}
