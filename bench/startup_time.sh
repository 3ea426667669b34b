#!/usr/bin/env bash
# Time from starting the binary to its shown window under Xvfb, over several starts.
# Usage: bench/startup_time.sh BUILD_DIR [runs]
set -euo pipefail
build=$(realpath "${1:-build/dev}")
runs=${2:-10}
cd "$(dirname "$0")/.."
. tests/e2e/xvfb_session.sh
start_xvfb
for run in $(seq "$runs"); do
    start=$(date +%s%N)
    "$build/app/dornavel" >/dev/null 2>&1 &
    app_pid=$!
    # Poll every few milliseconds: xdotool's own --sync waits in half-second steps.
    until xdotool search --onlyvisible --name '^Euro-Umrechnung$' >/dev/null 2>&1; do
        sleep 0.005
    done
    end=$(date +%s%N)
    echo "start $run: $(( (end - start) / 1000000 )) ms to the shown window"
    kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
done
