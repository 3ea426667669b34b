# The start of every end-to-end script: source it with the display's name, x11 (an Xvfb display),
# wayland (a headless compositor) or wine (Wine on an Xvfb display), after setting build to the
# build directory. start_display then starts that display; every other verb is the same on each.
case $1 in
x11)
    . "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
    start_display() { start_xvfb; }
    ;;
wayland)
    . "$(dirname "${BASH_SOURCE[0]}")/wayland_session.sh"
    start_display() { start_wayland; }
    ;;
wine)
    . "$(dirname "${BASH_SOURCE[0]}")/wine_session.sh"
    start_display() { start_wine; }
    ;;
*)
    echo "unknown display '$1': x11, wayland or wine" >&2
    exit 2
    ;;
esac
display_kind=$1
