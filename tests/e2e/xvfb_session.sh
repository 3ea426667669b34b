# Shared by the end-to-end scripts on X11: a private Xvfb display, the programs started on it, and
# what a person does and sees there (keys and pointer through xdotool, the clipboard through
# xclip, screenshots). Source it; it cleans up on exit. The verbs a script uses on any display
# (start_converter, keys, type_text, pointer_*, set_clipboard, screenshot, window_*) are the same
# in wayland_session.sh; screenshot needs build set to the build directory.
. "$(dirname "${BASH_SOURCE[0]}")/session.sh"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Starts Xvfb on the first free display and exports DISPLAY; xvfb_screen may set its size.
# -noreset: otherwise the server resets each time its last client leaves, and a program that
# connects meanwhile cannot open the display.
start_xvfb() {
    exec 3<> "$work_dir/displayfd"
    Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset >"$work_dir/xvfb.log" 2>&1 &
    session_pids+=($!)
    for _ in $(seq 100); do
        display=$(head -n 1 "$work_dir/displayfd" 2>/dev/null)
        [ -n "$display" ] && break
        sleep 0.1
    done
    [ -n "$display" ] || fail "Xvfb did not start: $(cat "$work_dir/xvfb.log")"
    export DISPLAY=":$display"
}

# Prints the id of a shown window titled $1 once there is one, waiting up to $2 seconds (20 if
# not given); fails quietly when none came. Searches afresh each time: a search ends with an X
# error when a window it walks past is destroyed meanwhile, as programs starting up do.
wait_for_window() {
    local deadline=$((SECONDS + ${2:-20})) found
    until found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$found" ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
    echo "$found"
}

# The number of shown windows titled $1. A search broken by such an X error is made again.
window_count() {
    local found
    for _ in 1 2 3 4 5; do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>"$work_dir/search.err")
        [ -s "$work_dir/search.err" ] || { printf '%s' "$found" | grep -c .; return 0; }
    done
    fail "the search for windows '$1' kept failing: $(cat "$work_dir/search.err")"
}

# Prints "X Y WIDTH HEIGHT" of the window titled $1 once it is shown, waiting up to $2 seconds.
window_geometry() {
    local id X Y WIDTH HEIGHT SCREEN WINDOW
    id=$(wait_for_window "$1" "${2:-20}") || return 1
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Starts the program given as $1 and waits until its main window is shown and has the focus;
# sets window_id, and X, Y, WIDTH and HEIGHT to its area.
start_converter() {
    "$1" >"$work_dir/app.log" 2>"$work_dir/app.err" &
    app_pid=$!
    window_id=$(wait_for_window Euro-Umrechnung)
    [ -n "$window_id" ] || fail "no converter window appeared: $(cat "$work_dir/app.log" "$work_dir/app.err")"
    focus_window
}

# Runs command $3... from an empty folder, so that it finds nothing beside it there, and waits up
# to $2 seconds until its window titled $1 is shown and has the focus; sets window_id, and X, Y,
# WIDTH and HEIGHT to its area.
start_elsewhere() {
    local title=$1 seconds=$2
    shift 2
    mkdir -p "$work_dir/elsewhere"
    (cd "$work_dir/elsewhere" && exec "$@") >"$work_dir/app.log" 2>"$work_dir/app.err" &
    app_pid=$!
    window_id=$(wait_for_window "$title" "$seconds")
    [ -n "$window_id" ] || fail "$* showed no window '$title': $(cat "$work_dir/app.log" "$work_dir/app.err")"
    focus_window
}

# Gives the window window_id the focus and sets X, Y, WIDTH and HEIGHT to its area.
focus_window() {
    local SCREEN WINDOW
    xdotool windowfocus --sync "$window_id"
    eval "$(xdotool getwindowgeometry --shell "$window_id")"
    sleep 0.3
}

# Starts another program of the build ($2...) in the background, its output going to the file $1
# and its errors to $1.err; sets client_pid.
start_client() {
    local output=$1
    shift
    "$@" >"$output" 2>"$output.err" &
    client_pid=$!
}

keys() { xdotool key --delay 60 "$@" || fail "xdotool could not press $*"; }
type_text() { xdotool type --delay 60 "$1" || fail "xdotool could not type '$1'"; }
pointer_to() { xdotool mousemove "$1" "$2" || fail "xdotool could not move the pointer to $1 $2"; }
# Buttons as xdotool numbers them.
x_button() { case ${1:-left} in left) echo 1 ;; middle) echo 2 ;; right) echo 3 ;; esac; }
pointer_down() { xdotool mousedown "$(x_button "$1")" || fail "xdotool could not press ${1:-left}"; }
pointer_up() { xdotool mouseup "$(x_button "$1")" || fail "xdotool could not release ${1:-left}"; }
pointer_click() { xdotool click "$(x_button "$1")" || fail "xdotool could not click ${1:-left}"; }
wheel() {
    local notch=5 count=$1
    [ "$count" -lt 0 ] && notch=4 count=$((-count))
    xdotool click --repeat "$count" "$notch" || fail "xdotool could not turn the wheel"
}

clipboard_text() { timeout 5 xclip -o -selection clipboard || fail "the clipboard could not be read"; }
# xclip stays to serve the text: its output goes nowhere, so that no $(...) waits for it.
set_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1 || fail "the clipboard could not be set"
}

# Saves the whole screen as the PNG file $1.
screenshot() { "$build/tools/screengrab" "$1" || fail "no screenshot"; }
