#!/usr/bin/env bash
# Time from starting the converter to its shown window under Xvfb, and to the first drawing in
# it, beside the same for a plain toolkit dialog built the same way (bench/baredialog), over
# several starts each, taken in turns; prints each start and the ratios of the medians. A Windows
# build runs under Wine. The timer, bench/windowshown of the Linux build, starts each program and
# waits, without polling, for the X server's reports that its window is shown and painted.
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
    # The prefix as the tests have it, made where it is missing; then Wine's server, which making
    # it started, ends, and one starts that stays up between the starts, as Windows itself does.
    use_windows_version || fail "no Wine prefix as $DORNAVEL_WINDOWS_VERSION"
    wineserver -w
    wineserver -p
    end_session="wineserver -k"
fi

# Milliseconds from the start of program $1 to its window named $2 shown, and to it painted.
time_start() {
    "$timer" "$2" 60 "${launcher[@]}" "$1" 2>/dev/null || fail "$1 showed and painted no window \"$2\""
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A first start of each, not counted, so that both find the files in the page cache.
time_start "$dialog_program" "Leerer Dialog" >/dev/null
time_start "$converter_program" Euro-Umrechnung >/dev/null
converter_shown=()
converter_painted=()
dialog_shown=()
dialog_painted=()
for run in $(seq "$runs"); do
    times=$(time_start "$dialog_program" "Leerer Dialog")
    read -r shown painted <<<"$times"
    dialog_shown+=("$shown")
    dialog_painted+=("$painted")
    times=$(time_start "$converter_program" Euro-Umrechnung)
    read -r shown painted <<<"$times"
    converter_shown+=("$shown")
    converter_painted+=("$painted")
    echo "start $run: converter ${converter_shown[-1]} ms shown, ${converter_painted[-1]} ms painted;" \
        "plain dialog ${dialog_shown[-1]} ms shown, ${dialog_painted[-1]} ms painted"
done
# The medians of the converter's and the plain dialog's times $1 and $2, and their ratio.
compare() {
    local converter dialog
    converter=$(printf '%s\n' "${!1}" | median)
    dialog=$(printf '%s\n' "${!2}" | median)
    echo "converter $converter ms, plain dialog $dialog ms," \
        "ratio $(awk -v a="$converter" -v b="$dialog" 'BEGIN { printf "%.2f", a / b }')"
}
echo "median to the shown window: $(compare 'converter_shown[@]' 'dialog_shown[@]')"
echo "median to the painted window: $(compare 'converter_painted[@]' 'dialog_painted[@]')"
