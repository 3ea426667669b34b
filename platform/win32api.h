// The few Windows calls the stand-ins make on Windows, behind names of our own: the files that
// use them also see the program's own Windows-named types, which must not meet <windows.h>.
#pragma once

#include <filesystem>

namespace win32 {

// The path of the running executable (GetModuleFileNameW, grown until the path fits).
std::filesystem::path ModuleFileName();
// The path made absolute and normal (GetFullPathNameW) in the extended-length form (\\?\C:\...,
// \\?\UNC\server\share\...) that the wide file functions take beyond 260 characters. Device
// paths and paths that cannot be made absolute stay as they are.
std::filesystem::path ExtendedLengthPath(const std::filesystem::path& path);
// The user's roaming application-data folder, %APPDATA%; empty when there is none.
std::filesystem::path RoamingAppDataFolder();
// GetSystemDirectoryA and GetWindowsDirectoryA, as they are.
unsigned SystemDirectoryA(char* buffer, unsigned size);
unsigned WindowsDirectoryA(char* buffer, unsigned size);

} // namespace win32
