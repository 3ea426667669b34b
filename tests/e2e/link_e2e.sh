#!/usr/bin/env bash
# End to end: a click on the maker's link (control 2001) in the real binary reaches the desktop's
# URL opener with the link's address, and the link then paints in the visited colour.
# Usage: link_e2e.sh DORNAVEL SCREENGRAB PIXELCOUNT
set -u
binary=$1
screengrab=$2
pixelcount=$3
. "$(dirname "$0")/xvfb_session.sh"

record_openings

visited=800080
start_xvfb
start_converter "$binary"
xdotool windowfocus --sync "$window_id"
eval "$(xdotool getwindowgeometry --shell "$window_id")"

# The dialog is 333 x 385 dialog units; link 2001 spans x 186..244 and y 323..332 of them.
link_x=$((190 * WIDTH / 333))
link_y=$((327 * HEIGHT / 385))
lower_half="0 $((HEIGHT / 2)) $WIDTH $((HEIGHT / 2))"
upper_half="0 0 $WIDTH $((HEIGHT / 2))"

"$screengrab" "$work_dir/before.png" "$window_id" || fail "no screenshot before the click"
before=$("$pixelcount" "$work_dir/before.png" "$visited")
[ "$before" = 0 ] || fail "$before pixels in the visited colour before any click"

xdotool mousemove --window "$window_id" "$link_x" "$link_y"
sleep 0.3
xdotool click 1
for _ in $(seq 50); do
    [ -s "$opened" ] && break
    sleep 0.1
done
[ -s "$opened" ] || fail "the URL opener was not called: $(cat "$work_dir/app.log")"
[ "$(cat "$opened")" = "http://www.lumtrax.example/" ] || fail "opened '$(cat "$opened")'"

# Away from the link, it paints in its base colour, which is now the visited one.
xdotool mousemove --window "$window_id" 5 $((HEIGHT / 2))
sleep 0.5
"$screengrab" "$work_dir/after.png" "$window_id" || fail "no screenshot after the click"
# shellcheck disable=SC2086
maker=$("$pixelcount" "$work_dir/after.png" "$visited" $lower_half)
# shellcheck disable=SC2086
home=$("$pixelcount" "$work_dir/after.png" "$visited" $upper_half)
[ "$maker" -gt 20 ] || fail "link 2001 shows only $maker pixels in the visited colour"
[ "$home" = 0 ] || fail "the unvisited link 1000 shows $home pixels in the visited colour"

xdotool key Escape
wait_for_exit
echo "PASS: opened $(cat "$opened"); link 2001 painted $maker pixels in the visited colour"
