// One whole rebuild: rules as typed into the rules pane, a clause as typed
// into the clause pane, through the driver and every combining pass.

#include "FuzzSupport.h"
#include "grammar/ParseResult.h"
#include "grammar/Parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    if (size == 0)
        return 0;
    const bool rtl = data[0] & 1;
    const QList<QByteArray> texts = fuzz::parts(data + 1, size - 1, 2);
    const QString clause = QString::fromUtf8(texts[1]);
    Parser parser;
    const QString first
        = parser.parse(QString::fromUtf8(texts[0]).split('\n'), clause, rtl).bracketedParse;
    // A second rebuild on the same parser, as every keystroke makes.
    if (parser.parse(QString::fromUtf8(texts[0]).split('\n'), clause, rtl).bracketedParse != first)
        fuzz::fail("the same rebuild twice gives two outputs", texts[0] + "|" + texts[1]);
    return 0;
}
