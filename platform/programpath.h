// Where the running program lives: the executable's real path, as GetModuleFileName reports it.
#pragma once

#include <filesystem>

// The executable's absolute path (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path ExecutablePath();
