#!/usr/bin/env bash
# Where the start-up work goes: runs the converter and the plain toolkit dialog (bench/baredialog)
# under callgrind on Xvfb, each up to the moment it asks the X server to show its window, and
# prints the instructions of both and the converter's own functions that cost the most,
# inclusive of what they call.
# Usage: bench/startup_profile.sh [BUILD_DIR] [functions to list]
set -euo pipefail
build=$(realpath "${1:-build/dev}")
functions=${2:-25}
cd "$(dirname "$0")/.."
. tools/packages.sh
install_missing valgrind
. tests/e2e/xvfb_session.sh
start_xvfb

# Whether the window titled $1 is shown or the program has ended.
window_or_end() { [ -n "$(shown_window "$1")" ] || ended "$app_pid"; }

# Instructions of program $1 up to its request to show its window named $2, in file $3.1:
# callgrind writes a profile when the toolkit's X window is about to be shown.
profile_start() {
    valgrind --tool=callgrind --dump-before='QXcbWindow::show()' --callgrind-out-file="$3" \
        "$1" >/dev/null 2>&1 &
    app_pid=$!
    wait_for "$1 to show its window or end" window_or_end "$2"
    ended "$app_pid" && fail "$1 ended without showing its window"
    wait_for "callgrind's profile $3.1" test -s "$3.1"
    kill -9 "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

total() { callgrind_annotate "$1" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'; }

profile_start "$build/bench/baredialog" "Leerer Dialog" "$work_dir/bare.out"
profile_start "$build/app/dornavel" Euro-Umrechnung "$work_dir/converter.out"
bare=$(total "$work_dir/bare.out.1")
converter=$(total "$work_dir/converter.out.1")
echo "instructions up to showing the window: converter $converter, plain dialog $bare," \
    "ratio $(awk -v a="$converter" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')"
echo "the converter's own functions, inclusive:"
callgrind_annotate --inclusive=yes --threshold=100 "$work_dir/converter.out.1" 2>/dev/null |
    grep -F "[$build/app/dornavel]" | grep -v -e "(below main)" -e ":main " |
    sed -e 's/ *\[.*//' -e "s|$PWD/||" | head -n "$functions"
