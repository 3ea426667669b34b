#!/usr/bin/env bash
# End to end on Windows (Wine on Xvfb): the zip unpacked into folders named in letters outside the
# Windows code page (Cyrillic, Greek, Turkish, Chinese) and into a folder deeper than 260
# characters. From each, the program finds its files beside itself: the converter window (not the
# installation message) with the start-up picture in its banner, and 100 gives 51,13.
# Usage: windows_folders_e2e.sh wine BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

unpacked=$(unpack_zip)

deep="$work_dir/Tief"
while [ "${#deep}" -le 300 ]; do
    deep="$deep/Ein Ordner mit einem langen Namen"
done

start_display
for folder in "$work_dir/Валюта" "$work_dir/Νόμισμα" "$work_dir/Döviz çeviriği" \
    "$work_dir/货币换算" "$deep"; do
    mkdir -p "$(dirname "$folder")"
    cp -r "$unpacked" "$folder" || fail "cannot copy the program into $folder"
    start_windows_program "$folder/dornavel.exe" Euro-Umrechnung
    colours=$(banner_colours)
    [ "$colours" -gt 1000 ] || fail "from $folder the banner shows only $colours colours"
    keys ctrl+a
    type_text 100
    shown=$(amount_and_result)
    [ "$shown" = "100 51,13" ] || fail "from $folder 100 DEM gave '$shown'"
    keys Escape
    wait_for_exit
    echo "from $folder (${#folder} characters): banner of $colours colours, 51,13"
done
echo "PASS: the program ran from folders in four scripts and from one ${#deep} characters deep"
