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
    maker=$(control_rect IDC_LINK_MAKER)
    home=$(control_rect IDC_LINK_HOME)

    screenshot "$work_dir/$scheme-before.png"
    dialog=$(dialog_face "$work_dir/$scheme-before.png")
    [ "$dialog" = "$face" ] || fail "$scheme: the dialog's face is $dialog, not $face"
    read -r normal normal_ratio <<<"$(readable_link "$scheme at rest" "$work_dir/$scheme-before.png" \
        "$maker" "$dialog")"
    expect_colour "$scheme at rest" "$normal" "$link_at_rest"

    # shellcheck disable=SC2046
    pointer_to $(control_point IDC_LINK_MAKER)
    sleep "$settle_s"
    screenshot "$work_dir/$scheme-hovered.png"
    read -r hovered hovered_ratio <<<"$(readable_link "$scheme hovered" "$work_dir/$scheme-hovered.png" \
        "$maker" "$dialog")"
    expect_colour "$scheme hovered" "$hovered" "$link_hovered"

    pointer_click left
    expect_opening http://www.lumtrax.example/

    # Away from the link, it paints in its base colour, which is now the visited one.
    pointer_to $((X + 5)) $((Y + HEIGHT / 2))
    sleep "$settle_s"
    screenshot "$work_dir/$scheme-after.png"
    read -r visited visited_ratio <<<"$(readable_link "$scheme visited" "$work_dir/$scheme-after.png" \
        "$maker" "$dialog")"
    expect_colour "$scheme visited" "$visited" "$link_visited"
    [ "$visited" != "$normal" ] || fail "$scheme: the visited link keeps its colour at rest, $normal"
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
