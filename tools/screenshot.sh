#!/usr/bin/env bash
# Makes docs/screenshot.png and docs/screenshot-scale2.png: the real window under Xvfb after
# typing an amount, at the normal scale and at a scale factor of 2.
# Usage: tools/screenshot.sh BUILD_DIR   (a build with tests enabled, e.g. build/dev)
set -euo pipefail
build=$(realpath "${1:-build/dev}")
cd "$(dirname "$0")/.."
. tests/e2e/xvfb_session.sh
# Room for the window at twice its size.
xvfb_screen=2048x1536x24
start_xvfb

shoot() {
    local picture=$1
    start_converter "$build/app/dornavel"
    xdotool windowfocus --sync "$window_id"
    xdotool type --delay 40 "1234,56"
    xdotool key --delay 40 Tab Tab
    sleep 0.5
    "$build/tools/screengrab" "$picture" "$window_id"
    xdotool key Escape
    wait_for_exit
    echo "wrote $picture"
}

shoot docs/screenshot.png
QT_SCALE_FACTOR=2 shoot docs/screenshot-scale2.png
