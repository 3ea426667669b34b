// The Windows calls themselves; only this file and the clipboard converter include <windows.h>.
#include "win32api.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string>

namespace win32 {

// Wraps system path queries as filesystem paths or plain character buffers. The two queries that
// fill a wide string start with MAX_PATH characters and retry with a larger buffer until the
// result fits. The functions share no state and need no order of calls.
std::filesystem::path ModuleFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A truncated result reports the whole buffer size, so equality means too small: 260 of
        // 260 doubles the buffer to 520.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::filesystem::path ExtendedLengthPath(const std::filesystem::path& path)
{
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return path;
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        // When the buffer is too small, the call returns the size it needs, terminating zero
        // included, so the next round normally fits.
        full.resize(length);
    }
    const std::wstring_view text = full;
    if (text.rfind(L"\\\\", 0) == 0) {
        // Already extended (\\?\) or a device (\\.\); otherwise a share.
        if (text.size() > 3 && text[3] == L'\\' && (text[2] == L'?' || text[2] == L'.'))
            return full;
        // \\server\share becomes \\?\UNC\server\share, as substr(2) drops the two leading
        // backslashes.
        return L"\\\\?\\UNC\\" + full.substr(2);
    }
    if (text.size() >= 3 && text[1] == L':' && text[2] == L'\\')
        return L"\\\\?\\" + full;
    return full;
}

std::filesystem::path RoamingAppDataFolder()
{
    PWSTR folder = nullptr;
    std::filesystem::path result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder)))
        result = folder;
    // The string must be released even after a failed call; CoTaskMemFree accepts null.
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
