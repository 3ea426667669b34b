#!/usr/bin/env bash
# Makes docs/screenshot.png: the real window under Xvfb after typing an amount.
# Usage: tools/screenshot.sh BUILD_DIR   (a build with tests enabled, e.g. build/dev)
set -euo pipefail
build=$(realpath "${1:-build/dev}")
cd "$(dirname "$0")/.."
. tests/e2e/xvfb_session.sh
start_xvfb
start_converter "$build/app/dornavel"
xdotool windowfocus --sync "$window_id"
xdotool type --delay 40 "1234,56"
xdotool key --delay 40 Tab Tab
sleep 0.5
"$build/tools/screengrab" docs/screenshot.png "$window_id"
echo "wrote docs/screenshot.png"
