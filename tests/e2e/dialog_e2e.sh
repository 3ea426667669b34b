#!/usr/bin/env bash
# End to end: the main window as the desktop sees it. It is an ordinary top-level window (a
# task-bar entry of its own) whose icon has every size of the program's, the larger ones the
# drawings of the desktop's icon theme; the About box opened with Alt+Space and "o" is transient
# for it, and inside the lower group box the dialog's own colour runs up to and behind the maker's link.
# Usage: dialog_e2e.sh x11 BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

start_display
start_converter "$build/app/dornavel"

type=$(xprop -id "$window_id" _NET_WM_WINDOW_TYPE)
[ "$type" = "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL" ] || fail "window type: $type"
transient=$(xprop -id "$window_id" WM_TRANSIENT_FOR)
[ "$transient" = "WM_TRANSIENT_FOR:  not found." ] || fail "the main window is $transient"

# The icon property's drawings, each as a file of its ARGB values, one a line; prints their sizes.
read_icon_property() {
    xprop -len 1048576 -id "$window_id" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*=//' |
        tr ',' '\n' | awk -v dir="$work_dir" '
            { value = $1 + 0 }
            left == 0 && !sized { width = value; sized = 1; next }
            sized { height = value; left = width * height; sized = 0
                    file = dir "/icon-" width "x" height; sizes = sizes " " width; next }
            { printf "%.0f\n", value > file; --left }
            END { print sizes > (dir "/icon-sizes") }'
    xargs -n 1 <"$work_dir/icon-sizes" | sort -n | xargs
}
# The larger drawings follow the window's first paint.
for _ in $(seq 50); do
    sizes=$(read_icon_property)
    [ "$sizes" = "16 32 48 64 128 256" ] && break
    sleep 0.1
done
[ "$sizes" = "16 32 48 64 128 256" ] || fail "window icon sizes: $sizes"
for size in 48 64 128 256; do
    convert "$(dirname "$0")/../../resources/icons/dornavel-$size.png" -depth 8 RGBA:- |
        od -An -v -tu1 -w4 | awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }' \
        >"$work_dir/theme-$size"
    cmp -s "$work_dir/theme-$size" "$work_dir/icon-${size}x$size" ||
        fail "the window's $size-pixel icon is not the theme's drawing"
done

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

keys alt+space
sleep 0.3
keys o
about_id=$(wait_for_window 'Info über Dornavel' 10)
[ -n "$about_id" ] || fail "Alt+Space, o opened no About box: $(cat "$work_dir/app.log")"
about_for=$(xprop -id "$about_id" WM_TRANSIENT_FOR)
[ "$about_for" = "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$window_id")" ] ||
    fail "the About box is $about_for"
keys Escape
sleep 0.3
keys Escape
wait_for_exit
echo "PASS: normal top-level window with the program's icons, About box transient for it," \
    "dialog colour $outside behind the maker's link"
