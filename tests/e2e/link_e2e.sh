#!/usr/bin/env bash
# End to end: the maker's link of the real binary on a display, under the light colour scheme and
# a dark one. Under the pointer it paints in the hover colour; a click reaches the desktop's URL
# opener with the link's address, and the link then paints in the visited colour, the client
# firm's link not. In every state the text, read from its underline on a screenshot, reads at 3:1
# or more on the dialog's face, and the link has no box of its own: its face is the dialog's.
# Usage: link_e2e.sh x11|wayland BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

# Per scheme: the dialog's face, and the link's colours at rest, hovered and visited where they
# are known (the toolkit's own palette keeps the classic colours); "-" where any readable one does.
declare -A expected=(
    [light]="EFEFEF 308CC6 0000FF 800080"
    [dark]="222020 - - -"
)
record_openings
start_display

results=()
for scheme in light dark; do
    read -r face link_at_rest link_hovered link_visited <<<"${expected[$scheme]}"
    use_colour_scheme "$scheme"
    : >"$opened"
    start_converter "$build/app/dornavel"
    home=$(control_rect IDC_LINK_HOME)

    screenshot "$work_dir/$scheme-before.png"
    dialog=$(dialog_face "$work_dir/$scheme-before.png")
    [ "$dialog" = "$face" ] || fail "$scheme: the dialog's face is $dialog, not $face"
    check_link_states "$scheme" "$dialog" "$link_at_rest" "$link_hovered" "$link_visited"
    read -r home_colour _ <<<"$(readable_link "$scheme client firm" "$work_dir/$scheme-after.png" \
        "$home" "$dialog")"
    [ "$home_colour" = "$normal" ] || fail "$scheme: the client firm's unvisited link painted $home_colour"

    keys Escape
    wait_for_exit
    results+=("$scheme on $dialog: at rest $normal $normal_ratio:1, hovered $hovered $hovered_ratio:1," \
        "visited $visited $visited_ratio:1")
    [ -n "${LINK_SCREENSHOTS:-}" ] && cp "$work_dir"/"$scheme"-*.png "$LINK_SCREENSHOTS/"
done
echo "PASS ($display_kind): opened the maker's address; ${results[*]}"
