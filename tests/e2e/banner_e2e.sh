#!/usr/bin/env bash
# End to end: the real binary, copied into a program directory of its own with test pictures,
# shows the start-up picture in its banner, rotates to the list's one entry after the first
# banner delay (first_banner_delay_ms, from the program's header), and a
# click on the banner reaches the desktop's URL opener with that entry's address, a "www." one
# with the web scheme. The tip on show while the pointer rests on the banner takes the entry's
# text at once, on one line, its markup shown as written.
# Usage: banner_e2e.sh x11|wayland BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

start_up=303030
entry=b0b0b0
make_program_dir $start_up
probe greyjpeg "$program_dir/eintrag.jpg" 40x200 $((16#b0)) || fail "no picture for the banner list"
tip='<h1>Kaffeer\xc3\xb6sterei Morgenrot</h1> \xe2\x80\x93 frisch ger\xc3\xb6stet, <b>x</b>!'
printf "Testbanner\r\nFirma;eintrag.jpg;www.eintrag.example/;4000;x;$tip;y\r\n" \
    >"$program_dir/banner1.txt"

record_openings

# The tips on show: "width height" a line.
tips() { tip_windows | cut -d' ' -f3,4; }
# A tip on show other than $1.
another_tip() { prints_other_than "$1" tips >/dev/null && prints_any tips; }
# Whether the first step has not come yet: by the clock, the first banner delay since the start
# has not passed; past it, as on a busy machine, the banner itself tells. Above the pointer, where
# neither the tip nor the pointer's drawing covers it, it still shows the start-up picture whole.
before_first_step() {
    [ $((($(now_us) - started_us) / 1000)) -lt "$first_banner_delay_ms" ] && return 0
    local left top width rows
    read -r left top width _ <<<"$(banner_picture_rect)"
    rows=$((banner_top + banner_height / 2 - 8 - top))
    screenshot "$work_dir/above.png"
    [ "$(probe pixelcount "$work_dir/above.png" $start_up "$left" "$top" "$width" "$rows")" = \
        $((width * rows)) ]
}

# Starts the converter and checks the start-up picture and the first tip over the banner; returns
# 1 when the first step may have come before they were seen. Only the screenshot is taken before
# the step; its pixels are counted once the tip is seen.
start_and_see_start_up() {
    started_us=$(now_us)
    start_converter "$program_dir/dornavel"
    # The picture fills exactly the client area of the banner, inside its two-pixel edge: around
    # the banner, the count shows whether it spills over.
    read -r banner_left banner_top banner_width banner_height <<<"$(control_rect IDC_BANNER)"
    read -r _ _ picture_width picture_height <<<"$(banner_picture_rect)"
    banner_pixels=$((picture_width * picture_height))
    screenshot "$work_dir/start-up.png"
    pointer_rest $((banner_left + banner_width / 2)) $((banner_top + banner_height / 2))
    first_tip=$(wait_for -q "a tip over the banner" prints_any tips)
    [ -n "$first_tip" ] || fail "no tip over the banner"
    before_first_step || return 1
    shown=$(pixels_in "$work_dir/start-up.png" $start_up)
    [ "$shown" = "$banner_pixels" ] || fail "the start-up picture covers $shown pixels, not $banner_pixels"
}
# The pixels of colour $2 in and around the banner in screenshot $1; pixels_of counts colour $1
# in a new screenshot.
pixels_in() {
    probe pixelcount "$1" "$2" $((banner_left - 4)) $((banner_top - 4)) \
        $((banner_width + 8)) $((banner_height + 8))
}
pixels_of() {
    screenshot "$work_dir/shot.png"
    pixels_in "$work_dir/shot.png" "$1"
}

start_display
# The banner's place is learnt before the start: the first step comes soon after it.
control_layout IDC_BANNER >/dev/null
# The start-up picture and its tip are seen before the first step; on a machine so busy that the
# step came first, the program starts again, up to three times.
for start in 1 2 3; do
    start_and_see_start_up && break
    [ "$start" = 3 ] && fail "in three starts the first step came before the start-up tip was seen"
    echo "start $start: the first step may have come before the start-up tip was seen; starting again"
    pointer_to 1 1
    keys Escape
    wait_for_exit
done
entry_tip=$(wait_for -q "the tip on show to take the entry's text" another_tip "$first_tip")
read -r first_width first_height <<<"$first_tip"
read -r entry_width entry_height <<<"$entry_tip"
{ [ -n "$entry_tip" ] && [ "$entry_tip" != "$first_tip" ]; } || fail "the tip on show kept its text ($first_tip)"
[ "$first_height" -lt 30 ] || fail "the start-up tip is $first_height pixels high"
[ "$entry_height" = "$first_height" ] ||
    fail "the entry's tip is $entry_height pixels high, the one-line start-up tip $first_height"
[ "$entry_width" -gt $((2 * first_width)) ] ||
    fail "the entry's tip is $entry_width pixels wide: not its whole text with the tags"
# The pointer leaves the banner, and its tip goes: the pixels counted around the banner show
# neither.
pointer_to $((X + WIDTH - 10)) $((Y + HEIGHT - 10))
wait_for "the tip to go once the pointer left the banner" prints "" tips >/dev/null

rotated=$(wait_for -q "the entry's picture on the whole banner" prints "$banner_pixels" pixels_of $entry)
[ "$rotated" = "$banner_pixels" ] || fail "no rotation to the entry's picture ($rotated pixels)"
rotated_after_ms=$((($(now_us) - started_us) / 1000))
[ "$rotated_after_ms" -ge "$first_banner_delay_ms" ] ||
    fail "the banner rotated after $rotated_after_ms ms, before the first delay of $first_banner_delay_ms ms"

pointer_to $((banner_left + banner_width / 2)) $((banner_top + banner_height / 2))
sleep "$settle_s"
pointer_click left
expect_opening http://www.eintrag.example/

keys Escape
wait_for_exit
echo "PASS ($display_kind): start-up picture and the entry's picture each covered $banner_pixels pixels;" \
    "the tip went from $first_tip to $entry_tip (width height) on show; a click opened $(cat "$opened")"
