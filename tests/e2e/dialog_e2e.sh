#!/usr/bin/env bash
# End to end: the main window as the desktop sees it. It is an ordinary top-level window (a
# task-bar entry of its own) whose icon has every size of the program's, the larger ones the
# drawings of the desktop's icon theme; the About box opened with Alt+Space and "o" is transient
# for it, and inside the lower group box the dialog's own colour runs up to and behind link 2001.
# Usage: dialog_e2e.sh DORNAVEL SCREENGRAB PIXELCOLOUR
set -u
binary=$1
screengrab=$2
pixelcolour=$3
. "$(dirname "$0")/xvfb_session.sh"

start_xvfb
start_converter "$binary"
xdotool windowfocus --sync "$window_id"
eval "$(xdotool getwindowgeometry --shell "$window_id")"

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

# Pixels in dialog units (the dialog is 333 x 385 of them): a blank place inside the lower group
# box, the right end of link 2001 past its text, and a blank place outside every group box.
at() { echo "$(($1 * WIDTH / 333)) $(($2 * HEIGHT / 385))"; }
"$screengrab" "$work_dir/dialog.png" "$window_id" || fail "no screenshot"
# shellcheck disable=SC2046
inside=$("$pixelcolour" "$work_dir/dialog.png" $(at 73 330))
# shellcheck disable=SC2046
link_end=$("$pixelcolour" "$work_dir/dialog.png" $(($(at 262 0 | cut -d' ' -f1) - 3)) $(at 0 327 | cut -d' ' -f2))
# shellcheck disable=SC2046
outside=$("$pixelcolour" "$work_dir/dialog.png" $(at 300 20))
[ "$inside" = "$outside" ] || fail "the group box is filled: $inside inside, $outside outside"
[ "$link_end" = "$outside" ] || fail "link 2001 stands on $link_end, the dialog is $outside"

xdotool key alt+space
sleep 0.3
xdotool key o
about_id=$(wait_for_window 'Info über Dornavel' 10)
[ -n "$about_id" ] || fail "Alt+Space, o opened no About box: $(cat "$work_dir/app.log")"
about_for=$(xprop -id "$about_id" WM_TRANSIENT_FOR)
[ "$about_for" = "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$window_id")" ] ||
    fail "the About box is $about_for"
xdotool key Escape
sleep 0.3
xdotool key Escape
wait_for_exit
echo "PASS: normal top-level window with the program's icons, About box transient for it," \
    "dialog colour $outside behind link 2001"
