#!/usr/bin/env bash
# End to end: link 2001 dragged with the pointer out of the real converter into another program's
# window, which reports every format it received with its data. The address must arrive: as the
# zero-terminated bytes of the classic link format, as a URL list, and as the plain text the
# toolkit adds to every URL list on X11.
# Usage: drag_e2e.sh DORNAVEL DROPWINDOW
set -u
binary=$1
dropwindow=$2
. "$(dirname "$0")/xvfb_session.sh"

address=http://www.lumtrax.example/
start_xvfb
start_converter "$binary"
xdotool windowfocus --sync "$window_id"
eval "$(xdotool getwindowgeometry --shell "$window_id")"
# The dialog is 333 x 385 dialog units; link 2001 starts at 186, 323 of them.
link_x=$((X + 190 * WIDTH / 333))
link_y=$((Y + 327 * HEIGHT / 385))

# The drop window, beside the converter on the 1024 x 768 screen.
received="$work_dir/received"
"$dropwindow" 830 450 180 150 >"$received" 2>"$work_dir/drop.log" &
drop_pid=$!
wait_for_window Ablage 10 >/dev/null ||
    fail "the drop window did not appear: $(cat "$work_dir/drop.log")"

xdotool mousemove "$link_x" "$link_y"
sleep 0.3
xdotool mousedown 1
for step in $(seq 1 12); do
    xdotool mousemove $((link_x + step * (920 - link_x) / 12)) $((link_y + step * (525 - link_y) / 12))
    sleep 0.1
done
sleep 0.3
xdotool mouseup 1

for _ in $(seq 50); do
    kill -0 "$drop_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$drop_pid" 2>/dev/null && { kill "$drop_pid"; fail "nothing was dropped"; }
grep -qxF "UniformResourceLocator=$address\\x00" "$received" ||
    fail "no zero-terminated address in the link format: $(cat "$received")"
grep -qF "text/uri-list=$address" "$received" || fail "no URL list: $(cat "$received")"
grep -qxF "text/plain=$address" "$received" || fail "no plain text: $(cat "$received")"

xdotool key --window "$window_id" Escape
wait_for_exit
echo "PASS: the drop window received $(cut -d= -f1 "$received" | tr '\n' ' ')"
