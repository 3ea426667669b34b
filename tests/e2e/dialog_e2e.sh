#!/usr/bin/env bash
# End to end: the main window as the desktop sees it. It is an ordinary top-level window (a
# task-bar entry of its own) whose icon has every size of the program's, the larger ones the
# drawings of the desktop's icon theme; the About box opened with Alt+Space and "o" is transient
# for it, and inside the lower group box the dialog's own colour runs up to and behind the maker's link.
# On Wayland, which has no window types, icons of a window's own or parents in the compositor's
# tree, the window is an xdg-shell toplevel with the program's application id and the About box
# a toplevel of the same program (see expect_top_level, expect_transient, expect_window_icons).
# Usage: dialog_e2e.sh x11|wayland BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

start_display
start_converter "$build/app/dornavel"

expect_top_level Euro-Umrechnung
expect_window_icons Euro-Umrechnung

# Three places of the screen: a blank place inside the lower group box, left of its text "Lumtrax
# Gmbh,"; the right end of the maker's link past its text; and a blank place outside every group box,
# right of the client firm's link.
read -r maker_x maker_y _ maker_height <<<"$(control_rect 'Lumtrax Gmbh,')"
read -r link_x link_y link_width link_height <<<"$(control_rect IDC_LINK_MAKER)"
read -r home_x home_y home_width home_height <<<"$(control_rect IDC_LINK_HOME)"
screenshot "$work_dir/dialog.png"
inside=$(probe pixelcolour "$work_dir/dialog.png" $((maker_x - 80)) $((maker_y + maker_height / 2)))
link_end=$(probe pixelcolour "$work_dir/dialog.png" $((link_x + link_width - 3)) $((link_y + link_height / 2)))
outside=$(probe pixelcolour "$work_dir/dialog.png" $((home_x + home_width + 40)) $((home_y + home_height / 2)))
[ "$inside" = "$outside" ] || fail "the group box is filled: $inside inside, $outside outside"
[ "$link_end" = "$outside" ] || fail "the maker's link stands on $link_end, the dialog is $outside"

# The system menu opens at the dialog's top left corner.
open_menu "$X" "$Y" keys alt+space
keys o
window_geometry 'Info über Dornavel' >/dev/null ||
    fail "Alt+Space, o opened no About box: $(cat "$work_dir/app.log")"
expect_transient 'Info über Dornavel' Euro-Umrechnung
keys Escape
wait_for "the About box to close on Esc" window_closed 'Info über Dornavel'
keys Escape
wait_for_exit
echo "PASS ($display_kind): normal top-level window with the program's icons, About box transient for it," \
    "dialog colour $outside behind the maker's link"
