// The executable's path, read once from the process's own link.
#include "programpath.h"

#include <system_error>
#include <utility>

namespace {

std::filesystem::path& OverriddenPath()
{
    static std::filesystem::path path;
    return path;
}

} // namespace

std::filesystem::path ExecutablePath()
{
    static const std::filesystem::path path = [] {
        std::error_code error;
        return std::filesystem::read_symlink("/proc/self/exe", error);
    }();
    return OverriddenPath().empty() ? path : OverriddenPath();
}

void OverrideExecutablePath(std::filesystem::path path)
{
    OverriddenPath() = std::move(path);
}
