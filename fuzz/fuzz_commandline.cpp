// The command line's reading of its arguments: any arguments give a text to
// show (help, the version), a run of a known command with sane parameters,
// or one line naming the problem.

#include "FuzzSupport.h"
#include "cli/CommandLine.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::silenceTrace();
    QStringList arguments { QStringLiteral("quorvane") };
    for (const QByteArray& part : fuzz::bytes(data, size).split('\0'))
        arguments << QString::fromUtf8(part);
    wantsCommandLine(arguments);
    const CommandLine read = parseCommandLine(arguments);
    const QByteArray given = arguments.join(QLatin1Char('|')).toUtf8();
    switch (read.action) {
    case CommandLine::Usage:
        if (read.text.isEmpty() || read.text.contains(QLatin1Char('\n')))
            fuzz::fail("a usage error that is not one line", read.text.toUtf8());
        break;
    case CommandLine::Run:
        if (read.command == QLatin1String("export") && !read.treeText) {
            const ExportParameters& p = read.parameters;
            if (p.clause < 0 || p.options.dpi <= 0 || p.options.widthCm < 0 || p.output.isEmpty())
                fuzz::fail("export parameters out of range", given);
        } else if (read.command == QLatin1String("check")) {
            // A language is named, or left to the settings; never an empty name.
            if (!read.check.language.isNull() && read.check.language.isEmpty())
                fuzz::fail("check of an empty language name", given);
        } else if (read.command != QLatin1String("export")
            && read.command != QLatin1String("import")) {
            fuzz::fail("a run of no known command", given);
        }
        break;
    case CommandLine::Help:
        if (read.text.isEmpty())
            fuzz::fail("help without a text", given);
        break;
    }
    return 0;
}
