#!/usr/bin/env bash
# End to end: the real window at a scale factor of 2 (QT_SCALE_FACTOR) is the window at scale 1
# at twice the size, and its banner picture is resampled smoothly: interpolation adds colours
# that a picture of repeated pixels would not have.
# Usage: hidpi_e2e.sh x11 BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

# Room for the window at twice its size.
xvfb_screen=2048x1536x24
start_display

# Starts the converter at the scale factor $1; sets width, height and colours.
measure() {
    export QT_SCALE_FACTOR=$1
    start_converter "$build/app/dornavel"
    width=$WIDTH
    height=$HEIGHT
    colours=$(banner_colours)
    keys Escape
    wait_for_exit
    unset QT_SCALE_FACTOR
}

measure 1
normal="${width}x$height"
normal_colours=$colours
measure 2
[ "${width}x$height" = "$((2 * ${normal%x*}))x$((2 * ${normal#*x}))" ] ||
    fail "the window is ${width}x$height at scale 2 and $normal at scale 1"
[ $((colours * 10)) -gt $((normal_colours * 13)) ] ||
    fail "the banner shows $colours colours at scale 2 and $normal_colours at scale 1"
echo "PASS: ${width}x$height at scale 2 (${normal} at 1); banner colours $colours ($normal_colours at 1)"
