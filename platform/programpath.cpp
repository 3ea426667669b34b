// The executable's path, read once from the process's own link.
#include "programpath.h"

#include <system_error>

std::filesystem::path ExecutablePath()
{
    static const std::filesystem::path path = [] {
        std::error_code error;
        return std::filesystem::read_symlink("/proc/self/exe", error);
    }();
    return path;
}
