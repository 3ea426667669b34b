#!/usr/bin/env bash
# End to end: the Debian package on this machine, as an administrator uses it. apt-get installs
# it with nothing else; the installed program answers --help, -h and --version and, without a
# display, says so in one line and exits 1; started from its menu entry's Exec line under Xvfb
# it shows its window, whose class is the entry's StartupWMClass. The banner files are the
# administrator's: an edited list and an added picture survive reinstalling and removing, the
# picture rotates in, and an upgrade asks before it replaces the list. Purged, nothing is left.
# Usage: package_install_e2e.sh x11 BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"
. "$(dirname "$0")/installed_program.sh"
deb=$(make_package DEB 'dornavel_*_amd64.deb')

export LC_ALL=C DEBIAN_FRONTEND=noninteractive
config=/etc/dornavel
own_picture=$config/bilder/eigenes.jpg
desktop_file=/usr/share/applications/example.lumtrax.Dornavel.desktop
apt() { apt-get -y -o DPkg::Lock::Timeout=300 "$@" </dev/null >"$work_dir/apt.log" 2>&1; }
apt_fail() { fail "$1: $(cat "$work_dir/apt.log")"; }

# One package test at a time on this machine, and never over an installation of someone else's.
exec 8>/tmp/dornavel-package-test.lock
flock -w 900 8 || fail "another package test holds the machine"
status=$(dpkg-query -W -f='${db:Status-Status}' dornavel 2>/dev/null)
[ -z "$status" ] || [ "$status" = not-installed ] ||
    fail "dornavel is already on this machine ($status); purge it first"
remove_package() {
    rm -f "$own_picture"
    apt-get -y -o DPkg::Lock::Timeout=300 purge dornavel </dev/null >/dev/null 2>&1
}
trap 'remove_package; cleanup' EXIT
chmod 755 "$work_dir/packages"

apt install "$deb" || apt_fail "apt-get install failed"
grep -q ' 1 newly installed' "$work_dir/apt.log" ||
    apt_fail "apt-get installed more than the package"
version=$(dpkg-query -W -f='${Version}' dornavel)
# The package's version is the program's with the release it was built for.
program_version=${version%~*}

# The command line, with and without a display.
start_display
for display in "$DISPLAY" ""; do
    help=$(DISPLAY=$display dornavel --help) || fail "--help failed (DISPLAY='$display')"
    grep -q -- '--version' <<<"$help" && grep -q "$XDG_CONFIG_HOME/dornavel.INI" <<<"$help" ||
        fail "--help shows no usage with the settings file: $help"
    [ "$(DISPLAY=$display dornavel -h)" = "$help" ] || fail "-h differs from --help"
    [ "$(DISPLAY=$display timeout 10 dornavel --version)" = "Dornavel $program_version" ] ||
        fail "--version is not 'Dornavel $program_version' (DISPLAY='$display')"
done
env -u DISPLAY -u WAYLAND_DISPLAY dornavel >"$work_dir/out" 2>"$work_dir/err"
code=$?
[ $code = 1 ] || fail "without a display the exit code is $code, not 1: $(cat "$work_dir/err")"
[ ! -s "$work_dir/out" ] && [ "$(wc -l <"$work_dir/err")" = 1 ] &&
    grep -q 'grafische Oberfläche' "$work_dir/err" &&
    grep -q 'graphical desktop' "$work_dir/err" || fail "without a display: '$(cat "$work_dir/out" "$work_dir/err")'"

# Started as the menu does it.
exec_line=$(sed -n 's/^Exec=//p' "$desktop_file" | sed 's/ %[fFuUik]//g')
[ -n "$exec_line" ] || fail "no Exec line in $desktop_file"
check_installed_program "$exec_line"

