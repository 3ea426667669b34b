#!/usr/bin/env bash
# End to end: the real binary, copied into a program directory of its own with test pictures,
# shows the start-up picture in its banner, rotates to the list's one entry after 3 s, and a
# click on the banner reaches the desktop's URL opener with that entry's address.
# Usage: banner_e2e.sh DORNAVEL SCREENGRAB PIXELCOUNT GREYJPEG
set -u
binary=$1
screengrab=$2
pixelcount=$3
greyjpeg=$4
. "$(dirname "$0")/xvfb_session.sh"

program_dir="$work_dir/program"
mkdir -p "$program_dir"
cp "$binary" "$program_dir/dornavel"
start_up=303030
entry=b0b0b0
"$greyjpeg" "$program_dir/berechnung1.dat" 8 8 0
"$greyjpeg" "$program_dir/berechnung13.dat" 79 550 $((16#30))
"$greyjpeg" "$program_dir/eintrag.jpg" 40 200 $((16#b0))
printf 'Testbanner\r\nFirma;eintrag.jpg;http://www.eintrag.example/;4000;x;Eintrag;y\r\n' \
    >"$program_dir/banner1.txt"

record_openings

# The picture fills exactly the 79 x 550 client area of the banner, which stands at 7, 36 dialog
# units from the dialog's corner with an outer size of 83 x 554 pixels.
banner_pixels=$((79 * 550))
pixels_of() {
    "$screengrab" "$work_dir/shot.png" "$window_id" || fail "no screenshot"
    "$pixelcount" "$work_dir/shot.png" "$1" $((banner_left - 4)) $((banner_top - 4)) 91 562
}

start_xvfb
start_converter "$program_dir/dornavel"
xdotool windowfocus --sync "$window_id"
eval "$(xdotool getwindowgeometry --shell "$window_id")"
banner_left=$((7 * WIDTH / 333))
banner_top=$((36 * HEIGHT / 385))

shown=$(pixels_of $start_up)
[ "$shown" = "$banner_pixels" ] || fail "the start-up picture covers $shown pixels, not $banner_pixels"

rotated=0
for _ in $(seq 80); do
    rotated=$(pixels_of $entry)
    [ "$rotated" = "$banner_pixels" ] && break
    sleep 0.1
done
[ "$rotated" = "$banner_pixels" ] || fail "no rotation to the entry's picture ($rotated pixels)"

xdotool mousemove --window "$window_id" $((banner_left + 41)) $((banner_top + 277))
sleep 0.3
xdotool click 1
for _ in $(seq 50); do
    [ -s "$opened" ] && break
    sleep 0.1
done
[ "$(cat "$opened" 2>/dev/null)" = "http://www.eintrag.example/" ] ||
    fail "the opener got '$(cat "$opened" 2>/dev/null)': $(cat "$work_dir/app.log")"

xdotool key Escape
wait_for_exit
echo "PASS: start-up picture and the entry's picture each covered $banner_pixels pixels;" \
    "a click opened $(cat "$opened")"
