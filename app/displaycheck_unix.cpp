// The display check on X11 and Wayland systems: DISPLAY and WAYLAND_DISPLAY name the server.
#include "displaycheck.h"

#include <cstdlib>
#include <cstring>
#include <string>

const char* const kNoDesktopMessage =
    "Dornavel braucht eine grafische Oberfläche (DISPLAY oder WAYLAND_DISPLAY) / "
    "Dornavel needs a graphical desktop (DISPLAY or WAYLAND_DISPLAY)\n";

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The platform the toolkit will load: -platform NAME wins over QT_QPA_PLATFORM.
std::string ChosenPlatform(int argc, const char* const argv[])
{
    for (int index = 1; index + 1 < argc; ++index) {
        if (argv[index] != nullptr && argv[index + 1] != nullptr &&
            std::strcmp(argv[index], "-platform") == 0)
            return argv[index + 1];
    }
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    return variable != nullptr ? variable : "";
}

// An entry of the platform list, options after ':' cut off, that talks to a display server.
bool NeedsDisplayServer(const std::string& entry)
{
    const std::string name = entry.substr(0, entry.find(':'));
    return name == "xcb" || name.rfind("wayland", 0) == 0;
}

} // namespace

bool DisplayServerMissing(int argc, const char* const argv[])
{
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return false;
    // The toolkit tries each entry of a ';'-separated list; the default is a display server.
    const std::string platforms = ChosenPlatform(argc, argv);
    if (platforms.empty())
        return true;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type end = platforms.find(';', start);
        if (!NeedsDisplayServer(platforms.substr(start, end - start)))
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}
