#!/usr/bin/env bash
# End to end: tips show beside the pointer. The banner's tip appears where the pointer rests on
# the banner; moved on to the maker's link while that tip is still on show, the link's tip
# appears beside the pointer there, and no tip is left at the banner. (The toolkit moves a tip on
# show to its next place, which a Wayland compositor does not do for a shown popup.)
# Usage: tips_e2e.sh x11|wayland BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

start_display
start_converter "$build/app/dornavel"

read -r banner_x banner_y <<<"$(control_point IDC_BANNER)"
banner_tip=$(rest_for_tip "$banner_x" "$banner_y")
[ "$banner_tip" -gt 500 ] || fail "no tip beside the pointer on the banner ($banner_tip pixels)"

read -r link_x link_y <<<"$(control_point IDC_LINK_MAKER)"
link_tip=$(rest_for_tip "$link_x" "$link_y")
[ "$link_tip" -gt 500 ] ||
    fail "no tip beside the pointer on the maker's link ($link_tip pixels); $(tip_beside \
        "$banner_x" "$banner_y") tip pixels are still beside the banner's point"
left=$(tip_beside "$banner_x" "$banner_y")
[ "$left" -lt 100 ] || fail "a tip was left beside the banner's point ($left pixels)"

keys Escape
wait_for_exit
echo "PASS ($display_kind): the banner's tip ($banner_tip pixels) and then the link's" \
    "($link_tip pixels) beside the pointer"
