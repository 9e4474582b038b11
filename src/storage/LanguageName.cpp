/*
 * Tests a language name against one rule after another and stops at the first it breaks, handing
 * the reason out through refuse(). The empty check has to come first, because a later one looks at
 * the last character. The name itself is never altered, so the caller has to turn a refused one
 * away.
 */
#include "storage/LanguageName.h"

#include <QFile>
#include <QStringList>

namespace {

bool refuse(QString* reason, const QString& why)
{
    // A caller that needs only the answer may pass null.
    if (reason)
        *reason = why;
    return false;
}

bool isDeviceName(const QString& stem)
{
    static const QStringList fixed = { "CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$" };
    const QString upper = stem.toUpper();
    if (fixed.contains(upper))
        return true;
    if (upper.size() != 4 || !(upper.startsWith("COM") || upper.startsWith("LPT")))
        return false;
    // Windows also takes the superscripts ¹, ² and ³ as port digits, so "COM¹" is refused like
    // "COM1", while "COM0" passes.
    const QChar digit = upper[3];
    return (digit >= u'1' && digit <= u'9') || digit == QChar(0x00B9) || digit == QChar(0x00B2)
        || digit == QChar(0x00B3);
}

// The longest name the folder gets from a language name: its expected
// parses, kept aside under the last free name.
const char longestEnding[] = "Expected.txt.unreadable.999";

// Common file systems (ext4, XFS, Btrfs, NTFS, APFS) hold names of up to
// 255 units: bytes of the name's encoding on disk, or UTF-16 on Windows.
bool fitsInAFileName(const QString& name)
{
    // The ending takes 27 units, which leaves 228 for the language name.
    const QString longest = name + QLatin1String(longestEnding);
#ifdef Q_OS_WIN
    return longest.size() <= 255;
#else
    return QFile::encodeName(longest).size() <= 255;
#endif
}

} // namespace

bool isSafeLanguageName(const QString& name, QString* reason)
{
    if (name.isEmpty())
        return refuse(reason, "The language name is empty.");
    if (name.contains(u'/') || name.contains(u'\\'))
        return refuse(reason, "The language name \"" + name + "\" holds a path separator.");
    if (name.contains(".."))
        return refuse(reason, "The language name \"" + name + "\" holds \"..\".");
    if (name.contains(u':'))
        return refuse(reason, "The language name \"" + name + "\" holds a colon.");
    for (const QChar c : name) {
        if (QStringLiteral("<>\"|?*").contains(c))
            return refuse(reason,
                "The language name \"" + name + "\" holds " + c
                    + ", which file names cannot hold.");
        if (c.category() == QChar::Other_Control)
            return refuse(reason, "The language name holds a control character.");
    }
    if (!name.isValidUtf16())
        return refuse(reason, "The language name holds a broken character.");
    if (name.back().isSpace())
        return refuse(reason, "The language name \"" + name + "\" ends with white space.");
    if (!fitsInAFileName(name))
        return refuse(reason, "The language name is too long for the file names made from it.");
    // Windows ignores what follows the first dot in a device name: "con.old" gives the stem "con"
    // and is refused.
    QString stem = name.section(u'.', 0, 0);
    // White space before the dot does not hide a device either: "NUL .x" is cut to "NUL".
    while (!stem.isEmpty() && stem.back().isSpace())
        stem.chop(1);
    if (isDeviceName(stem))
        return refuse(reason, "The language name \"" + name + "\" is a reserved device name.");
    return true;
}
