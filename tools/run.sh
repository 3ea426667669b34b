#!/usr/bin/env bash
# Installs any missing packages, builds the converter and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
install_missing $build_packages
cmake --preset release
cmake --build --preset release -j"$(nproc)"

program=build/release/app/dornavel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<MESSAGE
The converter is built ($program), but there is no display to show it on
(neither DISPLAY nor WAYLAND_DISPLAY is set). To run it on a virtual X server:

    apt-get install -y xvfb && xvfb-run -a $program

or run it from a desktop session: $program
MESSAGE
    exit 1
fi
exec "$program"
