#!/usr/bin/env bash
# Installs any missing packages, builds everything and runs every test: in the dev build also
# the system tests, which install the Debian package on this machine (they need root).
# Usage: tools/test.sh [dev|asan|windows]
#   asan:    the AddressSanitizer + UndefinedBehaviorSanitizer build
#   windows: the 64-bit Windows build, its libraries first built by tools/windows/build-deps.sh,
#            its tests run under Wine
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
. tools/packages.sh
if [ "$preset" = windows ]; then
    tools/windows/build-deps.sh
    # The Windows tests run as a German user.
    ensure_locale de_DE.UTF-8
else
    # shellcheck disable=SC2086
    install_missing $build_packages $test_packages
fi
cmake --preset "$preset"
cmake --build --preset "$preset" -j"$(nproc)"
if [ "$preset" = windows ]; then
    # One Xvfb display and one Wine prefix, made before the tests start in them side by side.
    tests/e2e/on_xvfb.sh sh -c 'tools/windows/wine-run.sh wineboot --init &&
        ctest --preset windows -j"$(nproc)"; status=$?; wineserver -k; exit $status'
else
    ctest --preset "$preset" -j"$(nproc)"
    if [ "$preset" = dev ]; then
        ctest --preset system
    fi
fi
