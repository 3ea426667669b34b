#!/usr/bin/env bash
# End to end: tools/run_on_xvfb.sh, what tools/run.sh does without a display. With neither DISPLAY
# nor WAYLAND_DISPLAY set it prints the conversion read from the window and the screenshot's path,
# leaves a PNG picture of the window there and exits 0; without a built program it exits non-zero
# and says why.
# Usage: run_without_display_e2e.sh x11 BUILD_DIR
set -u
build=$2
script="$(dirname "$0")/../../tools/run_on_xvfb.sh"
. "$(dirname "$0")/display_session.sh" "$1"

picture="$work_dir/window.png"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$script" "$build" "$picture" 2>&1) ||
    fail "the script failed: $output"
grep -qx '100 DEM = 51,13 EUR' <<<"$output" || fail "no conversion line in: $output"
grep -qx "Screenshot of the window: $picture" <<<"$output" || fail "no picture path in: $output"
# The whole window: at least a pixel per dialog unit (333 x 385), with the banner's many colours.
size=$(file -b "$picture") || fail "no picture at $picture"
[[ $size =~ ^PNG\ image\ data,\ ([0-9]+)\ x\ ([0-9]+), ]] || fail "not a PNG picture: $size"
width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]}
[ "$width" -ge 333 ] && [ "$height" -ge 385 ] || fail "the picture is only $width x $height"
colours=$(probe colourcount "$picture" 0 0 "$width" "$height")
[ "$colours" -gt 1000 ] || fail "the picture shows only $colours colours, no banner"

mkdir "$work_dir/empty"
missing=$(env -u DISPLAY -u WAYLAND_DISPLAY "$script" "$work_dir/empty" 2>&1) &&
    fail "the script succeeded without a program: $missing"
grep -q "no built converter" <<<"$missing" || fail "no reason given: $missing"
echo "PASS: $(head -n 1 <<<"$output"), window picture $width x $height with $colours colours"
