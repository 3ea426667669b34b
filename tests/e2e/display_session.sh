# Shared by the end-to-end scripts that run alike on X11 and on Wayland: source it with the
# display's name, x11 (an Xvfb display) or wayland (a headless compositor), after setting build
# to the build directory. start_display then starts that display; every other verb is the same.
case $1 in
x11)
    . "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
    start_display() { start_xvfb; }
    ;;
wayland)
    . "$(dirname "${BASH_SOURCE[0]}")/wayland_session.sh"
    start_display() { start_wayland; }
    ;;
*)
    echo "unknown display '$1': x11 or wayland" >&2
    exit 2
    ;;
esac
display_kind=$1
