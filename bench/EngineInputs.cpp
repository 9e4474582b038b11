/*
 * Supplies the engine benchmarks with rules and clauses, some read from the shipped examples and
 * some generated to a requested size. The example lists are built on the first call and kept for
 * the rest of the run, so callers share one list by reference.
 */
#include "EngineInputs.h"

#include "grammar/ClauseNotation.h"
#include "grammar/Trace.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace engineinputs {
namespace {

QString readExample(const char* name)
{
    QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/examples/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read examples/%s\n", name);
        std::exit(1);
    }
    QString text = QString::fromUtf8(file.readAll());
    // Lines are later split at the newline alone, so a carriage return left here would stay on the
    // end of each.
    text.remove(QLatin1Char('\r'));
    // Clause files begin with a mangled byte-order mark.
    const QString mangledBom = QStringLiteral("\u00EF\u00BB\u00BF");
    if (text.startsWith(mangledBom))
        text.remove(0, mangledBom.size());
    return text;
}

} // namespace

const QStringList& englishRules()
{
    static const QStringList rules = readExample("EnglishPSRs.txt").split(QLatin1Char('\n'));
    return rules;
}

const QStringList& englishClauses()
{
    static const QStringList clauses = [] {
        // Runs while benchmarks register, before any output is wanted.
        const trace::Sink previous = trace::setSink([](const QString&) {});
        QStringList tabbed;
        for (const QString& line : readExample("EnglishClauses.txt").split(QLatin1Char('\n'))) {
            if (!line.isEmpty())
                tabbed << toTabbedText(line, false, nullptr);
        }
        // The sink is global to later parses, so the caller's one goes back before the list is
        // returned.
        trace::setSink(previous);
        return tabbed;
    }();
    return clauses;
}

QStringList grammarOfRules(int count)
{
    QStringList rules = englishRules();
    // The count includes the shipped lines, blank ones too; a count below theirs returns them all,
    // uncut.
    for (int i = 0; rules.size() < count; ++i)
        rules << QStringLiteral("F%1P <- (G%1)* F%1 (H%1|K%1)").arg(i);
    return rules;
}

QString parkClause(int words)
{
    static const char* const first[][2] = { { "the", "Det" }, { "big", "Adj" }, { "dog", "N" },
        { "saw", "V" }, { "a", "Det" }, { "cat", "N" } };
    static const char* const more[][2] = { { "in", "P" }, { "the", "Det" }, { "park", "N" },
        { "with", "P" }, { "a", "Det" }, { "hat", "N" } };
    QStringList ws;
    QStringList cats;
    for (int i = 0; i < words; ++i) {
        // The thirteenth word has i = 12, and (12 - 6) % 6 = 0 starts again at "in".
        const auto& w = i < 6 ? first[i] : more[(i - 6) % 6];
        ws << QLatin1String(w[0]);
        cats << QLatin1String(w[1]);
    }
    return ws.join(QLatin1Char('\t')) + QLatin1Char('\n') + cats.join(QLatin1Char('\t'));
}

} // namespace engineinputs
