#!/usr/bin/env bash
# End to end: the Debian package. Built with cpack from the build directory, it is named
# dornavel_<version>_amd64.deb, holds the installed layout under /usr, and depends on the
# package of every shared library the binary links and on the toolkit's window-system plugins.
# Unpacked into a temporary root, its program starts under Xvfb with its banner.
# Usage: package_e2e.sh BUILD_DIR SCREENGRAB COLOURCOUNT
set -u
. "$(dirname "$0")/installed_program.sh" "$@"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work_dir/package" >"$work_dir/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work_dir/cpack.log")"
packages=("$work_dir"/package/dornavel_*_amd64.deb)
[ ${#packages[@]} = 1 ] && [ -f "${packages[0]}" ] ||
    fail "no single dornavel_<version>_amd64.deb: $(ls "$work_dir/package")"
deb=${packages[0]}

contents=$(dpkg-deb -c "$deb") || fail "dpkg-deb -c failed"
for path in ./usr/lib/dornavel/dornavel ./usr/lib/dornavel/berechnung1.dat \
    ./usr/lib/dornavel/berechnung13.dat ./usr/lib/dornavel/banner1.txt \
    ./usr/share/applications/example.lumtrax.Dornavel.desktop \
    ./usr/share/metainfo/example.lumtrax.Dornavel.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/example.lumtrax.Dornavel.png; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
grep -q ' ./usr/bin/dornavel -> ../lib/dornavel/dornavel$' <<<"$contents" ||
    fail "the package lacks the link usr/bin/dornavel"
! grep -vE ' \./(usr/.*)?$' <<<"$contents" || fail "the package installs outside /usr"

info=$(dpkg-deb -I "$deb") || fail "dpkg-deb -I failed"
grep -qx ' Package: dornavel' <<<"$info" || fail "wrong package name: $info"
grep -qx ' Architecture: amd64' <<<"$info" || fail "wrong architecture: $info"
depends=$(dpkg-deb -f "$deb" Depends)
grep -qw 'qt6-qpa-plugins' <<<"$depends" || fail "no dependency on the window-system plugins"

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

start_xvfb
check_installed_program "$root/usr/bin/dornavel"
echo "PASS: $(basename "$deb") depends on $depends"
