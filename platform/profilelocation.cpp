// Location of the profile file: the user's configuration directory (%APPDATA% on Windows) and the
// executable's name.
#include "profilelocation.h"

#include "pathoverride.h"
#include "pathtext.h"
#include "programpath.h"

#ifdef _WIN32
#include "win32api.h"
#endif

#include <QStandardPaths>
#include <QString>

#include <utility>

namespace {

PathOverride g_override;

std::filesystem::path DefaultProfileFilePath()
{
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

} // namespace

std::filesystem::path ProfileFilePath()
{
    return g_override.Or(DefaultProfileFilePath);
}

void OverrideProfileFilePath(std::filesystem::path path)
{
    g_override.Set(std::move(path));
}
