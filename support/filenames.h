// The program directory and two small file-name operations built on the platform's paths. Paths
// are the file system's own (wide on Windows), so a folder may have any name and any depth.
#pragma once

#include <climits>
#include <cstddef>
#include <filesystem>
#include <string>

// The longest path the platform takes, in its own characters, the NUL included: on Windows the
// limit of the wide file functions, which the program reaches through extended-length paths.
#ifdef _WIN32
constexpr std::size_t MAX_PATH = 32767;
constexpr char kDirectorySeparator = '\\';
#else
constexpr std::size_t MAX_PATH = PATH_MAX;
constexpr char kDirectorySeparator = '/';
#endif

// The directory of the program's executable, ending in the separator; empty when the
// executable's path cannot be read.
std::filesystem::path GetModuleDirectory();

// Whether the path names something present in the file system, a file or a directory. False
// for an empty path and for a path of MAX_PATH characters or more.
bool FileExists(const std::filesystem::path& path);

// Unless it is empty, makes the text or the path end in exactly one directory separator.
void AppendBackslash(std::string& text);
void AppendBackslash(std::filesystem::path& path);
