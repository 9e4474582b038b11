#include "grammar/Parser.h"

#include "grammar/ClauseNotation.h"
#include "grammar/ParseResult.h"
#include "grammar/Trace.h"

#include <algorithm>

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

const Parser::LineDigest& Parser::digest(const QString& raw, bool rtl)
{
    const auto done = digests.constFind(raw);
    if (done != digests.constEnd())
        return done.value();
    const auto kept = lastDigests.find(raw);
    if (kept != lastDigests.end() && (kept->traced || !trace::on()))
        return digests.insert(raw, std::move(kept.value())).value();

    LineDigest d;
    QString line = raw;
    const int hash = line.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        line = rtl ? line.mid(hash + 1) : line.left(hash);
    d.cleaned = cleanRuleLine(line);
    if (!d.cleaned.isEmpty()) {
        // The arrow is found without cutting the line into its pieces: a
        // line of megabytes would be cut twice.
        const QString& c = d.cleaned;
        const int first = c.indexOf(QLatin1Char(' '));
        const int last = c.lastIndexOf(QLatin1Char(' '));
        const bool complete = first >= 0 && c.indexOf(QLatin1Char(' '), first + 1) >= 0;
        const auto isArrow = [&](int from, int to) {
            const QStringRef arrow = c.midRef(from, to - from);
            return arrow == QLatin1String("<-") || arrow == QLatin1String("->");
        };
        if (!complete) {
            d.kind = LineDigest::NotComplete;
        } else if (!(rtl ? isArrow(c.lastIndexOf(QLatin1Char(' '), last - 1) + 1, last)
                         : isArrow(first + 1, c.indexOf(QLatin1Char(' '), first + 1)))) {
            d.kind = LineDigest::MissingArrow;
        } else {
            d.kind = LineDigest::Rule;
            d.traced = trace::on();
            auto rule = std::make_shared<PSR>();
            rule->fill(d.cleaned, rtl, d.traced ? &d.trace : nullptr, d.messages);
            d.rule = std::move(rule);
        }
    }
    return digests.insert(raw, std::move(d)).value();
}

void Parser::readRules(const QStringList& PSRs, bool rtl, ParseResult& result)
{
    // The same lines as last time read as they did then: while the clause
    // is typed, and in the rebuild nested in every rebuild, the rules are
    // those of the rebuild before.
    const bool traced = trace::on();
    if (lastReading.valid && lastReading.rtl == rtl && (lastReading.traced || !traced)
        && lastReading.lines == PSRs) {
        trace::write(lastReading.trace);
        result.ruleMessages += lastReading.messages;
        PSRErrors = lastReading.errors;
        ruleLineErrors = lastReading.errorDetails;
        ruleLines = lastReading.ruleLines;
        rulesStoppedAt = lastReading.stoppedAt;
        // The tables still hold that reading, as it left them: a keystroke
        // in the clause pane would otherwise copy every rule's entry back,
        // and the labels looked up under them stay as they were found.
        return;
    }

    PSRWithHead = {};
    conjPSRs = {};
    headLookups.clear();

    // What the last reading digested is kept for this one; a line it did
    // not come to is forgotten.
    if (rtl != digestsRtl) {
        digests.clear();
        digestsRtl = rtl;
    }
    lastDigests = std::move(digests);
    digests = QHash<QString, LineDigest>();
    digests.reserve(PSRs.size());
    Reading reading;
    reading.lines = PSRs;
    reading.rtl = rtl;
    reading.traced = traced;
    readLines(PSRs, rtl, result, reading);
    lastDigests.clear();

    trace::write(reading.trace);
    reading.errors = PSRErrors;
    reading.errorDetails = ruleLineErrors;
    reading.ruleLines = ruleLines;
    reading.stoppedAt = rulesStoppedAt;
    reading.valid = true;
    lastReading = std::move(reading);
}

