// The Windows calls themselves; only this file and the clipboard converter include <windows.h>.
#include "win32api.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string>

namespace win32 {

std::filesystem::path ModuleFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::filesystem::path RoamingAppDataFolder()
{
    PWSTR folder = nullptr;
    std::filesystem::path result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder)))
        result = folder;
    CoTaskMemFree(folder);
    return result;
}

unsigned SystemDirectoryA(char* buffer, unsigned size)
{
    return GetSystemDirectoryA(buffer, size);
}

unsigned WindowsDirectoryA(char* buffer, unsigned size)
{
    return GetWindowsDirectoryA(buffer, size);
}

} // namespace win32
