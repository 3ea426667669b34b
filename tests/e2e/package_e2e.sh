#!/usr/bin/env bash
# End to end: the Debian package as a file. Built with cpack from the build directory, it is
# named dornavel_<version>~<release>_amd64.deb after the release it was built on, and passes
# lintian with every tag fixed or overridden. Under /usr it holds the program, its desktop files,
# German and English manual pages, copyright and changelog; the banner files are configuration
# files in /etc/dornavel that the program directory links to; its modes are Debian's, whatever
# the umask it was built with. It depends on the package of every shared library the binary
# links and on the toolkit's window-system plugins, and its binary passes hardening-check.
# Usage: package_e2e.sh x11 BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"
deb=$(make_package DEB 'dornavel_*_amd64.deb')
# Named for the release it was built on, whose libraries it depends on.
release=$(. /etc/os-release && echo "$ID$VERSION_ID")
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "dornavel_${version}_amd64.deb" ] && [ "${version#*~}" = "$release" ] ||
    fail "$(basename "$deb") is not named for this release, $release"

contents=$(dpkg-deb -c "$deb") || fail "dpkg-deb -c failed"
has() { grep -q " $1\$" <<<"$contents" || fail "the package lacks $1"; }
for path in ./usr/lib/dornavel/dornavel ./usr/share/applications/example.lumtrax.Dornavel.desktop \
    ./usr/share/metainfo/example.lumtrax.Dornavel.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/example.lumtrax.Dornavel.png \
    ./usr/share/man/man1/dornavel.1.gz ./usr/share/man/en/man1/dornavel.1.gz \
    ./usr/share/doc/dornavel/copyright ./usr/share/doc/dornavel/changelog.gz \
    ./etc/dornavel/bilder/; do
    has "$path"
done
has './usr/bin/dornavel -> ../lib/dornavel/dornavel'
has './usr/lib/dornavel/bilder -> /etc/dornavel/bilder'
# Each banner file lies in /etc/dornavel, is a configuration file, and has its link.
conffiles=$(dpkg-deb -I "$deb" conffiles) || fail "the package has no conffiles"
banner_files=$(ls "$(dirname "$0")/../../resources/banner")
for name in $banner_files; do
    has "./etc/dornavel/$name"
    has "./usr/lib/dornavel/$name -> /etc/dornavel/$name"
    grep -qx "/etc/dornavel/$name" <<<"$conffiles" || fail "/etc/dornavel/$name is no conffile"
done
[ "$(wc -l <<<"$conffiles")" = "$(wc -w <<<"$banner_files")" ] ||
    fail "conffiles other than the banner files: $conffiles"
! grep -vE ' \./(usr/.*|etc/|etc/dornavel/.*)?$' <<<"$contents" ||
    fail "the package installs outside /usr and /etc/dornavel"
# Debian's modes, whatever the umask it was built with: folders and the program 0755, every other
# file 0644, all root's; in the control part too.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -tvf -) || fail "the control part does not list"
odd_modes=$(awk '$2 != "root/root" || !($1 == "drwxr-xr-x" || $1 == "-rw-r--r--" ||
    $1 == "lrwxrwxrwx" || ($1 == "-rwxr-xr-x" && $6 == "./usr/lib/dornavel/dornavel"))' \
    <<<"$contents
$control")
[ -z "$odd_modes" ] || fail "entries without Debian's modes: $odd_modes"

info=$(dpkg-deb -I "$deb") || fail "dpkg-deb -I failed"
grep -qx ' Package: dornavel' <<<"$info" || fail "wrong package name: $info"
grep -qx ' Architecture: amd64' <<<"$info" || fail "wrong architecture: $info"
description=$(dpkg-deb -f "$deb" Description)
[ "$(wc -l <<<"$description")" -gt 3 ] || fail "no long description: $description"
! grep -E '^.{81}' <<<"$description" || fail "the description has lines over 80 columns"
depends=$(dpkg-deb -f "$deb" Depends)
grep -qw 'qt6-qpa-plugins' <<<"$depends" || fail "no dependency on the window-system plugins"
for recommended in xdg-utils qt6-wayland; do
    grep -qw "$recommended" <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "$recommended is not recommended"
done

# Every tag lintian finds is fixed or overridden with a reason: nothing is left to show.
lintian -EviIL +pedantic --show-overrides "$deb" >"$work_dir/lintian.log" 2>&1
! grep -E '^[EWIPX]: ' "$work_dir/lintian.log" || fail "lintian reports tags (above)"
grep -q '^O: dornavel: executable-in-usr-lib' "$work_dir/lintian.log" ||
    fail "lintian did not check the package: $(cat "$work_dir/lintian.log")"

# Each library the binary links directly comes from a package it depends on.
root="$work_dir/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
binary="$root/usr/lib/dornavel/dornavel"
libraries=$(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }')
[ -n "$libraries" ] || fail "no linked libraries found in $binary"
for library in $libraries; do
    path=$(ldd "$binary" | awk -v lib="$library" '$1 == lib { print $3 }')
    [ -n "$path" ] || fail "$library is not found"
    owner=$(dpkg -S "$(realpath "$path")" 2>/dev/null | head -n 1 | cut -d: -f1)
    [ -n "$owner" ] || owner=$(dpkg -S "$path" | head -n 1 | cut -d: -f1)
    sed 's/, /\n/g' <<<"$depends" |
        awk -v want="$owner" '$0 == want || index($0, want " (") == 1 { found = 1 }
            END { exit !found }' ||
        fail "$library comes from $owner, which the package does not depend on: $depends"
done

# Debian 12's C start files carry no control-flow marks, so no program of the release shows
# them as a whole; the program's own code carries them.
# Branch protection is arm64's; newer hardening-check asks for it on every architecture.
unchecked=(--nocfprotection)
hardening-check --help | grep -q -- --nobranchprotection && unchecked+=(--nobranchprotection)
hardening=$(hardening-check "${unchecked[@]}" "$binary") || fail "hardening-check: $hardening"
objdump -d "$binary" | grep -q endbr64 || fail "no control-flow protection in $binary"
echo "PASS: $(basename "$deb") lintian-clean, hardened, depends on $depends"
