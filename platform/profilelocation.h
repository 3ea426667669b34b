// The application's profile file: named after the executable with ".INI" appended, kept in the
// user's configuration directory.
#pragma once

#include <filesystem>

// The profile file of this program, or the path set by OverrideProfileFilePath.
std::filesystem::path ProfileFilePath();

// Test seam: makes ProfileFilePath return path; an empty path restores the default.
void OverrideProfileFilePath(std::filesystem::path path);
