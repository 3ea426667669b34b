#!/usr/bin/env bash
# End to end on an output at a scale of 2 (a desktop at 200 %): the real window keeps its layout
# (the same size in logical pixels as at scale 1), drawn in the output's own pixels, and every
# control shows its text there: at least five pixels of ink a character at scale 1, four times
# as many here.
# Usage: scale2_e2e.sh wayland BUILD_DIR
set -u
build=$2
wayland_output=2048x1536
wayland_scale=2
. "$(dirname "$0")/display_session.sh" "$1"

start_display
start_converter "$build/app/dornavel"
layout=$(control_rect window)
[ "$layout" = "$X $Y $WIDTH $HEIGHT" ] ||
    fail "the window is ${WIDTH}x$HEIGHT at scale 2, its layout $(cut -d' ' -f3- <<<"$layout")"
# The result shows the conversion once its field has changed and stays as it is.
# shellcheck disable=SC2046
result_before=$(area_sum $(control_rect IDC_RESULT))
type_text 100
area_looks=()
# shellcheck disable=SC2046
wait_for "the result of 100 drawn" area_changed_and_still "$result_before" $(control_rect IDC_RESULT) >/dev/null
screenshot "$work_dir/window.png"
size=$(identify -format '%wx%h' "$work_dir/window.png")
[ "$size" = 2048x1536 ] || fail "the screenshot is $size, not the output's 2048x1536 pixels"

# Control (its id's name, or a static text by itself), the text it shows, and how much of its right end
# is no text (a list's arrow button), in logical pixels.
failures=
while IFS='|' read -r control text right; do
    read -r x y width height <<<"$(control_rect "$control")"
    # Inside the control's frame.
    # shellcheck disable=SC2046
    ink=$(probe inkpixels "$work_dir/window.png" $(in_screenshot $((x + 3)) $((y + 3)) \
        $((width - 6 - right)) $((height - 6))))
    characters=$(printf '%s' "${text// /}" | LC_ALL=C.UTF-8 wc -m)
    least=$((5 * characters * screenshot_scale * screenshot_scale))
    echo "$control \"$text\": $ink ink pixels (at least $least)"
    [ "$ink" -ge "$least" ] || failures="$failures $control"
done <<'CONTROLS'
IDC_AMOUNT|100|0
IDC_RESULT|51,13|0
IDC_CURRENCY_IN|DEM (Deutsche Mark)|20
IDC_CURRENCY_OUT|EUR (Euro)|20
IDC_THOUSANDS|Tausenderpunkte unterstützen|0
IDC_LINK_HOME|http://www.halvering.example/|0
IDC_LINK_MAKER|www.lumtrax.example|0
IDCANCEL|Beenden|0
Eingabewährung:|Eingabewährung:|0
Ausgabewährung:|Ausgabewährung:|0
Berechnung:|Berechnung:|0
Ein Programm aus dem Hause|Ein Programm aus dem Hause|0
Lumtrax Gmbh,|Lumtrax Gmbh,|0
Alle Angaben ohne Gewährleistung.|Alle Angaben ohne Gewährleistung.|0
CONTROLS
[ -z "$failures" ] || fail "controls without their text at scale 2:$failures"
keys Escape
wait_for_exit
echo "PASS ($display_kind): ${WIDTH}x$HEIGHT logical pixels at scale 2, every control's text drawn"
