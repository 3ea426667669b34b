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
    local socket=
    for _ in $(seq 100); do
        socket=$(find "$wayland_runtime" -mindepth 1 -maxdepth 1 -type s -name 'sway-ipc.*.sock' 2>/dev/null | head -n 1)
        [ -n "$socket" ] && break
        sleep 0.1
    done
    [ -n "$socket" ] || fail "the compositor did not start: $(cat "$work_dir/sway.log")"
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

# Sends one command to the keyboard and pointer and waits for its answer.
seat_command() {
    local answer=
    echo "$*" >&"${SEAT[1]}"
    read -r -t 10 answer <&"${SEAT[0]}"
    [ "$answer" = ok ] || fail "seat '$*': ${answer:-no answer} $(cat "$work_dir/seat.log")"
}

# The compositor's windows: one line "TITLE<tab>APP_ID<tab>X Y WIDTH HEIGHT" each, the area the
# window's own surface covers, in the output's logical pixels.
windows() {
    as_user swaymsg -t get_tree -r | jq -r '.. | objects | select(.type == "con" or .type == "floating_con")
        | select(.pid != null)
        | "\(.name)\t\(.app_id)\t\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"'
}

# Prints "X Y WIDTH HEIGHT" of the window titled $1 once it is shown and has settled where the
# compositor places it, waiting up to $2 seconds (20 if not given); fails quietly when none came.
window_geometry() {
    local deadline=$((SECONDS + ${2:-20})) line previous=
    while :; do
        line=$(windows | awk -F '\t' -v title="$1" '$1 == title { print $3; exit }')
        [ -n "$line" ] && [ "$line" = "$previous" ] && break
        [ "$SECONDS" -lt "$deadline" ] || return 1
        previous=$line
        sleep 0.2
    done
    echo "$line"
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
