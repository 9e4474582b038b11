#include "grammar/Parser.h"

#include "grammar/ClauseNotation.h"
#include "grammar/ParserHost.h"
#include "grammar/Trace.h"

namespace {

// Trims the ends and turns every run of spaces into one; tabs stay.
QString cleanRuleLine(const QString& line)
{
    const QString trimmed = line.trimmed();
    QString out;
    out.reserve(trimmed.size());
    for (QChar c : trimmed) {
        if (c == QLatin1Char(' ') && out.endsWith(QLatin1Char(' ')))
            continue;
        out += c;
    }
    return out;
}

} // namespace

void Parser::DoParse(const QStringList& PSRs, bool rtl, ParserHost& mw)
{
    // Rule half.
    spacer = mw.spacer();
    PSRWithHead = {};
    conjPSRs = {};
    debugParse(QStringLiteral("\n\n--------- DoBuild ---------\n"));
    clearErrors();
    constituent = NodeList();
    readRules(PSRs, rtl, mw);
    // The window's re-colouring may run a whole nested DoParse on this parser,
    // so nothing below relies on state taken before this call.
    mw.rehighlightRules();

    // Clause half.
    readClause(fromTabbedText(mw.clausePaneText()));
    parse(0, 0, mw);
    debugParse(QString(25, QLatin1Char('-')) + QLatin1Char('\n'));
    printOut(constituent);
    mw.setOutputPaneText(buildOut(constituent));
    mw.buildTreeFromParsed();
}

void Parser::readRules(const QStringList& PSRs, bool rtl, ParserHost& mw)
{
    auto fail = [&](const QString& text, const QString& raw) {
        debugParse(text + QLatin1Char('\n'));
        mw.statusBarMsg(text);
        markError(raw);
    };

    rulesStoppedAt = -1;
    for (int lineIndex = 0; lineIndex < PSRs.size(); ++lineIndex) {
        const QString& raw = PSRs.at(lineIndex);
        auto stop = [&](const QString& text) {
            fail(text, raw);
            rulesStoppedAt = lineIndex;
        };
        if (raw.isEmpty())
            continue;
        QString line = raw;
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line = rtl ? line.mid(hash + 1) : line.left(hash);
        line = cleanRuleLine(line);
        if (line.isEmpty())
            continue;

        const QStringList pieces = line.split(QLatin1Char(' '));
        if (pieces.size() < 3) {
            stop(QStringLiteral("Invalid PSR ") + line + QStringLiteral(" not complete."));
            return;
        }
        const QString& arrow = rtl ? pieces.at(pieces.size() - 2) : pieces.at(1);
        if (arrow != QLatin1String("<-") && arrow != QLatin1String("->")) {
            stop(QStringLiteral("Invalid PSR ") + line + QStringLiteral(" missing arrow."));
            return;
        }

        auto rule = std::make_shared<PSR>();
        rule->setPSR(line, rtl, mw);
        if (!rule->hasHead()) {
            fail(QStringLiteral("Invalid PSR ") + line + QStringLiteral(" no head."), raw);
            continue;
        }
        const QString head = rule->headText();
        if (head == QLatin1String("C")) {
            conjPSRs.push_back(std::move(rule));
            continue;
        }
        const auto found = PSRWithHead.find(head);
        if (found != PSRWithHead.end()) {
            stop(QStringLiteral("Already encountered PSR with head ") + head
                + QStringLiteral(" in ") + found->second->getPSRString(rtl));
            return;
        }
        PSRWithHead.emplace(head, std::move(rule));
    }
}

void Parser::readClause(const QString& bracketedClause)
{
    constituent = NodeList();
    const QStringList items = clauseItems(bracketedClause);
    constituent.reserve(size_t(items.size()));
    for (const QString& item : items) {
        const ClauseItem read = readClauseItem(item);
        auto category = std::make_unique<NODE>(1, nullptr, read.category);
        NODE::addTo(category.get(), 0, read.word);
        constituent.push_back(std::move(category));
    }
}

void Parser::clearErrors()
{
    PSRErrors = QStringList();
}

void Parser::markError(const QString& line)
{
    PSRErrors.append(line);
}

void Parser::debugParse(const QString& msg)
{
    trace::write(msg);
}

namespace {

void appendOut(QString& out, const NODE& node)
{
    out += QLatin1Char('(');
    out += node.str;
    for (const auto& child : node.child)
        appendOut(out, *child);
    out += QLatin1Char(')');
}

} // namespace

QString Parser::buildOut(const NodeList& list)
{
    QString out;
    for (const auto& node : list)
        appendOut(out, *node);
    return out;
}

QString Parser::bOut(const NODE& node)
{
    QString out;
    appendOut(out, node);
    return out;
}

void Parser::printOut(const NodeList& list)
{
    debugParse(buildOut(list) + QLatin1Char('\n'));
}

QString Parser::join(const QString& joiner, const QStringList& word)
{
    return word.join(joiner);
}
