#include "grammar/PSR.h"

#include "grammar/ParserHost.h"
#include "grammar/Trace.h"

#include <algorithm>

namespace {

void traceLine(const QString& text)
{
    trace::write(text + QLatin1Char('\n'));
}

} // namespace

void PSR::setPSR(const QString& psr, bool rtl, ParserHost& mw)
{
    QStringList pieces = psr.split(QLatin1Char(' '));
    if (rtl)
        std::reverse(pieces.begin(), pieces.end());

    PSRType = pieces.value(0);
    headInx = getHeadInx(pieces);
    constituent = pieces.mid(2);
    patterns.clear();
    patterns.reserve(size_t(constituent.size()));
    for (const QString& daughter : qAsConst(constituent))
        patterns.emplace_back(daughter);

    if (!hasHead()) {
        headInx = -1;
        traceLine(QStringLiteral("getHeadInx could not find head in PSR ") + psr);
        mw.statusBarMsg(QStringLiteral("Error in PSR: could not find head in PSR ") + psr);
        return;
    }
    traceLine(QStringLiteral("getHeadInx found head ") + QString::number(headInx) + QLatin1Char(' ')
        + headText() + QStringLiteral(" in PSR ") + psr);
    if (headText() == PSRType) {
        traceLine(QStringLiteral("getHeadInx found a constituent the same as the PSR name in PSR ")
            + psr);
        mw.statusBarMsg(QStringLiteral("Error in PSR: daughter constituent ") + headText()
            + QStringLiteral(" is the same as the mother node name in PSR ") + psr);
        headInx = -1;
    }
}

int PSR::getHeadInx(const QStringList& PSRAry)
{
    const QString mother = PSRAry.value(0);
    const int first = 2; // pieces before the daughters: mother and arrow
    auto pieceIndex = [](int i) { return QString::number(i); };

    traceLine(QStringLiteral("getHeadInx of ") + mother);

    if (mother.endsWith(QLatin1Char('P'))) {
        const QString stem = mother.left(mother.size() - 1);
        traceLine(QStringLiteral("getHeadInx looking for ") + stem);
        for (int i = first; i < PSRAry.size(); ++i) {
            if (PSRAry.at(i) == stem) {
                traceLine(QStringLiteral("getHeadInx found head ") + stem
                    + QStringLiteral(" at index ") + pieceIndex(i));
                return i - first;
            }
        }
    } else if (mother == QLatin1String("S")) {
        traceLine(QStringLiteral("getHeadInx looking for S"));
        for (int i = first; i < PSRAry.size(); ++i) {
            if (PSRAry.at(i) == QLatin1String("VP")) {
                traceLine(QStringLiteral("getHeadInx found head VP at index ") + pieceIndex(i));
                return i - first;
            }
        }
    }

    traceLine(QStringLiteral("getHeadInx looking for C"));
    for (int i = first; i < PSRAry.size(); ++i) {
        if (PSRAry.at(i) == QLatin1String("C")) {
            traceLine(QStringLiteral("getHeadInx found C at index ") + pieceIndex(i));
            return i - first;
        }
    }

    const QString stem = mother.left(mother.size() - 1);
    traceLine(QStringLiteral("getHeadInx looking for constituent starting with ") + stem);
    for (int i = first; i < PSRAry.size(); ++i) {
        // An empty stem takes the first daughter, empty or not.
        if (stem.isEmpty() || PSRAry.at(i).startsWith(stem)) {
            traceLine(QStringLiteral("getHeadInx found head ") + stem + QStringLiteral(" at index ")
                + pieceIndex(i));
            return i - first;
        }
    }

    traceLine(QStringLiteral(
        "getHeadInx looking for any other non-optional constituent not the same as name"));
    for (int i = first; i < PSRAry.size(); ++i) {
        const QString& daughter = PSRAry.at(i);
        if (!daughter.startsWith(QLatin1Char('(')) && daughter != mother) {
            traceLine(QStringLiteral("getHeadInx Could not find head for phrase ") + mother
                + QStringLiteral(" assuming ") + daughter);
            return i - first;
        }
    }

    traceLine(QStringLiteral("getHeadInx could not find head for phrase ") + mother);
    return -1;
}

QString PSR::getPSRString(bool rtl) const
{
    return rtl ? QStringLiteral(" -> ") + PSRType : PSRType + QStringLiteral(" <- ");
}
