// On Windows the system directories are the system's own.
#include "systemdirectories.h"

#include "win32api.h"

UINT GetSystemDirectoryA(char* buffer, UINT size)
{
    return win32::SystemDirectoryA(buffer, size);
}

UINT GetWindowsDirectoryA(char* buffer, UINT size)
{
    return win32::WindowsDirectoryA(buffer, size);
}
