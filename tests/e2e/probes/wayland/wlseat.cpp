// The keyboard and pointer of the end-to-end tests on a Wayland compositor without input devices:
// it adds a virtual keyboard and a virtual pointer to the seat and drives them with commands read
// from standard input, one a line, answering each with "ok" (or "error: ...") once the compositor
// has handled it. Both devices live as long as the program: the seat keeps a keyboard with a
// person's keymap (xkbcommon's default, or what XKB_DEFAULT_LAYOUT and its siblings name) from
// the start, and the desktop keeps showing the pointer's cursor between commands.
//   key COMBO         presses a key by its keysym name (Tab, Escape, a, space), after the
//                     modifiers before it, each followed by "+": ctrl+a, shift+Tab, alt+Down
//   type TEXT         types the ASCII text TEXT key by key, with Shift where the keymap needs it
//   move X Y          moves the pointer to the point X, Y of the output, in its logical pixels
//   press BUTTON      left, right or middle
//   release BUTTON
//   click BUTTON      press and release
//   wheel STEPS       turns the wheel by whole notches, positive towards the user
// Usage: wlseat   (WAYLAND_DISPLAY names the compositor)
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <poll.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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
    zwp_virtual_keyboard_manager_v1* keyboardManager = nullptr;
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
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        globals.keyboardManager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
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

// The keysyms of the modifiers a COMBO names before its key.
bool ModifierKeysym(const std::string& name, xkb_keysym_t& keysym)
{
    if (name == "ctrl")
        keysym = XKB_KEY_Control_L;
    else if (name == "shift")
        keysym = XKB_KEY_Shift_L;
    else if (name == "alt")
        keysym = XKB_KEY_Alt_L;
    else if (name == "super")
        keysym = XKB_KEY_Super_L;
    else
        return false;
    return true;
}

// The compiled keymap as the text a compositor reads, in a memory file; -1 when none was made.
int KeymapFile(xkb_keymap* keymap, std::uint32_t& size)
{
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (!text)
        return -1;
    const std::size_t length = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    const bool written = fd >= 0 && write(fd, text, length) == static_cast<ssize_t>(length);
    std::free(text);
    if (!written) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    size = static_cast<std::uint32_t>(length);
    return fd;
}

class Keyboard
{
public:
    // Takes the keymap, which the keyboard has been given.
    Keyboard(wl_display* display, zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap)
        : m_display(display)
        , m_keyboard(keyboard)
        , m_keymap(keymap)
        , m_state(xkb_state_new(keymap))
        , m_shift(xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT))
    {}

    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    ~Keyboard()
    {
        xkb_state_unref(m_state);
        xkb_keymap_unref(m_keymap);
    }

    // Carries out "key" or "type" with its argument; returns what went wrong, empty when nothing
    // did.
    std::string Run(const std::string& command, const std::string& argument)
    {
        if (command == "type") {
            for (const char character : argument) {
                const auto code = static_cast<unsigned char>(character);
                if (code >= 0x80)
                    return "type takes ASCII text only";
                const std::string error = Strike({}, xkb_utf32_to_keysym(code));
                if (!error.empty())
                    return error;
                Pause(kTypingPause);
            }
            return {};
        }
        std::vector<xkb_keysym_t> modifiers;
        std::string rest = argument;
        for (std::size_t plus; (plus = rest.find('+')) != std::string::npos;
             rest.erase(0, plus + 1)) {
            xkb_keysym_t modifier = XKB_KEY_NoSymbol;
            if (!ModifierKeysym(rest.substr(0, plus), modifier))
                return "unknown modifier '" + rest.substr(0, plus) + "'";
            modifiers.push_back(modifier);
        }
        const xkb_keysym_t keysym = xkb_keysym_from_name(rest.c_str(), XKB_KEYSYM_NO_FLAGS);
        if (keysym == XKB_KEY_NoSymbol)
            return "unknown key '" + rest + "'";
        const std::string error = Strike(modifiers, keysym);
        if (error.empty())
            Pause(kKeyPause);
        return error;
    }

