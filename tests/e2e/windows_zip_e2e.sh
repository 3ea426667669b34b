#!/usr/bin/env bash
# End to end on Windows (Wine on Xvfb): the zip unpacked into a folder with an umlaut in its
# name. The toolkit there takes the style made for the Windows version Wine reports (Windows 11's
# on 11, Vista's before). The window shows its banner picture and its icon file's drawings; 100
# gives 51,13; with the thousands points ticked, 1234567 gives 631.224,08; Esc writes the four
# settings to %APPDATA%\dornavel.INI and the next start shows them again; a click on the banner
# hands its address to the shell; without berechnung1.dat the installation message comes once and
# the program ends.
# Usage: windows_zip_e2e.sh wine BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

unpacked=$(unpack_zip)
program_dir="$work_dir/Programme/Währung"
mkdir -p "$(dirname "$program_dir")"
mv "$unpacked" "$program_dir" || fail "the zip holds $(ls "$work_dir/unpacked")"
program="$program_dir/dornavel.exe"
# The banner list's tips are in the Windows code page there.
iconv -f WINDOWS-1252 -t UTF-8 "$program_dir/banner1.txt" |
    cmp -s - "$(dirname "$0")/../../resources/banner/banner1.txt" ||
    fail "banner1.txt in the zip is not the list in Windows-1252"

start_display
record_openings

# The style, as a program started from the zip's folder gets it from the zip's libraries.
expected_style=windowsvista
[ "$DORNAVEL_WINDOWS_VERSION" != win11 ] || expected_style=windows11
cp "$build/widgetstyle.exe" "$program_dir/" || fail "no widget style probe in $build"
style=$(wine "$program_dir/widgetstyle.exe") || fail "the style probe failed in $program_dir"
style=${style//$'\r'/}
rm "$program_dir/widgetstyle.exe"
[ "$style" = "$expected_style" ] ||
    fail "as $DORNAVEL_WINDOWS_VERSION the program's style is '$style', not $expected_style"

# First start: the banner shows the start-up picture, a picture of many colours.
start_windows_program "$program" Euro-Umrechnung
colours=$(banner_colours)
[ "$colours" -gt 1000 ] || fail "the banner's side of the window shows only $colours colours"
# The title bar shows the icon file's own 16- and 32-pixel drawings, every pixel opaque or clear;
# a larger drawing scaled down would leave partly clear pixels at its edges.
icons=$(xprop -id "$window_id" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*=//' |
    awk -v RS=',' '
        { value = $1 + 0 }
        left == 0 && !sized { width = value; sized = 1; next }
        sized { height = value; left = width * height; partial = 0; sized = 0; next }
        { alpha = int(value / 16777216); if (alpha != 0 && alpha != 255) partial++ }
        --left == 0 { printf "%dx%d:%d ", width, height, partial }')
for size in 16x16 32x32; do
    case " $icons " in *" $size:0 "*) ;; *) fail "window icons (size:partly clear pixels): $icons" ;; esac
done

type_text 100
shown=$(amount_and_result)
[ "$shown" = "100 51,13" ] || fail "100 DEM gave '$shown', expected '100 51,13'"
# Tab order: amount, input currency, result, output currency, thousands points.
keys Tab Tab space shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a
type_text 1234567
shown=$(amount_and_result)
[ "$shown" = "1234567 631.224,08" ] || fail "amount and result read '$shown', expected 1234567 631.224,08"
keys Escape
wait_for_exit

profile="$appdata/dornavel.INI"
[ -f "$profile" ] || fail "no settings in $appdata: $(ls -R "$appdata")"
for line in INPUT=1234567 CURRENCY_IN=2 CURRENCY_OUT=4 USE_KP=1; do
    tr -d '\r' <"$profile" | grep -qx "$line" || fail "the settings lack $line: $(cat "$profile")"
done

# Second start: the settings come back.
start_windows_program "$program" Euro-Umrechnung
shown=$(amount_and_result)
[ "$shown" = "1234567 631.224,08" ] || fail "the next start showed '$shown'"
keys Escape
wait_for_exit

# A one-entry banner list: after the first banner delay (first_banner_delay_ms, from the program's
# header) the entry is shown, and a click on it hands the entry's address to the shell, which
# passes it on to the desktop's opener.
printf 'Test\r\nTestfirma;banner_speiche.jpg;www.eintrag.example/;60000;x;Eintrag;y\r\n' \
    >"$program_dir/banner1.txt"
start_windows_program "$program" Euro-Umrechnung
start_up_picture=$(banner_picture)
wait_for "the banner's first step, $first_banner_delay_ms ms after the start" \
    prints_other_than "$start_up_picture" banner_picture >/dev/null
# shellcheck disable=SC2046
pointer_to $(control_point IDC_BANNER)
pointer_click left
expect_opening http://www.eintrag.example/
keys Escape
wait_for_exit

# Without the installation file: the message, once, and the program ends after OK.
rm "$program_dir/berechnung1.dat"
start_windows_program "$program" Fehler
message_id=$window_id
[ "$(window_count Euro-Umrechnung)" = 0 ] ||
    fail "the converter window came with the installation message"
keys Return
wait_for_exit
echo "PASS: unpacked into $program_dir; style $style as $DORNAVEL_WINDOWS_VERSION;" \
    "banner of $colours colours; 51,13 and 631.224,08; settings kept in dornavel.INI;" \
    "a click opened $(cat "$opened"); installation message once"