void Parser::readLines(const QStringList& PSRs, bool rtl, ParseResult& result, Reading& reading)
{
    auto tell = [&](const QString& message) {
        result.ruleMessages << message;
        reading.messages << message;
    };
    auto fail = [&](const QString& text, RuleLineError error) {
        if (reading.traced)
            reading.trace += text + QLatin1Char('\n');
        tell(text);
        markError(error.raw);
        ruleLineErrors.push_back(std::move(error));
    };

    rulesStoppedAt = -1;
    ruleLineErrors.clear();
    ruleLines.clear();
    for (int lineIndex = 0; lineIndex < PSRs.size(); ++lineIndex) {
        const QString& raw = PSRs.at(lineIndex);
        if (raw.isEmpty())
            continue;
        const LineDigest& d = digest(raw, rtl);
        auto error = [&](RuleLineError::Kind kind) {
            RuleLineError e;
            e.kind = kind;
            e.line = lineIndex;
            e.raw = raw;
            e.cleaned = d.cleaned;
            return e;
        };
        auto stop = [&](const QString& text, RuleLineError e) {
            fail(text, std::move(e));
            rulesStoppedAt = lineIndex;
        };
        switch (d.kind) {
        case LineDigest::Blank:
            continue;
        case LineDigest::NotComplete:
            stop(QStringLiteral("Invalid PSR ") + d.cleaned + QStringLiteral(" not complete."),
                error(RuleLineError::NotComplete));
            return;
        case LineDigest::MissingArrow:
            stop(QStringLiteral("Invalid PSR ") + d.cleaned + QStringLiteral(" missing arrow."),
                error(RuleLineError::MissingArrow));
            return;
        case LineDigest::Rule:
            break;
        }

        if (reading.traced)
            reading.trace += d.trace;
        for (const QString& message : d.messages)
            tell(message);
        // Shared with the tables of earlier rebuilds and the nodes they
        // built; nothing changes a rule once it is read.
        const std::shared_ptr<PSR>& rule = d.rule;
        if (!rule->hasHead()) {
            fail(QStringLiteral("Invalid PSR ") + d.cleaned + QStringLiteral(" no head."),
                error(RuleLineError::NoHead));
            continue;
        }
        const QString& head = rule->headText();
        if (head == QLatin1String("C")) {
            conjPSRs.push_back(rule);
            // Two equal lines share one rule: the first line is the one used.
            if (!ruleLines.contains(rule.get()))
                ruleLines.insert(rule.get(), lineIndex);
            continue;
        }
        const auto found = PSRWithHead.lower_bound(head);
        if (found != PSRWithHead.end() && found->first == head) {
            RuleLineError e = error(RuleLineError::DuplicateHead);
            e.head = head;
            e.earlierLine = lineOf(found->second.get());
            stop(QStringLiteral("Already encountered PSR with head ") + head
                    + QStringLiteral(" in ") + found->second->getPSRString(rtl),
                std::move(e));
            return;
        }
        PSRWithHead.emplace_hint(found, head, rule);
        ruleLines.insert(rule.get(), lineIndex);
    }
}

void Parser::readClause(const QString& bracketedClause)
{
    constituent = NodeList();
    const std::vector<ClauseItem>& items = readClauseItems(bracketedClause);
    constituent.reserve(items.size());
    for (const ClauseItem& read : items) {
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

int outLength(const NODE& node)
{
    int length = 2 + node.str.size();
    for (const auto& child : node.child)
        length += outLength(*child);
    return length;
}

QChar* writeOut(QChar* at, const NODE& node)
{
    *at++ = QLatin1Char('(');
    at = std::copy(node.str.constData(), node.str.constData() + node.str.size(), at);
    for (const auto& child : node.child)
        at = writeOut(at, *child);
    *at++ = QLatin1Char(')');
    return at;
}

void appendNode(QString& out, const NODE& node)
{
    // Measured first, then written in place: the trace writes whole lists
    // many times per rebuild, and one append per bracket and label was most
    // of its cost.
    const int from = out.size();
    out.resize(from + outLength(node));
    writeOut(out.data() + from, node);
}

} // namespace

void Parser::appendOut(QString& out, const NodeList& list)
{
    int length = 0;
    for (const auto& node : list)
        length += outLength(*node);
    const int from = out.size();
    out.resize(from + length);
    QChar* at = out.data() + from;
    for (const auto& node : list)
        at = writeOut(at, *node);
}

QString Parser::buildOut(const NodeList& list)
{
    QString out;
    appendOut(out, list);
    return out;
}

QString Parser::bOut(const NODE& node)
{
    QString out;
    appendNode(out, node);
    return out;
}

void Parser::printOut(const NodeList& list)
{
    trace::Text t;
    if (QString* out = t.buffer()) {
        appendOut(*out, list);
        out->append(QLatin1Char('\n'));
    }
}

bool Parser::printList(trace::Text& t)
{
    if (!trace::on())
        return false;
    bool hasAt = false;
    for (size_t i = 0; i < constituent.size(); ++i) {
        WrittenForm& form = written[i];
        if (!form.valid) {
            // Written into the room the last form left; a text without
            // room of its own would be given room twice.
            if (form.text.isDetached())
                form.text.resize(0);
            appendNode(form.text, *constituent[i]);
            form.hasAt = form.text.contains(QLatin1Char('@'));
            form.valid = true;
        }
        t.add(form.text);
        hasAt = hasAt || form.hasAt;
    }
    t.add(u'\n');
    return hasAt;
}

QString Parser::join(const QString& joiner, const QStringList& word)
{
    return word.join(joiner);
}
