#!/usr/bin/env bash
# End to end: the maker's link of the real binary on a display. Under the pointer
# it paints in the hover colour; a click reaches the desktop's URL opener with the link's address,
# and the link then paints in the visited colour, the client firm's link not.
# Usage: link_e2e.sh x11|wayland BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

# The palette's colours of a hovered link (its Link role) and of a visited one.
hover=0000ff
visited=800080
record_openings
start_display
start_converter "$build/app/dornavel"
maker=$(control_rect IDC_LINK_MAKER)
home=$(control_rect IDC_LINK_HOME)
# Pixels of colour $2 inside the area $3 (x y width height) of screenshot $1.
pixels() {
    # shellcheck disable=SC2086
    probe pixelcount "$1" "$2" $3
}

screenshot "$work_dir/before.png"
before=$(pixels "$work_dir/before.png" $visited "$X $Y $WIDTH $HEIGHT")
[ "$before" = 0 ] || fail "$before pixels in the visited colour before any click"
[ "$(pixels "$work_dir/before.png" $hover "$maker")" = 0 ] || fail "the maker's link shows its hover colour unhovered"

# shellcheck disable=SC2046
pointer_to $(control_point IDC_LINK_MAKER)
sleep 0.5
screenshot "$work_dir/hovered.png"
hovered=$(pixels "$work_dir/hovered.png" $hover "$maker")
[ "$hovered" -gt 20 ] || fail "the hovered maker's link shows only $hovered pixels in the hover colour"

pointer_click left
expect_opening http://www.lumtrax.example/

# Away from the link, it paints in its base colour, which is now the visited one.
pointer_to $((X + 5)) $((Y + HEIGHT / 2))
sleep 0.5
screenshot "$work_dir/after.png"
maker_visited=$(pixels "$work_dir/after.png" $visited "$maker")
home_visited=$(pixels "$work_dir/after.png" $visited "$home")
[ "$maker_visited" -gt 20 ] || fail "the maker's link shows only $maker_visited pixels in the visited colour"
[ "$home_visited" = 0 ] || fail "the client firm's unvisited link shows $home_visited pixels in the visited colour"

keys Escape
wait_for_exit
echo "PASS ($display_kind): hovered $hovered pixels, opened $(cat "$opened"); the maker's link painted" \
    "$maker_visited pixels in the visited colour"
