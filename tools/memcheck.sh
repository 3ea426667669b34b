#!/usr/bin/env bash
# Runs the picture tests of the dev build under valgrind's memcheck: an uninitialised byte that
# reaches a file or steers a decision, or a read outside a block, fails the run.
# Usage: tools/memcheck.sh   (after tools/test.sh has built the dev preset)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
install_missing valgrind
for test in image_test drawdib_test iconimages_test; do
    echo "== memcheck: $test"
    QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=1 --track-origins=yes -q \
        "build/dev/tests/$test" --gtest_brief=1
done
