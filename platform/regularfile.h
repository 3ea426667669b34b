// Opening a file by its path only when it is a regular file. Opening never waits: a FIFO without
// a writer, a device or a directory in a file's place is refused at once, like a file that cannot
// be opened, so no file beside the program or in the settings can block the window.
#pragma once

#include <cstdio>
#include <filesystem>

enum class FileAccess
{
    read,
    write,
    readWrite,
};

// Returns a descriptor of the file, or -1 with errno set; create makes the file or empties it.
int OpenRegularFile(const std::filesystem::path& path, FileAccess access, bool create = false);

// The file opened for binary reading as a C stream, or null with errno set.
std::FILE* OpenRegularFileForReading(const std::filesystem::path& path);

// Whether anything of that name is present, a file of any kind or a directory (access mode 0).
bool PathIsPresent(const std::filesystem::path& path);
