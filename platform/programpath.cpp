// The executable's path, read once: from the process's own link on Linux, from the system on
// Windows.
#include "programpath.h"

#include "pathoverride.h"

#ifdef _WIN32
#include "win32api.h"
#endif

#include <system_error>
#include <utility>

namespace {

PathOverride g_override;

std::filesystem::path RealExecutablePath()
{
#ifdef _WIN32
    static const std::filesystem::path path = win32::ModuleFileName();
#else
    static const std::filesystem::path path = [] {
        std::error_code error;
        return std::filesystem::read_symlink("/proc/self/exe", error);
    }();
#endif
    return path;
}

} // namespace

std::filesystem::path ExecutablePath()
{
    return g_override.Or(RealExecutablePath);
}

void OverrideExecutablePath(std::filesystem::path path)
{
    g_override.Set(std::move(path));
}
