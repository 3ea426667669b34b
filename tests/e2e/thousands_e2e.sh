#!/usr/bin/env bash
# End to end, and the example of a new test: with the thousands points ticked, 2.500 DEM (the
# first run's pair, DEM to EUR) reads 1.278,23 EUR. Only the harness's verbs (session.sh and a
# display's session), so that it runs on X11 and on Wayland alike.
# Usage: thousands_e2e.sh x11|wayland BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

start_display
start_converter "$build/app/dornavel"

# Tick the check box with the pointer, as a person does: on its box, at the control's left end
# (control_rect gives "X Y WIDTH HEIGHT" on the screen from the control's id in the code).
read -r box_x box_y _ box_height <<<"$(control_rect IDC_THOUSANDS)"
pointer_to $((box_x + 6)) $((box_y + box_height / 2))
pointer_click left
# Then into the amount field, all of its text selected, typed over.
# shellcheck disable=SC2046
pointer_to $(control_point IDC_AMOUNT)
pointer_click left
keys ctrl+a
type_text 2.500

# The amount field's text and the result's, read as the program shows them.
shown=$(amount_and_result)
[ "$shown" = "2.500 1.278,23" ] || fail "amount and result read '$shown', expected '2.500 1.278,23'"

# Esc ends the program; the test waits for it (never for a fixed time).
keys Escape
wait_for_exit
echo "PASS ($display_kind): 2.500 DEM with thousands points gave 1.278,23 EUR"