# The administrator's list names their own picture; both survive a reinstallation.
probe greyjpeg "$own_picture" banner $((16#b0)) || fail "no picture written to $own_picture"
printf 'Eigene Banner\nEigenes;bilder/eigenes.jpg;http://www.eigenes.example/;4000;x;Eigenes;y\n' \
    >"$config/banner1.txt"
cp "$config/banner1.txt" "$work_dir/edited.txt"
kept() {
    cmp -s "$config/banner1.txt" "$work_dir/edited.txt" || fail "$1 replaced the edited list"
    [ -f "$own_picture" ] || fail "$1 deleted the administrator's picture"
}
apt install --reinstall "$deb" || apt_fail "apt-get install --reinstall failed"
kept "reinstalling"

start_converter "$exec_line"
wm_class=$(xprop -id "$window_id" WM_CLASS | sed 's/.*= //')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ -n "$startup_class" ] && grep -q "\"$startup_class\"\$" <<<"$wm_class" ||
    fail "window class $wm_class does not match StartupWMClass '$startup_class'"
# The picture fills the banner inside its two-pixel edge, and nothing around it.
read -r banner_x banner_y banner_width banner_height <<<"$(control_rect IDC_BANNER)"
read -r _ _ picture_width picture_height <<<"$(banner_picture_rect)"
picture_pixels=$((picture_width * picture_height))
own_picture_pixels() {
    screenshot "$work_dir/shot.png"
    probe pixelcount "$work_dir/shot.png" b0b0b0 $((banner_x - 4)) $((banner_y - 4)) \
        $((banner_width + 8)) $((banner_height + 8))
}
rotated=$(wait_for -q "the own picture on the whole banner" prints "$picture_pixels" own_picture_pixels)
[ "$rotated" = "$picture_pixels" ] || fail "the own picture did not rotate in ($rotated pixels)"
keys Escape
wait_for_exit

# Removed, the program directory goes without a warning and the administrator's files stay.
apt remove dornavel || apt_fail "apt-get remove failed"
! grep -i 'not empty' "$work_dir/apt.log" || fail "apt-get remove left a directory behind"
[ ! -e /usr/lib/dornavel ] || fail "/usr/lib/dornavel is still there after removing"
kept "removing"
apt install "$deb" || apt_fail "installing again failed"
kept "installing again"

# An upgrade that ships a changed list asks before it replaces the edited one; kept, the
# distributor's list lies beside it.
variant="$work_dir/variant"
dpkg-deb -R "$deb" "$variant" || fail "dpkg-deb -R failed"
sed -i "s/^Version: .*/Version: $version+1/" "$variant/DEBIAN/control"
echo "Neuer Eintrag;neu.jpg;http://www.neu.example/;4000;x;Neu;y" >>"$variant$config/banner1.txt"
dpkg-deb --root-owner-group -b "$variant" "$work_dir/variant.deb" >/dev/null || fail "no variant"
printf 'N\n' | dpkg -i "$work_dir/variant.deb" >"$work_dir/dpkg.log" 2>&1 ||
    fail "the upgrade failed: $(cat "$work_dir/dpkg.log")"
grep -q "Configuration file '$config/banner1.txt'" "$work_dir/dpkg.log" &&
    grep -q 'Modified (by you or by a script) since installation' "$work_dir/dpkg.log" ||
    fail "dpkg did not ask before replacing the list: $(cat "$work_dir/dpkg.log")"
[ "$(dpkg-query -W -f='${Version}' dornavel)" = "$version+1" ] || fail "no upgrade happened"
kept "upgrading"
cmp -s "$config/banner1.txt.dpkg-dist" "$variant$config/banner1.txt" ||
    fail "the distributor's new list is not beside the kept one"

# Purged, nothing of the package is left.
rm "$own_picture"
apt purge dornavel || apt_fail "apt-get purge failed"
! grep -i 'not empty' "$work_dir/apt.log" || fail "apt-get purge left a directory behind"
for path in "$config" /usr/lib/dornavel /usr/bin/dornavel "$desktop_file"; do
    [ ! -e "$path" ] && [ ! -L "$path" ] || fail "$path is still there after purging"
done
echo "PASS: $(basename "$deb") installed, started from its menu entry, banner files kept, purged"
