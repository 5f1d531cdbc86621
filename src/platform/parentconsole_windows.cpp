// SPDX-License-Identifier: MIT
#include "parentconsole.h"

#include <windows.h>

#include <cstdio>

namespace {

// Finds which standard streams have no usable handle, attaches to the parent's console and reopens
// just those on it.
bool leadsNowhere(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

} // namespace

void reachParentConsole()
{
    // Both are noted before attaching, so that a redirected stream is left alone.
    const bool output = leadsNowhere(STD_OUTPUT_HANDLE);
    const bool error = leadsNowhere(STD_ERROR_HANDLE);
    // Without a parent console the attach fails and both streams stay as they were.
    if (!(output || error) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (output)
        std::freopen("CONOUT$", "w", stdout);
    if (error)
        std::freopen("CONOUT$", "w", stderr);
}
