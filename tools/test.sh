#!/usr/bin/env bash
# Installs any missing packages, builds everything and runs every test.
# Usage: tools/test.sh [dev|asan]   (asan: the AddressSanitizer + UndefinedBehaviorSanitizer build)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
. tools/packages.sh
# shellcheck disable=SC2086
install_missing $build_packages $test_packages
cmake --preset "$preset"
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)"
