// The few Windows calls the stand-ins make on Windows, behind names of our own: the files that
// use them also see the program's own Windows-named types, which must not meet <windows.h>.
#pragma once

#include <filesystem>

namespace win32 {

// The path of the running executable (GetModuleFileNameW, grown until the path fits).
std::filesystem::path ModuleFileName();
// The user's roaming application-data folder, %APPDATA%; empty when there is none.
std::filesystem::path RoamingAppDataFolder();
// GetSystemDirectoryA and GetWindowsDirectoryA, as they are.
unsigned SystemDirectoryA(char* buffer, unsigned size);
unsigned WindowsDirectoryA(char* buffer, unsigned size);

} // namespace win32
