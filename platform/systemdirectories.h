// The system directories (GetSystemDirectory, GetWindowsDirectory): the system's own on Windows.
// Linux has no system directory of that kind; there the Windows directory is the folder that
// holds the profile file.
#pragma once

#include "windowstypes.h"

// Both write the directory with its NUL into buffer when it fits and return its length; when it
// does not fit they return the size a buffer needs, NUL included; 0 when there is no directory.
UINT GetSystemDirectoryA(char* buffer, UINT size);
UINT GetWindowsDirectoryA(char* buffer, UINT size);
