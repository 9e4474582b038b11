#pragma once

#include <QByteArray>
#include <QString>

class QTemporaryDir;

// The files the benchmarks set up their working folders with. Any failure
// ends the run: a figure measured on a half-written folder means nothing.
namespace benchfiles {

// A file of the shipped example languages, as bytes.
QByteArray exampleFile(const QString& name);
void writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

} // namespace benchfiles
