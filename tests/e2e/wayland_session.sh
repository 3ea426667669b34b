# Shared by the end-to-end scripts on Wayland: a private headless compositor (sway on wlroots'
# headless backend) with a keyboard and a pointer (the build's wlseat), the programs started as its
# natively Wayland clients, and what a person does and sees there: keys, pointer, clipboard,
# screenshots. The compositor refuses to run as root: started as root, the
# session runs it and every client as the user nobody. Source it after setting build to the
# build directory; it cleans up on exit.
. "$(dirname "${BASH_SOURCE[0]}")/session.sh"

unset DISPLAY
# The output's size and scale, and further lines for the compositor's configuration.
wayland_output=${wayland_output:-1024x768}
wayland_scale=${wayland_scale:-1}
wayland_config=${wayland_config:-}
screenshot_scale=$wayland_scale

# The compositor, its clients and their files: of the user nobody when the session is root's.
wayland_user=
[ "$(id -u)" -eq 0 ] && wayland_user=nobody
wayland_runtime="$work_dir/wayland-runtime"
wayland_home="$work_dir/home"
mkdir -p "$wayland_runtime" "$wayland_home"
chmod 700 "$wayland_runtime"
[ -n "$wayland_user" ] && chown "$wayland_user" "$XDG_CONFIG_HOME" "$wayland_runtime" "$wayland_home"

# Runs a command as the compositor's user, with the environment of its clients. To start one in
# the background, "${as_user_command[@]}" COMMAND & gives $! as the command's own process.
as_user_command=()
[ -n "$wayland_user" ] &&
    as_user_command=(setpriv --reuid="$wayland_user" --regid="$(id -g "$wayland_user")" --clear-groups)
# One cursor theme, installed with the tests, for the compositor and its clients alike.
as_user_command+=(env XDG_RUNTIME_DIR="$wayland_runtime" HOME="$wayland_home" QT_QPA_PLATFORM=wayland
    XCURSOR_THEME=DMZ-White XCURSOR_SIZE=24)
as_user() { "${as_user_command[@]}" "$@"; }

# In the sanitizer build, no leak report when a program ends: the toolkit's Wayland plugin keeps
# the data source of every copy to the clipboard, with the copied text, to the end, and the
# sanitizer reports those texts as leaks of ours that no suppression can single out. Leaks stay
# checked by the unit tests and on X11.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A program from the build tree, where the compositor's user may run it: copied with the files
# beside it (the converter's banner files) when that user cannot reach the build tree.
reachable() {
    if as_user test -x "$1"; then
        echo "$1"
        return 0
    fi
    local copy
    copy="$work_dir/reachable/$(basename "$(dirname "$1")")"
    mkdir -p "$copy"
    find "$(dirname "$1")" -maxdepth 1 -type f -exec cp -p {} "$copy" \;
    echo "$copy/$(basename "$1")"
}

