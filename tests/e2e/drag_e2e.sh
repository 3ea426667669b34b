#!/usr/bin/env bash
# End to end: the maker's link dragged with the pointer out of the real converter into another program's
# window on the same display, which reports every format it received with its data: once with the
# left button (the link's own drag) and once with the right. The address must arrive each time: as
# the zero-terminated bytes of the classic link format and as a URL list, and on X11 also as the
# plain text the toolkit adds to every URL list there.
# Usage: drag_e2e.sh x11|wayland BUILD_DIR
set -u
build=$2
# The drop window floats beside the converter where the compositor would tile it.
wayland_config='for_window [app_id="dropwindow"] floating enable, move position 830 450'
. "$(dirname "$0")/display_session.sh" "$1"

address=http://www.lumtrax.example/
start_display
start_converter "$build/app/dornavel"
read -r link_x link_y <<<"$(control_point IDC_LINK_MAKER)"

# Whether the drop window's report $2 holds the line $1; if not, the pointer moves on inside the
# window, one pixel to and fro.
drag_reported() {
    grep -qx "$1" "$2" && return 0
    wiggle=$((wiggle + 1))
    pointer_to $((920 + wiggle % 2)) 525
    return 1
}

# Drags the link with button $1 into a new drop window, which ends after the drop; prints what it
# received.
drag_with() {
    local button=$1 received="$work_dir/received-$1"
    start_client "$received" "$build/tests/e2e/probes/dropwindow" 830 450 180 150
    local drop_pid=$client_pid
    window_geometry Ablage >/dev/null || fail "the drop window did not appear: $(cat "$received.err")"
    sleep 0.3
    pointer_to "$link_x" "$link_y"
    sleep 0.3
    pointer_down "$button"
    for step in $(seq 1 12); do
        pointer_to $((link_x + step * (920 - link_x) / 12)) $((link_y + step * (525 - link_y) / 12))
        sleep 0.1
    done
    # On a busy machine the drag may reach the drop window late, and the window's acceptance may
    # reach the compositor later still; a release before it ends the drag without a drop. The
    # pointer moves on inside the window, as a person's would, until the window reports that the
    # compositor has its acceptance (on X11, where the window cannot tell, that the drag entered).
    local ready="drag accepted"
    [ "$display_kind" = x11 ] && ready="drag entered"
    wiggle=0
    wait_for -q "the drop window to report '$ready'" drag_reported "$ready" "$received.err" >/dev/null || {
        kill "$drop_pid"
        fail "$button drag: the drop window never reported '$ready': $(cat "$received.err")"
    }
    [ "$display_kind" = x11 ] && sleep 0.2
    pointer_up "$button"
    wait_for -q "the drop window to end after the drop" ended "$drop_pid"
    kill -0 "$drop_pid" 2>/dev/null && {
        kill "$drop_pid"
        fail "nothing was dropped with the $button button; the drop window reported: $(cat "$received.err")"
    }
    cat "$received"
}

for button in left right; do
    received=$(drag_with $button)
    grep -qxF "UniformResourceLocator=$address\\x00" <<<"$received" ||
        fail "$button drag: no zero-terminated address in the link format: $received"
    grep -qF "text/uri-list=$address" <<<"$received" || fail "$button drag: no URL list: $received"
    if [ "$display_kind" = x11 ]; then
        grep -qxF "text/plain=$address" <<<"$received" || fail "$button drag: no plain text: $received"
    fi
    echo "$button drag: the drop window received $(cut -d= -f1 <<<"$received" | tr '\n' ' ')"
done

keys Escape
wait_for_exit
echo "PASS ($display_kind): the address arrived with the left and the right button"
