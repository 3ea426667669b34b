# Shared by the end-to-end scripts: a private Xvfb display, a private configuration directory,
# and helpers to start the converter and wait for its window. Source it; it cleans up on exit.

work_dir=$(mktemp -d)
export XDG_CONFIG_HOME="$work_dir/config"
export XDG_RUNTIME_DIR="$work_dir/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

xvfb_pid=
app_pid=
# A script may set end_session to a command that ends what it started beyond the program.
end_session=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$end_session" ] && $end_session
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work_dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on the first free display and exports DISPLAY; xvfb_screen may set its size.
# -noreset: otherwise the server resets each time its last client leaves, and a program that
# connects meanwhile cannot open the display.
start_xvfb() {
    exec 3<> "$work_dir/displayfd"
    Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset >"$work_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        display=$(head -n 1 "$work_dir/displayfd" 2>/dev/null)
        [ -n "$display" ] && break
        sleep 0.1
    done
    [ -n "$display" ] || fail "Xvfb did not start: $(cat "$work_dir/xvfb.log")"
    export DISPLAY=":$display"
}

# The toolkit opens addresses with the first xdg-open on PATH: a stand-in put in front of PATH
# records each address it is given, one a line, in the file $opened.
record_openings() {
    local opener_dir="$work_dir/opener"
    opened="$work_dir/opened"
    mkdir -p "$opener_dir"
    cat >"$opener_dir/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >>"$opened"
SCRIPT
    chmod +x "$opener_dir/xdg-open"
    export PATH="$opener_dir:$PATH"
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
count_windows() {
    local found
    for _ in 1 2 3 4 5; do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>"$work_dir/search.err")
        [ -s "$work_dir/search.err" ] || { printf '%s' "$found" | grep -c .; return 0; }
    done
    fail "the search for windows '$1' kept failing: $(cat "$work_dir/search.err")"
}

# Starts the program given as $1 and waits until its main window is shown; sets window_id.
start_converter() {
    "$1" >"$work_dir/app.log" 2>&1 &
    app_pid=$!
    window_id=$(wait_for_window Euro-Umrechnung)
    [ -n "$window_id" ] || fail "no converter window appeared: $(cat "$work_dir/app.log")"
}

# Runs command $3... from an empty folder, so that it finds nothing beside it there, and waits up
# to $2 seconds until its window titled $1 is shown; sets window_id.
start_elsewhere() {
    local title=$1 seconds=$2
    shift 2
    mkdir -p "$work_dir/elsewhere"
    (cd "$work_dir/elsewhere" && exec "$@") >"$work_dir/app.log" 2>&1 &
    app_pid=$!
    window_id=$(wait_for_window "$title" "$seconds")
    [ -n "$window_id" ] || fail "$* showed no window '$title': $(cat "$work_dir/app.log")"
}

# The text of the focused field, through the clipboard.
focused_text() {
    xdotool key --delay 60 ctrl+a ctrl+c
    sleep 0.5
    timeout 5 xclip -o -selection clipboard
}

# Waits up to 10 s for the converter to end by itself.
wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || { wait "$app_pid"; app_pid=; return 0; }
        sleep 0.1
    done
    fail "the converter did not end"
}
