#!/usr/bin/env bash
# Soak test of the banner: the real binary rotates the sample pictures at the smallest period
# the timer takes for a while (60 s by default) under Xvfb; a Windows build (a BUILD_DIR holding
# dornavel.exe) runs under Wine there, in a Wine prefix of its own. Reports the resident size
# before and after, the number of rotation steps (counted as openings of the picture files), and
# whether the window still answers: typing an amount still shows its result.
# Usage: bench/banner_soak.sh BUILD_DIR [seconds]
set -euo pipefail
build=$(realpath "${1:-build/dev}")
seconds=${2:-60}
cd "$(dirname "$0")/.."
. tools/packages.sh
install_missing strace xvfb xdotool xclip
. tests/e2e/xvfb_session.sh

program_dir="$work_dir/program"
mkdir -p "$program_dir"
if [ -f "$build/dornavel.exe" ]; then
    # The build's banner list is in the Windows code page already.
    cp "$build/dornavel.exe" resources/banner/*.jpg resources/banner/*.dat "$build/banner1.txt" \
        "$program_dir/"
    # A German user, as the window is checked for a decimal comma.
    ensure_locale de_DE.UTF-8
    export WINEPREFIX="$work_dir/wine" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
    . tools/windows/wine-env.sh
    program=(wine "$program_dir/dornavel.exe")
else
    cp "$build/app/dornavel" resources/banner/* "$program_dir/"
    program=("$program_dir/dornavel")
fi
# Every entry of the sample list, with a period of 0 ms: the timer's shortest, 10 ms.
sed -i -E 's/^([^;]*;[^;]*;[^;]*;)[0-9]+;/\10;/' "$program_dir/banner1.txt"

resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"; }

start_xvfb
if [ -n "${WINEPREFIX:-}" ]; then
    wineboot --init >"$work_dir/wineboot.log" 2>&1
    wineserver -w
    end_session="wineserver -k"
fi
start_elsewhere Euro-Umrechnung "${program[@]}"
# Under Wine the files are opened by the Wine server on the program's behalf.
traced=$app_pid
[ -n "${WINEPREFIX:-}" ] && traced=$(pgrep -n wineserver)
start_up_picture=$(banner_picture)
wait_for "the banner's first step, $first_banner_delay_ms ms after the start" \
    prints_other_than "$start_up_picture" banner_picture >/dev/null
before=$(resident_kb)
strace -f -qq -e trace=openat -o "$work_dir/opens" -p "$traced" &
tracer=$!
sleep "$seconds"
kill "$tracer"
wait "$tracer" 2>/dev/null || true
after=$(resident_kb)
steps=$(grep -c 'banner_[a-z]*\.jpg' "$work_dir/opens" || true)

focus_window
keys ctrl+a
type_text 100
keys Tab Tab
result=$(focused_text || true)

echo "resident size before: $before kB, after $seconds s: $after kB ($((after - before)) kB)"
echo "rotation steps: $steps in $seconds s ($((steps / seconds)) a second)"
echo "typed 100 after the soak, the result field shows: '$result' (expected 51,13)"
[ "$result" = "51,13" ] || fail "the window did not answer"
