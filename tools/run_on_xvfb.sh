#!/usr/bin/env bash
# Shows the built converter at work on a machine without a display: starts it on a private Xvfb
# display with a fresh profile, types 100, reads the conversion back from its window, saves a
# screenshot of the window and ends the program. tools/run.sh calls it when there is no display.
# Usage: tools/run_on_xvfb.sh BUILD_DIR [PICTURE]   (PICTURE defaults to BUILD_DIR/dornavel-window.png)
set -u
build=$(realpath "$1")
picture=$(realpath "${2:-$build/dornavel-window.png}")
. "$(dirname "$0")/../tests/e2e/xvfb_session.sh"

program="$build/app/dornavel"
screengrab="$build/tools/screengrab"
[ -x "$program" ] || fail "no built converter at $program"
[ -x "$screengrab" ] || fail "no screen grabber at $screengrab"

start_xvfb
start_converter "$program"
type_text 100
# Template tab order: amount, input currency, result, output currency.
amount=$(focused_text)
keys Tab
input=$(focused_text)
keys Tab
result=$(focused_text)
keys Tab
output=$(focused_text)
[ -n "$result" ] || fail "the result field is empty"

"$screengrab" "$picture" "$window_id" || fail "no screenshot of the window"
keys Escape
wait_for_exit

# The lists show "DEM (Deutsche Mark)": the code is the first word.
echo "$amount ${input%% *} = $result ${output%% *}"
echo "Screenshot of the window: $picture"
cat <<MESSAGE
The converter ran on a virtual X server and has ended. On a desktop, tools/run.sh starts it in
a window of its own (or run $program).
MESSAGE
