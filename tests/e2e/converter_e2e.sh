#!/usr/bin/env bash
# End to end: the real binary under Xvfb. Type 100 into the amount field (DEM to EUR on a first
# run), tab to the result field, copy it to the clipboard, press Esc, and check the profile file.
set -u
binary=$1
. "$(dirname "$0")/xvfb_session.sh"

start_xvfb
start_converter "$binary"
xdotool windowfocus --sync "$window_id"
sleep 0.3
xdotool type --delay 40 100
# Template tab order: amount, input currency, result.
xdotool key --delay 40 Tab Tab ctrl+c
sleep 0.3
result=$(timeout 5 xclip -o -selection clipboard)
[ "$result" = "51,13" ] || fail "result field read '$result', expected '51,13'"

xdotool key Escape
wait_for_exit
profile="$XDG_CONFIG_HOME/dornavel.INI"
[ -f "$profile" ] || fail "no profile file at $profile"
grep -qx 'INPUT=100' "$profile" || fail "profile lacks INPUT=100: $(cat "$profile")"
echo "PASS: typed 100, read $result, profile holds INPUT=100"
