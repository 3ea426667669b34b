#!/usr/bin/env bash
# End to end on Windows (Wine on Xvfb): the installer runs silently into Program Files with a
# Start-menu entry; the installed program starts and keeps its settings; the silent uninstaller
# leaves nothing in Program Files and the user's dornavel.INI where it was.
# Usage: windows_installer_e2e.sh wine BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"

installer=$(make_package NSIS Dornavel-1.0-setup.exe)

start_display
wine "$installer" /S >"$work_dir/setup.log" 2>&1 || fail "the installer failed: $(cat "$work_dir/setup.log")"
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/Dornavel"
for file in dornavel.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qmodernwindowsstyle.dll translations/qtbase_de.qm qt.conf berechnung1.dat banner1.txt \
    Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "Program Files lacks Dornavel/$file"
done
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Dornavel/Dornavel.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "no Start-menu entry Dornavel"

start_windows_program "$installed/dornavel.exe" Euro-Umrechnung
type_text 100
keys Escape
wait_for_exit
profile="$appdata/dornavel.INI"
tr -d '\r' <"$profile" 2>/dev/null | grep -qx INPUT=100 || fail "the installed program kept no settings"

# The uninstaller copies itself away and returns at once; the folder goes soon after.
wine "$installed/Uninstall.exe" /S >"$work_dir/uninstall.log" 2>&1 ||
    fail "the uninstaller failed: $(cat "$work_dir/uninstall.log")"
wait_for -q "the uninstaller to remove $installed" test ! -e "$installed"
wineserver -w
[ ! -e "$installed" ] || fail "left in Program Files: $(cd "$installed" && find .)"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left"
[ -f "$profile" ] || fail "the uninstaller removed the user's settings"
echo "PASS: installed into Program Files with a Start-menu entry, started, uninstalled;" \
    "the settings stayed in $profile"
