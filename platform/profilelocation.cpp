// Location of the profile file: the user's configuration directory and the executable's name.
#include "profilelocation.h"

#include "programpath.h"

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
    const std::filesystem::path directory =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    return directory / (ExecutablePath().stem().string() + ".INI");
}

void OverrideProfileFilePath(std::filesystem::path path)
{
    OverriddenPath() = std::move(path);
}
