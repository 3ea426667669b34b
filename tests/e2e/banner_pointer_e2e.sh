#!/usr/bin/env bash
# End to end on Wayland, where screenshots show the pointer: the real binary in a program
# directory of its own shows its start-up picture in the banner; the pointer jumping onto the
# banner turns into the hand, the banner's tip appears beside it and the hand stays while the tip
# is on show; a click opens the banner's address.
# Usage: banner_pointer_e2e.sh wayland BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

grey=303030
make_program_dir $grey

record_openings
start_display
start_converter "$program_dir/dornavel"
read -r banner_x banner_y banner_width banner_height <<<"$(control_rect IDC_BANNER)"
# The picture fills the banner inside its edge.
picture=$(banner_picture_rect)
read -r _ _ picture_width picture_height <<<"$picture"
# shellcheck disable=SC2086
count() { probe pixelcount "$1" "$2" $3; }

screenshot "$work_dir/start.png"
shown=$(count "$work_dir/start.png" $grey "$picture")
[ "$shown" = $((picture_width * picture_height)) ] ||
    fail "the start-up picture covers $shown pixels of the banner's $picture"

# Where the pointer rests, and around it the cursor's drawing: a hand reaches left of the point
# it shows (its finger's tip), an arrow starts there. The tip is shown below the point.
pointer_x=$((banner_x + banner_width / 2))
pointer_y=$((banner_y + banner_height / 2))
left_of_pointer="$((pointer_x - 10)) $((pointer_y - 6)) 8 20"
cursor_left() { echo $((160 - $(count "$1" $grey "$left_of_pointer"))); }
# The drawing around the point, as a checksum of its pixels.
cursor_drawing() {
    convert "$1" -crop "24x20+$((pointer_x - 10))+$((pointer_y - 6))" +repage rgb:- | sha256sum
}

# The cursor left of the pointer on a new screenshot, hand.png.
hand_cursor() {
    screenshot "$work_dir/hand.png"
    cursor_left "$work_dir/hand.png"
}

pointer_to "$pointer_x" "$pointer_y"
before_tip=$(wait_for -q "the hand over the banner" above 9 hand_cursor)
[ "$before_tip" -ge 10 ] || fail "no hand over the banner: $before_tip cursor pixels left of the pointer"
[ "$(count "$work_dir/hand.png" $tip_colour "$X $Y $((WIDTH + 400)) $HEIGHT")" -lt 100 ] ||
    fail "the tip showed at once; the hand before it cannot be seen"

tip=$(rest_for_tip "$pointer_x" "$pointer_y")
[ "$tip" -gt 500 ] || fail "no tip beside the pointer over the banner ($tip pixels of its colour)"
with_tip=$(cursor_left "$work_dir/tip.png")
[ "$with_tip" -ge 10 ] ||
    fail "the hand turned into another cursor once the tip appeared: $with_tip cursor pixels left of the pointer"
[ "$(cursor_drawing "$work_dir/tip.png")" = "$(cursor_drawing "$work_dir/hand.png")" ] ||
    fail "the cursor looks different once the tip is on show"

pointer_click left
expect_opening http://www.halvering.example/
keys Escape
wait_for_exit
echo "PASS ($display_kind): start-up picture on $shown pixels; the hand ($before_tip pixels left of" \
    "the pointer) stayed with the tip on show ($tip pixels); a click opened $(cat "$opened")"
