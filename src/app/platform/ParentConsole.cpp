#include "app/platform/ParentConsole.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdio>

namespace {

// A stream the shell redirected (quorvane export ... > out.txt, or a pipe)
// has a handle already and is left to it.
bool hasHandle(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

} // namespace

void useParentConsole()
{
    const bool outAlready = hasHandle(STD_OUTPUT_HANDLE);
    const bool errAlready = hasHandle(STD_ERROR_HANDLE);
    if (outAlready && errAlready)
        return;
    // Started from Explorer there is no parent console; nothing is printed
    // anywhere then, as before.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outAlready)
        std::freopen("CONOUT$", "w", stdout);
    if (!errAlready)
        std::freopen("CONOUT$", "w", stderr);
}
#else
void useParentConsole()
{
}
#endif
