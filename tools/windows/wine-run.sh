#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine with the build's libraries (wine-env.sh). CTest
# uses it as the cross-compiling emulator.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"
use_windows_version
exec wine "$@"