# Starts the compositor and its input devices; exports WAYLAND_DISPLAY and SWAYSOCK.
start_wayland() {
    cat >"$work_dir/sway.conf" <<CONFIG
xwayland disable
output HEADLESS-1 resolution $wayland_output position 0 0 scale $wayland_scale
$wayland_config
CONFIG
    "${as_user_command[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        WLR_HEADLESS_OUTPUTS=1 sway -c "$work_dir/sway.conf" >"$work_dir/sway.log" 2>&1 &
    session_pids+=($!)
    local socket
    socket=$(wait_for -q "the compositor's IPC socket" prints_any find "$wayland_runtime" -mindepth 1 \
        -maxdepth 1 -type s -name 'sway-ipc.*.sock') ||
        fail "the compositor did not start: $(cat "$work_dir/sway.log")"
    socket=$(head -n 1 <<<"$socket")
    export SWAYSOCK=$socket
    socket=$(find "$wayland_runtime" -mindepth 1 -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
    [ -n "$socket" ] || fail "the compositor offers no display: $(cat "$work_dir/sway.log")"
    WAYLAND_DISPLAY=$(basename "$socket")
    export WAYLAND_DISPLAY
    # The seat has no input devices of its own. One keyboard and one pointer stay in it for the
    # whole session, as a person's do: the keyboard has a person's keymap before any program
    # starts, and no keyboard leaves the seat while a program runs (a leaving keyboard leaves the
    # seat without a keymap). Both take commands through a pipe, each answered once the
    # compositor has it.
    local seat
    seat=$(reachable "$build/tests/e2e/probes/wayland/wlseat")
    coproc SEAT { exec "${as_user_command[@]}" "$seat" 2>"$work_dir/seat.log"; }
    session_pids+=($!)
    seat_command move 1 1
}

# Sends one command to the keyboard and pointer and waits for its answer, up to the suite's
# deadline: a blocking read that needs no polling.
seat_command() {
    local answer=
    echo "$*" >&"${SEAT[1]}"
    read -r -t "$wait_deadline_s" answer <&"${SEAT[0]}"
    [ "$answer" = ok ] || fail "seat '$*': ${answer:-no answer} $(cat "$work_dir/seat.log")"
}

# The compositor's windows: one line "TITLE<tab>APP_ID<tab>X Y WIDTH HEIGHT<tab>PID<tab>SHELL"
# each, the area the window's own surface covers, in the output's logical pixels, and the
# protocol it came through (xdg_shell).
windows() {
    as_user swaymsg -t get_tree -r | jq -r '.. | objects | select(.type == "con" or .type == "floating_con")
        | select(.pid != null)
        | "\(.name)\t\(.app_id)\t\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)\t\(.pid)\t\(.shell)"'
}

# Column $2 of the compositor's line for the window titled $1.
window_column() { windows | awk -F '\t' -v title="$1" -v column="$2" '$1 == title { print $column; exit }'; }

# The program's tips on show, "X Y WIDTH HEIGHT" of each, a line. A tip is a popup, which the
# compositor lists nowhere: it is found on a screenshot, as the area of the tips' colour.
tip_windows() {
    local box left top width height
    screenshot "$work_dir/tips.png"
    box=$(probe colourbox "$work_dir/tips.png" $tip_colour) || fail "no look for tips on the screenshot"
    [ -n "$box" ] || return 0
    read -r left top width height <<<"$box"
    echo "$((left / screenshot_scale)) $((top / screenshot_scale)) $((width / screenshot_scale))" \
        "$((height / screenshot_scale))"
}

# Fails unless the window titled $1 is an ordinary top-level window: an xdg-shell toplevel.
# Wayland has no window types, and the compositor's tree shows no parent of a toplevel: that it
# is transient for none is checked on X11 alone.
expect_top_level() {
    local shell
    shell=$(wait_for -q "a window '$1'" prints_any window_column "$1" 5) || fail "no window '$1' is shown"
    [ "$shell" = xdg_shell ] || fail "the window '$1' is no xdg-shell toplevel but $shell's"
}

# Fails unless the window titled $1 is a toplevel of the same program as the one titled $2. The
# parent a toplevel names is not in the compositor's tree: that it is $2 is checked on X11 alone.
expect_transient() {
    local pid owner_pid
    pid=$(wait_for -q "a window '$1'" prints_any window_column "$1" 4) || fail "no window '$1' is shown"
    owner_pid=$(wait_for -q "a window '$2'" prints_any window_column "$2" 4) || fail "no window '$2' is shown"
    [ "$pid" = "$owner_pid" ] || fail "the window '$1' is of process $pid, the window '$2' of $owner_pid"
    expect_top_level "$1"
}

# Fails unless the window titled $1 shows the program's icon. A Wayland window carries no icon of
# its own: the compositor takes the desktop file's by the window's application id, which must be
# the program's.
expect_window_icons() {
    local app_id
    app_id=$(window_app_id "$1")
    [ "$app_id" = example.lumtrax.Dornavel ] || fail "the window '$1' has the application id '$app_id'"
}

# The area of the window titled $1 once it has stayed where it is for three looks in a row, as
# the compositor may move a new window once after showing it. Keeps its looks in settled_looks.
settled_window() {
    local line
    line=$(windows | awk -F '\t' -v title="$1" '$1 == title { print $3; exit }')
    settled_looks=("$line" "${settled_looks[@]:0:2}")
    echo "$line"
    [ -n "$line" ] && [ "${settled_looks[1]:-}" = "$line" ] && [ "${settled_looks[2]:-}" = "$line" ]
}

# Prints "X Y WIDTH HEIGHT" of the window titled $1 once it is shown and has settled where the
# compositor places it; fails quietly when none came.
window_geometry() {
    settled_looks=()
    wait_for -q "window '$1' shown and settled" settled_window "$1"
}

# The number of shown windows titled $1.
window_count() {
    windows | awk -F '\t' -v title="$1" '$1 == title' | grep -c .
}

# The application id the window titled $1 gives the compositor.
window_app_id() {
    windows | awk -F '\t' -v title="$1" '$1 == title { print $2; exit }'
}

# Starts the program $1 as the compositor's user and waits until its window titled $2
# (Euro-Umrechnung if not given) is shown; sets X, Y, WIDTH and HEIGHT to its area.
start_converter() {
    local program
    program=$(reachable "$1")
    "${as_user_command[@]}" "$program" >"$work_dir/app.log" 2>"$work_dir/app.err" &
    app_pid=$!
    local geometry
    geometry=$(window_geometry "${2:-Euro-Umrechnung}") ||
        fail "no window '${2:-Euro-Umrechnung}' appeared: $(cat "$work_dir/app.log" "$work_dir/app.err")"
    read -r X Y WIDTH HEIGHT <<<"$geometry"
}

# Starts another program of the build ($2...) as the compositor's user in the background, its
# output going to the file $1 and its errors to $1.err; sets client_pid.
start_client() {
    local output=$1 program
    program=$(reachable "$2")
    shift 2
    "${as_user_command[@]}" "$program" "$@" >"$output" 2>"$output.err" &
    client_pid=$!
}

# Presses keys, each as xdotool names them: Tab, Escape, ctrl+a, alt+Down, shift+Tab.
keys() {
    local key
    for key in "$@"; do
        seat_command key "$key"
    done
}

# Types a text as a person would, key by key.
type_text() { seat_command type "$1"; }

pointer_to() { seat_command move "$1" "$2"; }
pointer_down() { seat_command press "${1:-left}"; }
pointer_up() { seat_command release "${1:-left}"; }
pointer_click() { seat_command click "${1:-left}"; }
wheel() { seat_command wheel "$1"; }

# The clipboard's text, and setting it.
clipboard_text() {
    as_user timeout 5 wl-paste --no-newline || fail "the clipboard could not be read"
}
# wl-copy stays to serve the text: its output goes nowhere, so that no $(...) waits for it.
set_clipboard() { as_user wl-copy -- "$1" >/dev/null 2>&1 || fail "the clipboard could not be set"; }

# Saves what the output shows, the pointer included, as the PNG file $1, in the output's own
# pixels (twice the logical ones at scale 2).
screenshot() {
    local shots="$work_dir/shots"
    mkdir -p "$shots"
    [ -n "$wayland_user" ] && chown "$wayland_user" "$shots"
    as_user grim -c "$shots/shot.png" || fail "grim could not take a screenshot"
    mv "$shots/shot.png" "$1"
}
