#pragma once

#include <QString>

#include <functional>

// Tabbed clause (words line, categories line) to bracketed clause "(N(dog)) (V(runs))".
QString fromTabbedText(const QString& text);

// Bracketed clause back to the tabbed clause. Each piece that does not give a
// category and a word is reported through msg(title, text) and left out.
QString toTabbedText(const QString& text, bool rtl,
    const std::function<void(const QString& title, const QString& text)>& msg);
