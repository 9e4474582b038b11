#pragma once

#include <QString>

// One language of the settings file: its tab, its files and its font.
class Language {
public:
    explicit Language(const QString& name);

    QString LanguageName;
    QString FontName = "Times New Roman";
    int FontSize = 10;
    QString Keyboard;
    bool rtl = false;
    int currentClause = 0;
};
