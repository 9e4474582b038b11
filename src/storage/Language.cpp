/*
 * Sets the name; the other fields keep their header defaults.
 */
#include "storage/Language.h"

Language::Language(const QString& name)
    : LanguageName(name)
{
}
