#pragma once

#include <QIcon>

// The program's icon, drawn from its vector picture at whatever size and
// density it is asked for; the bitmap only where vector pictures cannot be
// read.
QIcon applicationIcon();
