// The executable's path, read once: from the process's own link on Linux, from the system on
// Windows.
#include "programpath.h"

#ifdef _WIN32
#include "win32api.h"
#endif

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
#ifdef _WIN32
    static const std::filesystem::path path = win32::ModuleFileName();
#else
    static const std::filesystem::path path = [] {
        std::error_code error;
        return std::filesystem::read_symlink("/proc/self/exe", error);
    }();
#endif
    return OverriddenPath().empty() ? path : OverriddenPath();
}

void OverrideExecutablePath(std::filesystem::path path)
{
    OverriddenPath() = std::move(path);
}
