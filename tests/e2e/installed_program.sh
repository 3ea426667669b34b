# Shared by the install and package tests: starts an installed converter under Xvfb from a
# directory that holds none of its files and checks what the user sees. Source it with the
# test's arguments BUILD_DIR SCREENGRAB COLOURCOUNT; it brings the Xvfb session along.
build=$1
screengrab=$2
colourcount=$3
. "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"

# The colours inside the banner of window, at the scale factor $2 (1 if not given). The dialog
# is 333 x 385 dialog units; the banner's client area starts 2 logical pixels inside its edge at
# 7, 36 dialog units and is 79 x 550 logical pixels.
banner_colours() {
    local window=$1 scale=${2:-1} picture="$work_dir/banner.png"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    "$screengrab" "$picture" "$window" || fail "no screenshot of the converter"
    "$colourcount" "$picture" $((7 * WIDTH / 333 + 4 * scale)) $((36 * HEIGHT / 385 + 4 * scale)) \
        $((71 * scale)) $((540 * scale))
}

# Starts the program at $1 from an empty working directory; it must show its window with the
# banner picture (a picture has far more colours than a plain area with its text) and no
# installation message. Ends it with Esc.
check_installed_program() {
    local program=$1
    start_elsewhere Euro-Umrechnung 20 "$program"
    [ "$(window_count Fehler)" = 0 ] ||
        fail "$program showed the installation message"
    sleep 0.5
    local colours
    colours=$(banner_colours "$window_id")
    [ "$colours" -gt 1000 ] || fail "the banner of $program shows only $colours colours"
    xdotool windowfocus --sync "$window_id"
    xdotool key Escape
    wait_for_exit
    echo "$program: window with a banner of $colours colours, no installation message"
}

# Starts the program at $1 and expects the installation message instead of the window.
check_installation_message() {
    local program=$1
    start_elsewhere Fehler 20 "$program"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=
    echo "$program: installation message shown"
}
