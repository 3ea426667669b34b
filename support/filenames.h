// The program directory and two small file-name operations built on the platform's paths. Paths
// are the file system's own (wide on Windows), so a folder may have any name and any depth.
#pragma once

#include "platform/pathrules.h"

#include <filesystem>
#include <string>

// The directory of the program's executable, ending in the separator; empty when the
// executable's path cannot be read.
std::filesystem::path GetModuleDirectory();

// Whether the path names something present in the file system, a file or a directory. False
// for an empty path and for a path of MAX_PATH characters or more.
bool FileExists(const std::filesystem::path& path);

// Unless it is empty, makes the text or the path end in exactly one directory separator.
void AppendBackslash(std::string& text);
void AppendBackslash(std::filesystem::path& path);
