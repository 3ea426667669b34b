// Where the running program lives: the executable's real path, as GetModuleFileName reports it.
#pragma once

#include <filesystem>

// The executable's absolute path (from /proc/self/exe or GetModuleFileNameW), or the path set by
// OverrideExecutablePath; empty when it cannot be read.
std::filesystem::path ExecutablePath();

// Test seam: makes ExecutablePath return path, so that a temporary directory serves as the
// program directory; an empty path restores the real one.
void OverrideExecutablePath(std::filesystem::path path);
