/*
 * On Windows, attaches the parent's console when output or errors lead nowhere and reopens only
 * those streams on it; elsewhere it does nothing.
 */
#include "parent_console.h"

#ifdef _WIN32

#include <cstdio>
#include <windows.h>

namespace {

bool LeadsSomewhere(DWORD which)
{
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void UseParentConsoleForOutput()
{
    const bool output = LeadsSomewhere(STD_OUTPUT_HANDLE);
    const bool errors = LeadsSomewhere(STD_ERROR_HANDLE);
    // Short-circuit order matters: AttachConsole is tried only when one of the streams needs it.
    if ((output && errors) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The messages are UTF-8.
    ::SetConsoleOutputCP(CP_UTF8);
    if (!output)
        (void)std::freopen("CONOUT$", "w", stdout);
    if (!errors)
        (void)std::freopen("CONOUT$", "w", stderr);
}

#else

void UseParentConsoleForOutput() {}

#endif
