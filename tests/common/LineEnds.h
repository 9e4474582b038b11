#pragma once

#include <QByteArray>
#include <QString>

// Which line end each file and stream the program writes carries on this
// platform. The tests state their expected texts with "\n" and pass them
// through here, so one expectation holds on every platform and a line end
// written wrong still fails the comparison.
namespace lineEnds {

// The streams of the command line, named in the table beside the files.
inline const QString standardOutput = QStringLiteral("(standard output)");
inline const QString standardError = QStringLiteral("(standard error)");
// A tree text written by export --format penn or brackets --output FILE:
// the same bytes standard output carries.
inline const QString treeText = QStringLiteral("(tree text)");

// The C runtime's text mode: what a text stream or file opened as text ends
// its lines with.
inline QByteArray platform()
{
#ifdef Q_OS_WIN
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

// `name` is a file name (a path's last part) or one of the streams above.
inline QByteArray of(const QString& name)
{
    struct Entry {
        QString name;
        bool suffix; // any file whose name ends so
        QByteArray end;
    };
    static const Entry table[] = {
        { QStringLiteral("Quorvane.opt"), false, platform() },
        { QStringLiteral("Quorvane.stdout.log.txt"), false, platform() },
        { QStringLiteral("Quorvane.stderr.log.txt"), false, platform() },
        { standardOutput, false, platform() },
        { standardError, false, platform() },
        { treeText, false, platform() },
        // The rule file: CR LF on every platform.
        { QStringLiteral("PSRs.txt"), true, QByteArrayLiteral("\r\n") },
    };
    const QString file = name.section(QLatin1Char('/'), -1);
    for (const Entry& e : table)
        if (e.suffix ? file.endsWith(e.name) : file == e.name)
            return e.end;
    // The clause file and the other UTF-8 files: byte for byte.
    return QByteArrayLiteral("\n");
}

// `text`, written with "\n", as the program writes it to `name`.
inline QByteArray written(const QString& name, QByteArray text)
{
    return text.replace('\n', of(name));
}
inline QString written(const QString& name, QString text)
{
    return text.replace(QLatin1Char('\n'), QString::fromLatin1(of(name)));
}
inline QByteArray written(const QString& name, const char* text)
{
    return written(name, QByteArray(text));
}

// What was read from `name`, with its line end made "\n". A bare "\n" where
// the line end is "\r\n" is shown, not passed over, so that comparing the
// result still catches a line written with the wrong end.
inline QByteArray normalised(const QString& name, const QByteArray& bytes)
{
    const QByteArray end = of(name);
    if (end == "\n")
        return bytes;
    QByteArray result;
    result.reserve(bytes.size());
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.mid(i, end.size()) == end) {
            result += '\n';
            i += end.size() - 1;
        } else if (bytes.at(i) == '\n') {
            result += "<bare LF>";
        } else {
            result += bytes.at(i);
        }
    }
    return result;
}
inline QString normalised(const QString& name, const QString& text)
{
    return QString::fromUtf8(normalised(name, text.toUtf8()));
}

} // namespace lineEnds
