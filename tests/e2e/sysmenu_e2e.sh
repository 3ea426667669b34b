#!/usr/bin/env bash
# End to end: the real binary's system menu. A right click on the dialog's own surface opens it;
# its entry "Info über Dornavel..." (key o) opens the About box, a window of its own showing its
# texts; Esc closes the About box and leaves the converter open, and Esc then ends the converter.
# Usage: sysmenu_e2e.sh x11|wayland BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

about='Info über Dornavel'
start_display
start_converter "$build/app/dornavel"
# A blank place of the dialog: below the check box, above the lower group box.
read -r _ box_y _ box_height <<<"$(control_rect IDC_THOUSANDS)"
read -r _ lower_y _ _ <<<"$(control_rect 'Ein Programm aus dem Hause')"
read -r box_x _ <<<"$(control_point IDC_THOUSANDS)"
menu_y=$(((box_y + box_height + lower_y) / 2))
pointer_to "$box_x" "$menu_y"
open_menu "$box_x" "$menu_y" pointer_click right
keys o
geometry=$(window_geometry "$about") ||
    fail "the right click and o opened no About box: $(cat "$work_dir/app.err")"
read -r about_x about_y about_width about_height <<<"$geometry"
# Its three lines of text and the button's caption, five pixels of ink a character at the least,
# once it has painted them.
about_ink() {
    screenshot "$work_dir/about.png"
    probe inkpixels "$work_dir/about.png" "$about_x" "$about_y" "$about_width" "$about_height"
}
ink=$(wait_for -q "the About box's text" above $((5 * 85 - 1)) about_ink)
[ "$ink" -ge $((5 * 85)) ] || fail "the About box shows only $ink pixels of text"

keys Escape
wait_for -q "the About box to close on Esc" window_closed "$about" || fail "Esc left the About box open"
[ "$(window_count Euro-Umrechnung)" = 1 ] || fail "Esc in the About box closed the converter too"
keys Escape
wait_for_exit
echo "PASS ($display_kind): right click, o: About box ${about_width}x$about_height with $ink pixels of text;" \
    "Esc closed it, then the converter"
