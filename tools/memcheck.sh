#!/usr/bin/env bash
# Runs the test programs labelled memcheck (the picture tests) of the dev build under valgrind's
# memcheck: an uninitialised byte that reaches a file or steers a decision, or a read outside a
# block, fails the run.
# Usage: tools/memcheck.sh   (after tools/test.sh has built the dev preset)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
install_missing valgrind
ctest --preset memcheck -j"$(nproc)"
