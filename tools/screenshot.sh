#!/usr/bin/env bash
# Makes docs/screenshot.png and docs/screenshot-scale2.png: the real window under Xvfb after
# typing an amount, at the normal scale and at a scale factor of 2. Given a Windows build as well,
# also docs/screenshot-windows.png: the Windows program under Wine on Xvfb, with a German user.
# Usage: tools/screenshot.sh BUILD_DIR [WINDOWS_BUILD_DIR]
#   BUILD_DIR: a Linux build with tests enabled, e.g. build/dev (its screengrab takes the shots)
set -euo pipefail
build=$(realpath "${1:-build/dev}")
windows_build=${2:+$(realpath "$2")}
cd "$(dirname "$0")/.."
. tools/packages.sh
. tests/e2e/xvfb_session.sh
# Room for the window at twice its size.
xvfb_screen=2048x1536x24
start_xvfb

shoot() {
    local picture=$1
    shift
    start_elsewhere Euro-Umrechnung "$@"
    sleep 0.2
    type_text "1234,56"
    keys Tab Tab
    sleep 1
    "$build/tools/screengrab" "$picture" "$window_id"
    keys Escape
    wait_for_exit
    echo "wrote $picture"
}

shoot docs/screenshot.png "$build/app/dornavel"
QT_SCALE_FACTOR=2 shoot docs/screenshot-scale2.png "$build/app/dornavel"
if [ -n "$windows_build" ]; then
    ensure_locale de_DE.UTF-8
    (
        export WINEPREFIX="$work_dir/wine" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
        . tools/windows/wine-env.sh
        wineboot --init >"$work_dir/wineboot.log" 2>&1
        use_windows_version
        wineserver -w
        shoot docs/screenshot-windows.png wine "$windows_build/dornavel.exe"
        wineserver -k
    )
fi
