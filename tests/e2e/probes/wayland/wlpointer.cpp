// A pointer for the end-to-end tests on a Wayland compositor without input devices: it adds a
// virtual pointer to the seat and drives it with commands read from standard input, one a line,
// answering each with "ok" (or "error: ...") once the compositor has handled it. The pointer
// lives as long as the program, so the desktop keeps showing its cursor between commands.
//   move X Y          to the point X, Y of the output, in its logical (scaled) pixels
//   press BUTTON      left, right or middle
//   release BUTTON
//   click BUTTON      press and release
//   wheel STEPS       turns the wheel by whole notches, positive towards the user
// Usage: wlpointer   (WAYLAND_DISPLAY names the compositor)
#include "virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// Linux input event codes of the buttons, and the values wl_pointer uses for wheels.
constexpr std::uint32_t kButtonLeft = 0x110;
constexpr std::uint32_t kButtonRight = 0x111;
constexpr std::uint32_t kButtonMiddle = 0x112;
constexpr std::uint32_t kVerticalScroll = 0;
constexpr std::uint32_t kWheelSource = 0;
// A compositor moves content by 15 logical pixels for each notch of a wheel.
constexpr double kPixelsPerNotch = 15.0;

struct Globals
{
    wl_seat* seat = nullptr;
    wl_output* output = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
    std::uint32_t managerVersion = 0;
    int modeWidth = 0;
    int modeHeight = 0;
    int scale = 1;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version)
{
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals.seat) {
        globals.seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && !globals.output) {
        globals.output =
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals.managerVersion = version < 2 ? version : 2;
        globals.manager = static_cast<zwlr_virtual_pointer_manager_v1*>(wl_registry_bind(
            registry, name, &zwlr_virtual_pointer_manager_v1_interface, globals.managerVersion));
    }
}

void OnGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

void OnGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                std::int32_t, const char*, const char*, std::int32_t)
{}

void OnMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
            std::int32_t)
{
    auto& globals = *static_cast<Globals*>(data);
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        globals.modeWidth = width;
        globals.modeHeight = height;
    }
}

void OnDone(void*, wl_output*) {}

void OnScale(void* data, wl_output*, std::int32_t factor)
{
    static_cast<Globals*>(data)->scale = factor > 0 ? factor : 1;
}

void OnText(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = {OnGeometry, OnMode, OnDone, OnScale, OnText, OnText};

std::uint32_t Milliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

bool ButtonCode(const std::string& name, std::uint32_t& code)
{
    if (name == "left")
        code = kButtonLeft;
    else if (name == "right")
        code = kButtonRight;
    else if (name == "middle")
        code = kButtonMiddle;
    else
        return false;
    return true;
}

class Pointer
{
public:
    Pointer(zwlr_virtual_pointer_v1* pointer, int width, int height, bool wheelNotches)
        : m_pointer(pointer)
        , m_width(width)
        , m_height(height)
        , m_wheelNotches(wheelNotches)
    {}

    // Carries out one command line; returns what went wrong, empty when nothing did.
    std::string Run(const std::string& line)
    {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "move") {
            int x = -1;
            int y = -1;
            words >> x >> y;
            if (!words || x < 0 || y < 0 || x >= m_width || y >= m_height)
                return "move needs a point inside the output";
            zwlr_virtual_pointer_v1_motion_absolute(
                m_pointer, Milliseconds(), static_cast<std::uint32_t>(x),
                static_cast<std::uint32_t>(y), static_cast<std::uint32_t>(m_width),
                static_cast<std::uint32_t>(m_height));
        } else if (command == "press" || command == "release" || command == "click") {
            std::string name;
            std::uint32_t button = 0;
            words >> name;
            if (!ButtonCode(name, button))
                return "unknown button '" + name + "'";
            if (command != "release")
                Button(button, WL_POINTER_BUTTON_STATE_PRESSED);
            if (command != "press")
                Button(button, WL_POINTER_BUTTON_STATE_RELEASED);
            return {};
        } else if (command == "wheel") {
            int steps = 0;
            words >> steps;
            if (!words || steps == 0)
                return "wheel needs a number of notches";
            const std::uint32_t time = Milliseconds();
            const wl_fixed_t distance = wl_fixed_from_double(steps * kPixelsPerNotch);
            if (m_wheelNotches) {
                zwlr_virtual_pointer_v1_axis_source(m_pointer, kWheelSource);
                zwlr_virtual_pointer_v1_axis_discrete(m_pointer, time, kVerticalScroll, distance,
                                                      steps);
            } else {
                zwlr_virtual_pointer_v1_axis(m_pointer, time, kVerticalScroll, distance);
            }
        } else {
            return "unknown command '" + command + "'";
        }
        zwlr_virtual_pointer_v1_frame(m_pointer);
        return {};
    }

private:
    void Button(std::uint32_t button, wl_pointer_button_state state)
    {
        zwlr_virtual_pointer_v1_button(m_pointer, Milliseconds(), button,
                                       static_cast<std::uint32_t>(state));
        zwlr_virtual_pointer_v1_frame(m_pointer);
    }

    zwlr_virtual_pointer_v1* m_pointer;
    int m_width;
    int m_height;
    bool m_wheelNotches;
};

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wlpointer: no Wayland compositor to connect to\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.manager || !globals.seat || !globals.output) {
        std::fprintf(stderr,
                     "wlpointer: the compositor offers no virtual pointer, seat or output\n");
        return 1;
    }
    wl_output_add_listener(globals.output, &kOutputListener, &globals);
    wl_display_roundtrip(display);
    Pointer pointer(
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat),
        globals.modeWidth / globals.scale, globals.modeHeight / globals.scale,
        globals.managerVersion >= 2);
    wl_display_roundtrip(display);

    // Commands from standard input; the compositor's events are taken in meanwhile, so that it
    // never finds this client's connection full.
    pollfd sources[] = {{STDIN_FILENO, POLLIN, 0}, {wl_display_get_fd(display), POLLIN, 0}};
    std::string pending;
    for (;;) {
        wl_display_flush(display);
        if (poll(sources, 2, -1) < 0)
            return 1;
        if (sources[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            if (wl_display_dispatch(display) < 0)
                return 1;
        }
        if (!(sources[0].revents & (POLLIN | POLLHUP)))
            continue;
        char chunk[256];
        const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0)
            break;
        pending.append(chunk, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string error = pointer.Run(pending.substr(0, end));
            pending.erase(0, end + 1);
            if (wl_display_roundtrip(display) < 0)
                return 1;
            std::printf("%s\n", error.empty() ? "ok" : ("error: " + error).c_str());
            std::fflush(stdout);
        }
    }
    wl_display_disconnect(display);
    return 0;
}
