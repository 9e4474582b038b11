#pragma once

#include <QByteArray>

// Well-formedness of an RTF document as far as groups and escapes go:
// braces balance outside escapes, the document is one group, every backslash
// starts a known control symbol or a control word, \'hh has two hex digits,
// \uN stays within 16 bits, and nothing but 7-bit text appears.
// Returns an empty string when the document is well formed, otherwise why not.
inline QByteArray rtfProblem(const QByteArray& doc)
{
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    auto isHex
        = [&](char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    auto at = [](int i) { return "at byte " + QByteArray::number(i); };

    if (!doc.startsWith("{\\rtf1"))
        return "does not start with {\\rtf1";
    int depth = 0;
    const int n = doc.size();
    for (int i = 0; i < n; ++i) {
        const char c = doc[i];
        if (static_cast<unsigned char>(c) >= 0x80)
            return "8-bit byte " + at(i);
        if (c == '\0')
            return "NUL byte " + at(i);
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth < 0)
                return "unbalanced } " + at(i);
            if (depth == 0 && i != n - 1)
                return "text after the document's group " + at(i);
        } else if (c == '\\') {
            if (i + 1 >= n)
                return "backslash at the end";
            const char d = doc[i + 1];
            if (isLetter(d)) {
                int j = i + 1;
                while (j < n && isLetter(doc[j]))
                    ++j;
                const QByteArray word = doc.mid(i + 1, j - i - 1);
                if (word.size() > 32)
                    return "control word longer than 32 letters " + at(i);
                int k = j;
                if (k < n && doc[k] == '-')
                    ++k;
                const int digitsStart = k;
                while (k < n && isDigit(doc[k]))
                    ++k;
                if (k == digitsStart)
                    k = j; // a lone '-' is text, not part of the word
                if (word == "u") {
                    if (k == j)
                        return "\\u without a number " + at(i);
                    bool ok = false;
                    const int value = doc.mid(j, k - j).toInt(&ok);
                    if (!ok || value < -32768 || value > 65535)
                        return "\\u out of range " + at(i);
                }
                i = k - 1;
            } else if (d == '\'') {
                if (i + 3 >= n || !isHex(doc[i + 2]) || !isHex(doc[i + 3]))
                    return "\\' without two hex digits " + at(i);
                i += 3;
            } else if (d == '\\' || d == '{' || d == '}' || d == '*' || d == '~' || d == '-'
                || d == '_' || d == '|' || d == ':' || d == '\r' || d == '\n') {
                i += 1;
            } else {
                return "unknown control symbol \\" + QByteArray(1, d) + " " + at(i);
            }
        }
    }
    if (depth != 0)
        return "unbalanced { (" + QByteArray::number(depth) + " left open)";
    return QByteArray();
}
