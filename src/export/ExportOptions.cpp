/*
 * Translates between export formats, their names and file suffixes, and builds the names of
 * numbered export files. Reading accepts aliases such as "tex" and "tif", while writing gives one
 * fixed spelling per format. Unknown input yields an empty optional.
 */
#include "export/ExportOptions.h"

#include <QFileInfo>

std::optional<ExportFormat> exportFormatNamed(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("svg"))
        return ExportFormat::Svg;
    if (n == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    if (n == QLatin1String("png"))
        return ExportFormat::Png;
    if (n == QLatin1String("latex") || n == QLatin1String("tex"))
        return ExportFormat::Latex;
    if (n == QLatin1String("rtf"))
        return ExportFormat::Rtf;
    if (n == QLatin1String("eps"))
        return ExportFormat::Eps;
    if (n == QLatin1String("tiff") || n == QLatin1String("tif"))
        return ExportFormat::Tiff;
    return std::nullopt;
}

std::optional<ExportFormat> exportFormatOfPath(const QString& path)
{
    // Just the part after the last dot counts, so "a.b.svg" gives "svg".
    const QString suffix = QFileInfo(path).suffix();
    // "latex" names a format but is no file suffix here: "tree.latex" is refused although
    // exportFormatNamed would take it, and "tree.tex" passes.
    if (suffix.compare(QLatin1String("latex"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return suffix.isEmpty() ? std::nullopt : exportFormatNamed(suffix);
}

QString exportFormatName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Svg:
        return QStringLiteral("svg");
    case ExportFormat::Pdf:
        return QStringLiteral("pdf");
    case ExportFormat::Png:
        return QStringLiteral("png");
    case ExportFormat::Latex:
        return QStringLiteral("latex");
    case ExportFormat::Rtf:
        return QStringLiteral("rtf");
    case ExportFormat::Eps:
        return QStringLiteral("eps");
    case ExportFormat::Tiff:
        return QStringLiteral("tiff");
    }
    return QString();
}

QString exportSuffix(ExportFormat format)
{
    return format == ExportFormat::Latex ? QStringLiteral("tex") : exportFormatName(format);
}

QString exportFileName(
    const QString& language, int clauseNumber, int clauseCount, ExportFormat format)
{
    // With 120 clauses the width is 3, so clause 7 becomes "007"; a count of 0 is treated as 1.
    const int digits = QString::number(qMax(clauseCount, 1)).size();
    return language + QLatin1Char('-')
        + QStringLiteral("%1").arg(clauseNumber, digits, 10, QLatin1Char('0')) + QLatin1Char('.')
        + exportSuffix(format);
}
