#pragma once

#include "storage/Workspace.h"

#include <optional>

// How the window may open its working folder: with the folder's lock, for
// reading and writing; when another running window holds it, read-only if
// the user asks for that; nothing when the user would rather quit.
std::optional<Workspace::Access> folderAccessForWindow(Workspace& workspace);
