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
    display=$(wait_for -q "Xvfb's display number" prints_any head -n 1 "$work_dir/displayfd") ||
        fail "Xvfb did not start: $(cat "$work_dir/xvfb.log")"
    export DISPLAY=":$display"
}

# The id of a shown window titled $1, if there is one. A search ends with an X error when a window
# it walks past is destroyed meanwhile, as programs starting up do: the next look searches afresh.
shown_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

# Prints the id of a shown window titled $1 once there is one; fails quietly when none came.
wait_for_window() { wait_for -q "a shown window '$1'" prints_any shown_window "$1"; }

# The number of shown windows titled $1. A search broken by such an X error is made again.
window_count() {
    local found
    for _ in 1 2 3 4 5; do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>"$work_dir/search.err")
        [ -s "$work_dir/search.err" ] || { printf '%s' "$found" | grep -c .; return 0; }
    done
    fail "the search for windows '$1' kept failing: $(cat "$work_dir/search.err")"
}

# Prints "X Y WIDTH HEIGHT" of the window titled $1 once it is shown; fails quietly when none came.
window_geometry() {
    local id X Y WIDTH HEIGHT SCREEN WINDOW
    id=$(wait_for_window "$1") || return 1
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# The program's tips on show, "X Y WIDTH HEIGHT" of each, a line: its shown windows of the
# tool-tip type.
tip_windows() {
    local tip geometry X Y WIDTH HEIGHT SCREEN WINDOW
    for tip in $(xdotool search --onlyvisible --classname dornavel 2>/dev/null); do
        xprop -id "$tip" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP || continue
        # A tip that closed since the search has no geometry to give.
        geometry=$(xdotool getwindowgeometry --shell "$tip" 2>/dev/null) || continue
        eval "$geometry"
        echo "$X $Y $WIDTH $HEIGHT"
    done
}

# Fails unless the shown window titled $1 is an ordinary top-level window: of the normal type (a
# task-bar entry of its own), transient for no window.
expect_top_level() {
    local id type transient
    id=$(wait_for_window "$1") || fail "no window '$1' is shown"
    type=$(xprop -id "$id" _NET_WM_WINDOW_TYPE)
    [ "$type" = "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL" ] || fail "window type of '$1': $type"
    transient=$(xprop -id "$id" WM_TRANSIENT_FOR)
    [ "$transient" = "WM_TRANSIENT_FOR:  not found." ] || fail "the window '$1' is $transient"
}

# Fails unless the shown window titled $1 is transient for the one titled $2.
expect_transient() {
    local id owner transient
    id=$(wait_for_window "$1") || fail "no window '$1' is shown"
    owner=$(wait_for_window "$2") || fail "no window '$2' is shown"
    transient=$(xprop -id "$id" WM_TRANSIENT_FOR)
    [ "$transient" = "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$owner")" ] ||
        fail "the window '$1' is $transient, not for '$2' ($(printf '0x%x' "$owner"))"
}

# The drawings of the icon property of the window titled $1, each as a file $work_dir/icon-WxH of
# its ARGB values, one a line; prints their widths, smallest first.
window_icon_sizes() {
    local id
    id=$(shown_window "$1")
    [ -n "$id" ] || return 1
    xprop -len 1048576 -id "$id" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*=//' |
        tr ',' '\n' | awk -v dir="$work_dir" '
            { value = $1 + 0 }
            left == 0 && !sized { width = value; sized = 1; next }
            sized { height = value; left = width * height; sized = 0
                    file = dir "/icon-" width "x" height; sizes = sizes " " width; next }
            { printf "%.0f\n", value > file; --left }
            END { print sizes > (dir "/icon-sizes") }'
    xargs -n 1 <"$work_dir/icon-sizes" | sort -n | xargs
}

# Fails unless the window titled $1 carries every size of the program's icon, the larger ones
# (48 pixels and up) the drawings of the desktop's icon theme in resources/icons. The larger
# drawings follow the window's first paint.
expect_window_icons() {
    local sizes size icons
    icons="$(dirname "${BASH_SOURCE[0]}")/../../resources/icons"
    sizes=$(wait_for -q "the icon sizes of window '$1'" prints "16 32 48 64 128 256" window_icon_sizes "$1") ||
        fail "window icon sizes: $sizes"
    for size in 48 64 128 256; do
        convert "$icons/dornavel-$size.png" -depth 8 RGBA:- |
            od -An -v -tu1 -w4 | awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }' \
            >"$work_dir/theme-$size"
        cmp -s "$work_dir/theme-$size" "$work_dir/icon-${size}x$size" ||
            fail "the window's $size-pixel icon is not the theme's drawing"
    done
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

# Runs command $2... from an empty folder, so that it finds nothing beside it there, and waits
# until its window titled $1 is shown and has the focus; sets window_id, and X, Y, WIDTH and
# HEIGHT to its area.
start_elsewhere() {
    local title=$1
    shift
    mkdir -p "$work_dir/elsewhere"
    (cd "$work_dir/elsewhere" && exec "$@") >"$work_dir/app.log" 2>"$work_dir/app.err" &
    app_pid=$!
    window_id=$(wait_for_window "$title")
    [ -n "$window_id" ] || fail "$* showed no window '$title': $(cat "$work_dir/app.log" "$work_dir/app.err")"
    focus_window
}

# Gives the window window_id the focus and sets X, Y, WIDTH and HEIGHT to its area.
focus_window() {
    local SCREEN WINDOW
    xdotool windowfocus --sync "$window_id"
    eval "$(xdotool getwindowgeometry --shell "$window_id")"
    sleep "$settle_s"
}

# Starts another program of the build ($2...) in the background, its output going to the file $1
# and its errors to $1.err; sets client_pid.
start_client() {
    local output=$1
    shift
    "$@" >"$output" 2>"$output.err" &
    client_pid=$!
}

# The pace of keys between presses, a person's typing (about 16 keys a second): no wait for an
# event, as xdotool sends each key once the one before has gone out.
key_delay_ms=60
keys() { xdotool key --delay "$key_delay_ms" "$@" || fail "xdotool could not press $*"; }
type_text() { xdotool type --delay "$key_delay_ms" "$1" || fail "xdotool could not type '$1'"; }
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
