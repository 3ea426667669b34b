// Times a program's start: starts it once it listens to the X display, and prints the
// milliseconds from that moment to the server's report that a top-level window of the given
// title is shown (mapped), and to its report that the program has drawn into that window for the
// first time (painted); then ends the program. Event-driven, so that it takes no processor time
// from the program while it waits, and exact to the event rather than to a polling step.
// Usage: windowshown TITLE SECONDS PROGRAM [ARGUMENTS...]
// Prints "SHOWN PAINTED". Exit status 1 when the program ends or the seconds pass before that
// window is shown and painted, 2 on bad use or a display without the damage extension.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string TextProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!reply || reply->format != 8)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: windowshown TITLE SECONDS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    const auto limit = std::chrono::seconds(std::atoi(argv[2]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "windowshown: no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damageExtension =
        xcb_get_extension_data(connection, &xcb_damage_id);
    const bool damage =
        damageExtension && damageExtension->present &&
        Reply<xcb_damage_query_version_reply_t>(xcb_damage_query_version_reply(
            connection, xcb_damage_query_version(connection, 1, 1), nullptr)) != nullptr;
    if (!damage) {
        std::fprintf(stderr, "windowshown: the display has no damage extension\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    // Drawing into any window of the screen damages the root window, and each drawing is
    // reported: nothing can be drawn into a window before it is shown, so the first report after
    // the window is shown is the program's first drawing.
    xcb_damage_create(connection, xcb_generate_id(connection), root,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    const xcb_atom_t netName = Atom(connection, "_NET_WM_NAME"); // a round trip: now listening

    const Clock::time_point start = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    const auto since = [start](Clock::time_point moment) {
        return std::chrono::duration<double, std::milli>(moment - start).count();
    };
    const std::uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;
    double shown = -1;
    int status = 1;
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (status == 1 && Clock::now() - start < limit && waitpid(program, nullptr, WNOHANG) == 0) {
        poll(&display, 1, 20);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const Clock::time_point now = Clock::now();
            const std::uint8_t type = event->response_type & 0x7F;
            if (type == XCB_MAP_NOTIFY && shown < 0) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                std::string name = TextProperty(connection, map->window, netName);
                if (name.empty())
                    name = TextProperty(connection, map->window, XCB_ATOM_WM_NAME);
                if (name == title)
                    shown = since(now);
            } else if (type == damageNotify && shown >= 0) {
                std::printf("%.1f %.1f\n", shown, since(now));
                status = 0;
            }
            std::free(event);
        }
    }
    if (status != 0)
        std::fprintf(stderr, "windowshown: no window \"%s\" shown and painted\n", title.c_str());
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    xcb_disconnect(connection);
    return status;
}
