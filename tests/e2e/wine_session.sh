# Shared by the end-to-end scripts under Wine: the X11 session (xvfb_session.sh) with a fresh Wine
# prefix of its own, a German user, the build's Windows probes, and what a Windows program there
# reads and writes. Source it through display_session.sh wine, after setting build to the Windows
# build directory; it cleans up on exit.
. "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"

wine_tools="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools/windows" && pwd)"
# Wine's environment is the build's (wine-env.sh), in a prefix of this test's own.
export WINEPREFIX="$work_dir/wine"
. "$wine_tools/wine-env.sh"
# A German user: Wine takes the Windows locale from the Unix one.
unset LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
# Nothing of the build's own libraries may help a packaged program start; the build's probes
# find them through wine-run.sh.
unset WINEPATH QT_PLUGIN_PATH
end_session="wineserver -k"
appdata="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming"

# Makes the zip and unpacks it; prints the folder it unpacks into.
unpack_zip() {
    local zip
    zip=$(make_package ZIP Dornavel-1.0-win64.zip)
    mkdir -p "$work_dir/unpacked"
    (cd "$work_dir/unpacked" && cmake -E tar xf "$zip") || fail "the zip does not unpack"
    echo "$work_dir/unpacked/Dornavel-1.0-win64"
}

# Starts Xvfb and makes the Wine prefix.
start_wine() {
    start_xvfb
    wineboot --init >"$work_dir/wineboot.log" 2>&1 || fail "no Wine prefix: $(cat "$work_dir/wineboot.log")"
    use_windows_version || fail "the prefix does not report $DORNAVEL_WINDOWS_VERSION"
    wineserver -w
}

# The build's Windows probe $1 (dialogrect, colourcount, screengrab...) with arguments $2...,
# under Wine: file names reach it as Windows names.
probe() {
    local tool=$1 argument arguments=()
    shift
    for argument in "$@"; do
        case $argument in /*) argument="Z:$argument" ;; esac
        arguments+=("$argument")
    done
    # The answer without Windows line ends, and the probe's own status.
    local answer status
    answer=$("$wine_tools/wine-run.sh" "$build/$tool.exe" "${arguments[@]}")
    status=$?
    printf '%s' "${answer//$'\r'/}"
    [ -z "$answer" ] || echo
    return $status
}

screenshot() { probe screengrab "$1" >/dev/null || fail "no screenshot"; }

# Starts the Windows program $1 from another folder; waits until the window named $2 is shown
# and sets window_id. The converter's window also sets X, Y, WIDTH and HEIGHT to its client
# area: Wine draws the frame inside the window the X server knows, its borders alike.
start_windows_program() {
    start_elsewhere "$2" wine "$1"
    [ "$2" = Euro-Umrechnung ] || return 0
    local client client_width client_height border
    client=$(probe dialogrect window) || fail "the converter's client area is unknown"
    read -r _ _ client_width client_height <<<"$client"
    border=$(((WIDTH - client_width) / 2))
    X=$((X + border))
    Y=$((Y + HEIGHT - client_height - border))
    WIDTH=$client_width
    HEIGHT=$client_height
}
