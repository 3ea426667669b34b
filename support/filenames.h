// The program directory and two small file-name operations built on the platform's paths.
#pragma once

#include <climits>
#include <string>

// The longest path the platform takes, its NUL included.
constexpr std::size_t MAX_PATH = PATH_MAX;
// The platform's directory separator.
#ifdef _WIN32
constexpr char kDirectorySeparator = '\\';
#else
constexpr char kDirectorySeparator = '/';
#endif

// Writes the directory of the program's executable, ending in the separator, into buffer (at
// least MAX_PATH bytes) and returns buffer. A directory that does not fit gives an empty text.
char* GetModuleDirectory(char* buffer);

// Whether the path names something present in the file system, a file or a directory. False
// for a null path and for a path of MAX_PATH characters or more.
bool FileExists(const char* path);

// Unless text is empty, makes it end in exactly one directory separator.
void AppendBackslash(std::string& text);
