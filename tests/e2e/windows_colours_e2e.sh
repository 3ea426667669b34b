#!/usr/bin/env bash
# End to end on Windows (Wine on Xvfb): the zip's program for a user in light mode and in dark
# mode (AppsUseLightTheme of the Personalize key). Light keeps the classic look: the dialog on the
# system's button face (on the Windows 11 style's own light face as Windows 11), the maker's link
# in a colour of its own, not a grey, and visited in purple. Dark gives a dark window where the
# toolkit's style for the Windows version draws one (Windows 11's), and the light look where it
# cannot (Vista's, before 11). In every state the link reads at 3:1 or more on the dialog's face,
# which is its own.
# Usage: windows_colours_e2e.sh wine BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

unpacked=$(unpack_zip)
start_display
record_openings

# System colour $1 of the prefix's colour table (ButtonFace, Hilight...) as RRGGBB.
system_colour() {
    wine reg query 'HKCU\Control Panel\Colors' /v "$1" | tr -d '\r' |
        awk -v name="$1" '$1 == name { printf "%02X%02X%02X\n", $3, $4, $5 }'
}
face=$(system_colour ButtonFace)
[ -n "$face" ] || fail "the prefix's colour table has no ButtonFace"
# Per mode the dialog's face, and the link's colours at rest, hovered and visited; "dark" and
# "light" for any face nearer to black or to white, "-" for any colour that reads.
light="$face - - 800080"
[ "$DORNAVEL_WINDOWS_VERSION" != win11 ] || light="light - - 800080"
declare -A expected=([light]="$light" [dark]="$light")
[ "$DORNAVEL_WINDOWS_VERSION" != win11 ] || expected[dark]="dark - - -"

# Succeeds when RRGGBB $1 is nearer to black than to white by its contrast with each.
is_dark() {
    awk -v r=$((16#${1:0:2})) -v g=$((16#${1:2:2})) -v b=$((16#${1:4:2})) '
        function lin(v) { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
        BEGIN { l = 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b)
            exit !(1.05 / (l + 0.05) > (l + 0.05) / 0.05) }'
}

# Succeeds when RRGGBB $1 shows no hue: its channels lie within 32 of each other.
is_grey() {
    local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
    local high=$r low=$r channel
    for channel in $g $b; do
        [ "$channel" -le "$high" ] || high=$channel
        [ "$channel" -ge "$low" ] || low=$channel
    done
    [ $((high - low)) -le 32 ]
}

results=()
for mode in light dark; do
    read -r face link_at_rest link_hovered link_visited <<<"${expected[$mode]}"
    light_theme=1
    [ "$mode" = light ] || light_theme=0
    wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
        /v AppsUseLightTheme /t REG_DWORD /d "$light_theme" /f >/dev/null 2>&1 ||
        fail "the prefix takes no AppsUseLightTheme"
    : >"$opened"
    start_windows_program "$unpacked/dornavel.exe" Euro-Umrechnung

    screenshot "$work_dir/$mode-before.png"
    dialog=$(dialog_face "$work_dir/$mode-before.png")
    if [ "$face" = dark ]; then
        is_dark "$dialog" || fail "$mode as $DORNAVEL_WINDOWS_VERSION: the face $dialog is not dark"
    elif [ "$face" = light ]; then
        ! is_dark "$dialog" || fail "$mode as $DORNAVEL_WINDOWS_VERSION: the face $dialog is not light"
    else
        [ "$dialog" = "$face" ] || fail "$mode as $DORNAVEL_WINDOWS_VERSION: the face is $dialog, not $face"
    fi
    check_link_states "$mode" "$dialog" "$link_at_rest" "$link_hovered" "$link_visited"
    is_grey "$normal" && fail "$mode as $DORNAVEL_WINDOWS_VERSION: the link at rest is grey, $normal, as text"

    keys Escape
    wait_for_exit
    results+=("$mode on $dialog: at rest $normal $normal_ratio:1, hovered $hovered $hovered_ratio:1," \
        "visited $visited $visited_ratio:1")
    [ -z "${WINDOWS_SCREENSHOTS:-}" ] ||
        for shot in "$work_dir/$mode"-*.png; do
            cp "$shot" "$WINDOWS_SCREENSHOTS/$DORNAVEL_WINDOWS_VERSION-${shot##*/}"
        done
done
echo "PASS (as $DORNAVEL_WINDOWS_VERSION): ${results[*]}"
