// Usage and version texts for --help, -h and --version.
#include "commandline.h"

#include "platform/profilelocation.h"

#include <cstring>

namespace {

std::string VersionText()
{
    // DORNAVEL_VERSION has to be a string literal, because it is joined to its neighbours by
    // placing them side by side.
    return "Dornavel " DORNAVEL_VERSION "\n";
}

std::string UsageText()
{
    // The literals merge at compile time, before the first +, so the sum works only while
    // u8string() gives a std::string, as in C++17.
    return "Dornavel " DORNAVEL_VERSION
           " – Euro-Umrechnung: rechnet Beträge zwischen dem Euro und den zwölf\n"
           "früheren Landeswährungen um, mit deutscher Oberfläche.\n"
           "\n"
           "Aufruf: dornavel [-h | --help | --version]\n"
           "\n"
           "  -h, --help   diese Hilfe zeigen und beenden\n"
           "  --version    Name und Version zeigen und beenden\n"
           "\n"
           "Andere Argumente werden übergangen. Die Einstellungen stehen in\n"
           "  " +
           ProfileFilePath().u8string() + "\n";
}

struct Request
{
    const char* argument;
    // Held as a function so that the profile path is looked up only when the help text is asked
    // for.
    std::string (*answer)();
};

const Request kRequests[] = {
    {"--help", UsageText},
    {"-h", UsageText},
    {"--version", VersionText},
};

} // namespace

std::optional<std::string> CommandLineAnswer(int argc, const char* const argv[])
{
    // Index 0 is the program's name. The outer loop runs over the arguments, so their order
    // decides: "--version --help" prints the version.
    for (int index = 1; index < argc; ++index) {
        for (const Request& request : kRequests) {
            // strcmp must not be given a null pointer.
            if (argv[index] != nullptr && std::strcmp(argv[index], request.argument) == 0)
                return request.answer();
        }
    }
    return std::nullopt;
}
