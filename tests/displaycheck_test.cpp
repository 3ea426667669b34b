// The display check before the toolkit starts: without DISPLAY or WAYLAND_DISPLAY the program
// stops with its own message, unless the chosen platform needs no display server.
#include "app/displaycheck.h"

#include "rowname.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One environment and command line to try. In the three variable fields a null pointer means the
// variable is not set, while an empty string means it is set without a value.
struct DisplayCase
{
    const char* name;
    const char* display;
    const char* waylandDisplay;
    const char* platformVariable;
    std::vector<const char*> arguments;
    bool missing;
};
PRINT_ROW_AS_NAME(DisplayCase)

class DisplayCheck : public testing::TestWithParam<DisplayCase>
{};

// Puts the variable into exactly the state the row asks for. Unsetting matters as much as setting:
// a value from the machine running the tests, or from an earlier row, would otherwise decide the
// result.
void SetOrUnset(const char* name, const char* value)
{
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

TEST_P(DisplayCheck, StopsOnlyWithoutAnyDisplay)
{
    const DisplayCase& row = GetParam();
    SetOrUnset("DISPLAY", row.display);
    SetOrUnset("WAYLAND_DISPLAY", row.waylandDisplay);
    SetOrUnset("QT_QPA_PLATFORM", row.platformVariable);
    // Laid out as main receives it: program name first, null pointer last, and a count that leaves
    // the null out. ArgumentWithoutValue gives "dornavel", "-platform", null and a count of 2.
    std::vector<const char*> argv{"dornavel"};
    argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
    argv.push_back(nullptr);
    EXPECT_EQ(DisplayServerMissing(static_cast<int>(argv.size() - 1), argv.data()), row.missing);
}

// In a list of platforms one entry that needs no server is enough: "wayland;xcb" is missing a
// display, "xcb;offscreen" is not. A -platform argument with a value wins over the variable.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheck,
    testing::Values(
        DisplayCase{"Nothing", nullptr, nullptr, nullptr, {}, true},
        DisplayCase{"X11", ":0", nullptr, nullptr, {}, false},
        DisplayCase{"Wayland", nullptr, "wayland-0", nullptr, {}, false},
        DisplayCase{"Both", ":1", "wayland-1", nullptr, {}, false},
        DisplayCase{"EmptyValues", "", "", nullptr, {}, true},
        DisplayCase{"EmptyPlatform", nullptr, nullptr, "", {}, true},
        DisplayCase{"Offscreen", nullptr, nullptr, "offscreen", {}, false},
        DisplayCase{"Framebuffer", nullptr, nullptr, "linuxfb:fb=/dev/fb0", {}, false},
        DisplayCase{"ChosenX11", nullptr, nullptr, "xcb", {}, true},
        DisplayCase{"ChosenX11WithOptions", nullptr, nullptr, "xcb:nograb", {}, true},
        DisplayCase{"ChosenWaylandVariant", nullptr, nullptr, "wayland-egl", {}, true},
        DisplayCase{"ListOfServers", nullptr, nullptr, "wayland;xcb", {}, true},
        DisplayCase{"ListWithFallback", nullptr, nullptr, "xcb;offscreen", {}, false},
        DisplayCase{
            "ArgumentPlatform", nullptr, nullptr, nullptr, {"-platform", "offscreen"}, false},
        DisplayCase{"ArgumentWins", nullptr, nullptr, "offscreen", {"-platform", "xcb"}, true},
        DisplayCase{"ArgumentWithoutValue", nullptr, nullptr, nullptr, {"-platform"}, true},
        DisplayCase{"OtherArguments", nullptr, nullptr, nullptr, {"%U", "--platform"}, true}),
    RowName());

TEST(DisplayCheck, MessageIsOneLineInGermanAndEnglish)
{
    const std::string message = kNoDesktopMessage;
    // The first line break is also the last character, so there is exactly one.
    EXPECT_EQ(message.find('\n'), message.size() - 1);
    EXPECT_NE(message.find("braucht eine grafische Oberfläche"), std::string::npos);
    EXPECT_NE(message.find("needs a graphical desktop"), std::string::npos);
}

} // namespace
