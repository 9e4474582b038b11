// The command line's reading of its arguments: any arguments give help, the
// version, an export or a check with sane parameters, or one line naming the
// problem.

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
    switch (read.action) {
    case CommandLine::Usage:
        if (read.error.isEmpty() || read.error.contains(QLatin1Char('\n')))
            fuzz::fail("a usage error that is not one line", read.error.toUtf8());
        break;
    case CommandLine::Export: {
        const ExportParameters& p = read.parameters;
        if (p.clause < 0 || p.options.dpi <= 0 || p.options.widthCm < 0 || p.output.isEmpty())
            fuzz::fail("export parameters out of range", arguments.join(QLatin1Char('|')).toUtf8());
        break;
    }
    case CommandLine::Check:
        // A language is named, or left to the settings; never an empty name.
        if (!read.check.language.isNull() && read.check.language.isEmpty())
            fuzz::fail(
                "check of an empty language name", arguments.join(QLatin1Char('|')).toUtf8());
        break;
    case CommandLine::CheckHelp:
    case CommandLine::Help:
    case CommandLine::Version:
        break;
    }
    return 0;
}
