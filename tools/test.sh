#!/usr/bin/env bash
# Installs any missing packages, builds everything and runs every test: in the dev build also
# the system tests, which install the Debian package on this machine (they need root).
# Usage: tools/test.sh [dev|asan|windows]
#   asan:    the AddressSanitizer + UndefinedBehaviorSanitizer build
#   windows: the 64-bit Windows build in a fresh Debian 13 root (tools/debian-root.sh) whatever
#            this machine's release, its libraries built there first by tools/windows/build-deps.sh
#            and kept on this machine under /var/cache/dornavel/windows; its tests run under Wine
#            as Windows 10 and as Windows 11, and its zip and installer are left in build/windows
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
. tools/packages.sh
if [ "$preset" = windows ] && [ "${DORNAVEL_ROOT:-}" != trixie ]; then
    # The zip and the installer come back through a folder of their own that the root shares:
    # the checkout's may be one no root can share (a root's own /src, where this runs nested).
    packages=$(mktemp -d /var/tmp/dornavel-windows-packages.XXXXXX)
    status=0
    DORNAVEL_ROOT_BINDS=/var/cache/dornavel/windows:$packages tools/debian-root.sh trixie \
        env DORNAVEL_WINDOWS_PACKAGES="$packages" tools/test.sh windows || status=$?
    mkdir -p build/windows
    find "$packages" -maxdepth 1 -type f -exec cp -t build/windows {} +
    rm -rf "$packages"
    exit $status
fi
if [ "$preset" = windows ]; then
    tools/windows/build-deps.sh
    DORNAVEL_WINDOWS_PREFIX=$(tools/windows/prefix.sh)
    export DORNAVEL_WINDOWS_PREFIX
    # The Windows tests run as a German user.
    ensure_locale de_DE.UTF-8
else
    # shellcheck disable=SC2086
    install_missing $build_packages $test_packages
fi
cmake --preset "$preset"
cmake --build --preset "$preset" -j"$(nproc)"
if [ "$preset" = windows ]; then
    # Per Windows version, one Xvfb display and one Wine prefix, made before the tests start in
    # them side by side.
    status=0
    for version in win10 win11; do
        echo "The Windows tests with Wine as $version"
        DORNAVEL_WINDOWS_VERSION=$version WINEPREFIX="$HOME/.cache/dornavel-wine-$version" \
            tests/e2e/on_xvfb.sh sh -c 'tools/windows/wine-run.sh wineboot --init &&
            ctest --preset windows -j"$(nproc)"; status=$?; wineserver -k; exit $status' || status=1
    done
    (cd build/windows && cpack >/dev/null)
    if [ -n "${DORNAVEL_WINDOWS_PACKAGES:-}" ]; then
        cp build/windows/Dornavel-*-win64.zip build/windows/Dornavel-*-setup.exe "$DORNAVEL_WINDOWS_PACKAGES/"
    fi
    exit $status
else
    ctest --preset "$preset" -j"$(nproc)"
    if [ "$preset" = dev ]; then
        ctest --preset system
    fi
fi
