#!/usr/bin/env bash
# End to end: the real binary on a display, driven by its keys. On a first run (DEM to EUR) 100
# gives 51,13; the input currency dropped down with Alt+Down and picked with Down and Return (ESP)
# recalculates to 0,60; Esc writes the settings, and the next start shows them again; the wheel
# turns the output list only while it has the focus. On Wayland
# the window carries the desktop file's id, and the program says nothing on its error stream.
# Usage: converter_e2e.sh x11|wayland BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

start_display
start_converter "$build/app/dornavel"
if [ "$display_kind" = wayland ]; then
    app_id=$(window_app_id Euro-Umrechnung)
    [ "$app_id" = example.lumtrax.Dornavel ] || fail "the window's application id is '$app_id'"
fi
type_text 100
shown=$(amount_and_result)
[ "$shown" = "100 51,13" ] || fail "amount and result read '$shown', expected '100 51,13'"

# The list drops down below the input currency's field.
read -r input_x input_y _ input_height <<<"$(control_rect IDC_CURRENCY_IN)"
keys shift+Tab
open_menu $((input_x + 2)) $((input_y + input_height + 2)) keys alt+Down
keys Down Return Tab
result=$(focused_text)
[ "$result" = "0,60" ] || fail "after picking the next input currency the result read '$result'"
keys Escape
wait_for_exit
profile="$XDG_CONFIG_HOME/dornavel.INI"
for line in INPUT=100 CURRENCY_IN=3 CURRENCY_OUT=4 USE_KP=0; do
    grep -qx "$line" "$profile" || fail "the settings lack $line: $(cat "$profile")"
done

start_converter "$build/app/dornavel"
shown=$(amount_and_result)
[ "$shown" = "100 0,60" ] || fail "the next start showed '$shown'"

# The wheel turns a list only while the list has the focus: over the output list, the focus in
# the result, it changes nothing; with the focus in the list one notch picks the next currency.
read -r output_x output_y <<<"$(control_point IDC_CURRENCY_OUT)"
pointer_to "$output_x" "$output_y"
wheel 1
sleep "$settle_s"
result=$(focused_text)
[ "$result" = "0,60" ] || fail "the wheel over the output list without the focus gave '$result'"
keys Tab
wheel 1
keys shift+Tab
result=$(wait_for -q "the result to read FIM's 3,57 after the wheel" prints 3,57 focused_text)
[ "$result" = "3,57" ] || fail "the wheel over the focused output list gave '$result', not FIM's 3,57"
keys Escape
wait_for_exit
if [ "$display_kind" = wayland ]; then
    [ ! -s "$work_dir/app.err" ] || fail "the program wrote to its error stream: $(cat "$work_dir/app.err")"
fi
echo "PASS ($display_kind): 100 gave 51,13, ESP picked from the list 0,60, both kept for the next" \
    "start; the wheel turned the output list to FIM only with the focus"
