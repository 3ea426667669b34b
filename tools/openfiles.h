// How many files the test process holds open, to show that a reader closes what it opens.
#pragma once

#include <cstddef>

#ifdef _WIN32
#include <io.h>
#else
#include <filesystem>
#include <iterator>
#endif

inline std::size_t OpenFileCount()
{
#ifdef _WIN32
    // The C runtime's descriptors: the readers open files through them.
    constexpr int kDescriptorsProbed = 2048;
    std::size_t count = 0;
    for (int descriptor = 0; descriptor < kDescriptorsProbed; ++descriptor)
        if (_get_osfhandle(descriptor) != -1)
            ++count;
    return count;
#else
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                      std::filesystem::directory_iterator()));
#endif
}
