# Shared by the Windows end-to-end scripts: the Xvfb session with a fresh Wine prefix of its own,
# a German user, and what a Windows program there reads and writes. Source it after setting
# build to the Windows build directory; it cleans up on exit.
. "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"

export WINEPREFIX="$work_dir/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A German user: Wine takes the Windows locale from the Unix one.
unset LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
# Nothing of the build's own libraries may help a packaged program start.
unset WINEPATH QT_PLUGIN_PATH
end_session="wineserver -k"
wine_tools="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools/windows" && pwd)"
appdata="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming"

# Makes the package of cpack generator $1 from the build and prints its path; it must be named $2.
make_package() {
    local made="$work_dir/packages/$2"
    cpack --config "$build/CPackConfig.cmake" -G "$1" -B "$work_dir/packages" >"$work_dir/cpack.log" 2>&1 ||
        fail "cpack -G $1 failed: $(cat "$work_dir/cpack.log")"
    [ -f "$made" ] || fail "cpack -G $1 made $(ls "$work_dir/packages")"
    echo "$made"
}

# Makes the zip and unpacks it; prints the folder it unpacks into.
unpack_zip() {
    local zip
    zip=$(make_package ZIP Dornavel-1.0-win64.zip) || exit 1
    mkdir -p "$work_dir/unpacked"
    (cd "$work_dir/unpacked" && cmake -E tar xf "$zip") || fail "the zip does not unpack"
    echo "$work_dir/unpacked/Dornavel-1.0-win64"
}

# Starts Xvfb and makes the Wine prefix.
start_wine() {
    start_xvfb
    wineboot --init >"$work_dir/wineboot.log" 2>&1 || fail "no Wine prefix: $(cat "$work_dir/wineboot.log")"
    wineserver -w
}

# Runs one of the build's helper programs (tools/*.exe) with the build's libraries.
run_tool() {
    local tool=$1
    shift
    "$wine_tools/wine-run.sh" "$build/$tool.exe" "$@"
}

# The distinct colours in the area x y width height of the screen, from a screenshot.
screen_colours() {
    run_tool screengrab "Z:$work_dir/screen.png" >/dev/null 2>&1 || fail "no screenshot"
    run_tool colourcount "Z:$work_dir/screen.png" "$@" 2>/dev/null | tr -d '\r'
}

# The distinct colours on the banner's side (the left 120 pixels) of the window window_id.
banner_colours() {
    eval "$(xdotool getwindowgeometry --shell "$window_id")"
    sleep 1
    screen_colours "$X" "$Y" 120 "$HEIGHT"
}

# Starts the Windows program $1 from another folder; waits until the window named $2 is shown
# and sets window_id.
start_windows_program() {
    start_elsewhere "$2" 60 wine "$1"
}
