// Location of the profile file: the user's configuration directory (%APPDATA% on Windows) and the
// executable's name.
#include "profilelocation.h"

#include "pathtext.h"
#include "programpath.h"

#ifdef _WIN32
#include "win32api.h"
#endif

#include <QStandardPaths>
#include <QString>

namespace {

std::filesystem::path& OverriddenPath()
{
    static std::filesystem::path path;
    return path;
}

} // namespace

std::filesystem::path ProfileFilePath()
{
    if (!OverriddenPath().empty())
        return OverriddenPath();
#ifdef _WIN32
    // The user's own settings folder: the Windows directory is not writable for users.
    const std::filesystem::path directory = win32::RoamingAppDataFolder();
#else
    const std::filesystem::path directory =
        PathOfQString(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
#endif
    std::filesystem::path name = ExecutablePath().stem();
    name += ".INI";
    return directory / name;
}

void OverrideProfileFilePath(std::filesystem::path path)
{
    OverriddenPath() = std::move(path);
}
