#!/usr/bin/env bash
# Time from starting the converter to its shown window under Xvfb, beside the same for a plain
# toolkit dialog built the same way (bench/baredialog), over several starts each, taken in
# turns; prints each start and the ratio of the medians. A Windows build runs under Wine. The
# timer, bench/windowshown of the Linux build, starts each program and waits, without polling,
# for the X server's report that its window is shown.
# Usage: bench/startup_time.sh BUILD_DIR [runs]
set -euo pipefail
build=$(realpath "${1:-build/dev}")
runs=${2:-10}
cd "$(dirname "$0")/.."
launcher=()
converter_program="$build/app/dornavel"
dialog_program="$build/bench/baredialog"
timer="$build/bench/windowshown"
# The Windows build keeps its programs together at the top of the build directory.
if [ -f "$build/dornavel.exe" ]; then
    . tools/windows/wine-env.sh
    launcher=(wine)
    converter_program="$build/dornavel.exe"
    dialog_program="$build/baredialog.exe"
    timer="$PWD/build/dev/bench/windowshown"
fi
. tests/e2e/xvfb_session.sh
[ -x "$timer" ] || fail "no timer at $timer: cmake --build --preset dev --target windowshown"
start_xvfb
if [ ${#launcher[@]} -gt 0 ]; then
    # Wine's server stays up between the starts, as Windows itself does.
    wineserver -p
    end_session="wineserver -k"
fi

# Milliseconds from the start of program $1 to its shown window named $2.
time_start() {
    "$timer" "$2" 60 "${launcher[@]}" "$1" 2>/dev/null || fail "$1 showed no window \"$2\""
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A first start of each, not counted, so that both find the files in the page cache.
time_start "$dialog_program" "Leerer Dialog" >/dev/null
time_start "$converter_program" Euro-Umrechnung >/dev/null
converter=()
dialog=()
for run in $(seq "$runs"); do
    dialog+=("$(time_start "$dialog_program" "Leerer Dialog")")
    converter+=("$(time_start "$converter_program" Euro-Umrechnung)")
    echo "start $run: converter ${converter[-1]} ms, plain dialog ${dialog[-1]} ms to the shown window"
done
converter_median=$(printf '%s\n' "${converter[@]}" | median)
dialog_median=$(printf '%s\n' "${dialog[@]}" | median)
echo "median: converter $converter_median ms, plain dialog $dialog_median ms," \
    "ratio $(awk -v a="$converter_median" -v b="$dialog_median" 'BEGIN { printf "%.2f", a / b }')"
