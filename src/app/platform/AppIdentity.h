#pragma once

#include <QString>

// Gives the process an application identity of its own, so the desktop
// groups its windows under the program rather than under a generic host.
void setApplicationIdentity(const QString& id);
