// The platform's rules for paths (MAX_PATH and the directory separator).
#pragma once

#include <cstddef>

// The longest path the platform takes, in its own characters, the NUL included: on Windows the
// limit of the wide file functions, which the program reaches through extended-length paths.
extern const std::size_t MAX_PATH;
// "/" on Linux, "\" on Windows.
extern const char kDirectorySeparator;
