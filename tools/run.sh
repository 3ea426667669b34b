#!/usr/bin/env bash
# Installs any missing packages, builds the converter and starts it. Without a display (neither
# DISPLAY nor WAYLAND_DISPLAY set) it shows the converter at work on a virtual X server instead
# (tools/run_on_xvfb.sh) and prints what the window showed.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
install_missing $build_packages $desktop_packages
cmake --preset release
cmake --build --preset release -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # shellcheck disable=SC2086
    install_missing $virtual_display_packages
    cmake --build --preset release --target screengrab -j"$(nproc)"
    exec tools/run_on_xvfb.sh build/release
fi
exec build/release/app/dornavel
