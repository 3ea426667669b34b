#!/usr/bin/env bash
# End to end: cmake --install into a temporary prefix. The desktop entry and the metainfo pass
# their validators without a warning, the icons sit in the hicolor theme, the manual pages in
# share/man, the binary and its banner files share lib/dornavel/, and the link bin/dornavel
# started from another working directory shows the window with its banner; without
# berechnung1.dat it shows the message.
# Usage: install_e2e.sh x11 BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"
. "$(dirname "$0")/installed_program.sh"

app_id=example.lumtrax.Dornavel
prefix="$work_dir/prefix"
cmake --install "$build" --prefix "$prefix" >"$work_dir/install.log" 2>&1 ||
    fail "install failed: $(cat "$work_dir/install.log")"

[ -L "$prefix/bin/dornavel" ] || fail "bin/dornavel is not a symbolic link"
[ "$(readlink "$prefix/bin/dornavel")" = ../lib/dornavel/dornavel ] ||
    fail "bin/dornavel leads to $(readlink "$prefix/bin/dornavel")"
for file in dornavel berechnung1.dat berechnung13.dat banner1.txt; do
    [ -f "$prefix/lib/dornavel/$file" ] && [ ! -L "$prefix/lib/dornavel/$file" ] ||
        fail "lib/dornavel/$file is missing or no plain file"
done
for page in man1 en/man1; do
    gzip -t "$prefix/share/man/$page/dornavel.1.gz" || fail "no manual page in share/man/$page"
done
# Every picture the installed banner list names is installed beside it.
cut -s -d';' -f2 "$prefix/lib/dornavel/banner1.txt" | grep -v '^$' | while read -r picture; do
    [ -f "$prefix/lib/dornavel/$picture" ] || fail "banner picture $picture is missing"
done || exit 1
for size in 16 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png" ] ||
        fail "no $size pixel icon"
done

desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
desktop_report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop entry: $desktop_report"
[ -z "$desktop_report" ] || fail "desktop entry: $desktop_report"
metainfo_report=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
    fail "metainfo: $metainfo_report"
! grep -E '^[WE]:' <<<"$metainfo_report" || fail "metainfo: $metainfo_report"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"

start_display
check_installed_program "$prefix/bin/dornavel"
rm "$prefix/lib/dornavel/berechnung1.dat"
check_installation_message "$prefix/bin/dornavel"
echo "PASS: installed into $prefix, validators clean, started through the link"
