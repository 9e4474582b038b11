#pragma once

#include <QStringList>

class QWidget;
struct ExportChoice;

// The files an export would write (the one file, or one per clause into the
// folder) that exist already.
QStringList existingExportFiles(const ExportChoice& choice, int clauseCount);

// Asks once before an export writes over earlier files; true when it may go
// on: nothing would be replaced, or the user chose Replace.
bool mayReplaceExportFiles(QWidget* parent, const ExportChoice& choice, int clauseCount);
