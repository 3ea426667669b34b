// The Windows directory is where the program's profile file lives; there is no system directory.
#include "systemdirectories.h"

#include "profilelocation.h"

#include <cstring>
#include <string>

UINT GetSystemDirectoryA(char* /*buffer*/, UINT /*size*/)
{
    return 0;
}

UINT GetWindowsDirectoryA(char* buffer, UINT size)
{
    const std::string directory = ProfileFilePath().parent_path().string();
    if (directory.empty())
        return 0;
    const auto length = static_cast<UINT>(directory.size());
    if (length >= size)
        return length + 1;
    std::memcpy(buffer, directory.c_str(), length + 1);
    return length;
}