private:
    // A person's pace: the program takes each key in before the next comes.
    static constexpr std::chrono::milliseconds kKeyPause{60};
    static constexpr std::chrono::milliseconds kTypingPause{40};

    // A key of the keymap, and whether its keysym needs Shift.
    struct FoundKey
    {
        xkb_keycode_t code;
        bool shifted;
    };

    // The key giving keysym `wanted` in the first layout, unshifted or with Shift alone; none
    // when no key does.
    std::optional<FoundKey> Find(xkb_keysym_t wanted) const
    {
        const xkb_mod_mask_t shift = 1u << m_shift;
        for (xkb_level_index_t level = 0; level < 2; ++level) {
            for (xkb_keycode_t code = xkb_keymap_min_keycode(m_keymap);
                 code <= xkb_keymap_max_keycode(m_keymap); ++code) {
                const xkb_keysym_t* keysyms = nullptr;
                if (xkb_keymap_key_get_syms_by_level(m_keymap, code, 0, level, &keysyms) != 1 ||
                    keysyms[0] != wanted)
                    continue;
                xkb_mod_mask_t masks[4] = {};
                const std::size_t count =
                    xkb_keymap_key_get_mods_for_level(m_keymap, code, 0, level, masks, 4);
                for (std::size_t i = 0; i < count; ++i) {
                    if (masks[i] == (level == 0 ? 0 : shift))
                        return FoundKey{code, level != 0};
                }
            }
        }
        return std::nullopt;
    }

    // Presses the keys of `modifiers` in turn, then the key giving `keysym`, with Shift when its
    // level needs it, and lets them go in the opposite order.
    std::string Strike(const std::vector<xkb_keysym_t>& modifiers, xkb_keysym_t keysym)
    {
        std::vector<xkb_keycode_t> keys;
        for (const xkb_keysym_t modifier : modifiers) {
            const std::optional<FoundKey> found = Find(modifier);
            if (!found || found->shifted)
                return "the keymap has no modifier key " + Name(modifier);
            keys.push_back(found->code);
        }
        const std::optional<FoundKey> found = Find(keysym);
        if (!found)
            return "the keymap has no key for " + Name(keysym);
        if (found->shifted) {
            const std::optional<FoundKey> shift = Find(XKB_KEY_Shift_L);
            if (!shift || shift->shifted)
                return "the keymap has no Shift key";
            keys.push_back(shift->code);
        }
        keys.push_back(found->code);
        for (const xkb_keycode_t pressed : keys)
            Key(pressed, WL_KEYBOARD_KEY_STATE_PRESSED);
        for (auto released = keys.rbegin(); released != keys.rend(); ++released)
            Key(*released, WL_KEYBOARD_KEY_STATE_RELEASED);
        return {};
    }

    // One key's change, and the modifiers it leaves, which a virtual keyboard sends itself.
    void Key(xkb_keycode_t key, wl_keyboard_key_state state)
    {
        // Keymap key codes are Linux input event codes plus 8.
        zwp_virtual_keyboard_v1_key(m_keyboard, Milliseconds(), key - 8,
                                    static_cast<std::uint32_t>(state));
        xkb_state_update_key(m_state, key,
                             state == WL_KEYBOARD_KEY_STATE_PRESSED ? XKB_KEY_DOWN : XKB_KEY_UP);
        zwp_virtual_keyboard_v1_modifiers(
            m_keyboard, xkb_state_serialize_mods(m_state, XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(m_state, XKB_STATE_LAYOUT_EFFECTIVE));
    }

    // Hands the keys to the compositor and waits `pause` before the next.
    void Pause(std::chrono::milliseconds pause)
    {
        wl_display_roundtrip(m_display);
        std::this_thread::sleep_for(pause);
    }

    static std::string Name(xkb_keysym_t keysym)
    {
        char name[64];
        xkb_keysym_get_name(keysym, name, sizeof name);
        return name;
    }

    wl_display* m_display;
    zwp_virtual_keyboard_v1* m_keyboard;
    xkb_keymap* m_keymap;
    xkb_state* m_state;
    xkb_mod_index_t m_shift;
};

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wlseat: no Wayland compositor to connect to\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.keyboardManager || !globals.manager || !globals.seat || !globals.output) {
        std::fprintf(stderr, "wlseat: the compositor offers no virtual keyboard, virtual pointer, "
                             "seat or output\n");
        return 1;
    }
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_keymap* keymap =
        context ? xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS)
                : nullptr;
    xkb_context_unref(context);
    std::uint32_t keymapSize = 0;
    const int keymapFile = keymap ? KeymapFile(keymap, keymapSize) : -1;
    if (keymapFile < 0) {
        std::fprintf(stderr, "wlseat: xkbcommon made no keymap of the default layout\n");
        return 1;
    }
    zwp_virtual_keyboard_v1* virtualKeyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboardManager,
                                                                globals.seat);
    zwp_virtual_keyboard_v1_keymap(virtualKeyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, keymapFile,
                                   keymapSize);
    close(keymapFile);
    Keyboard keyboard(display, virtualKeyboard, keymap);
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
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            const std::size_t space = line.find(' ');
            const std::string command = line.substr(0, space);
            const std::string error =
                command == "key" || command == "type"
                    ? keyboard.Run(command,
                                   space == std::string::npos ? "" : line.substr(space + 1))
                    : pointer.Run(line);
            if (wl_display_roundtrip(display) < 0)
                return 1;
            std::printf("%s\n", error.empty() ? "ok" : ("error: " + error).c_str());
            std::fflush(stdout);
        }
    }
    wl_display_disconnect(display);
    return 0;
}
