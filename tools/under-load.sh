#!/usr/bin/env bash
# Runs the end-to-end and screen tests of the dev build N times in a row on a busy machine: twice
# as many busy processes as this process may use cores (nproc) spin beside them, so that
# `taskset -c 0,1 tools/under-load.sh N` is the run on two cores. Prints each failing run's failed
# tests and, at the end, how many runs failed; every run's log stays in build/dev/under-load/.
# The tests run as many at a time as there are cores, as tools/test.sh and CI run them; further
# arguments go to ctest after that (e.g. -j1 to run them one by one).
# Usage: tools/under-load.sh N [CTEST_ARGUMENTS...]
set -u
cd "$(dirname "$0")/.." || exit 1
runs=${1:?usage: tools/under-load.sh N [CTEST_ARGUMENTS...]}
shift
logs=build/dev/under-load
mkdir -p "$logs"

busy_pids=()
stop_busy() {
    local pid
    for pid in "${busy_pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait "${busy_pids[@]}" 2>/dev/null
    busy_pids=()
}
trap stop_busy EXIT
# Asked to stop (INT, TERM), the script reports the runs made; a run that was under way then is
# not counted, as a Ctrl-C stops its tests too.
stop=
trap 'stop=yes' INT TERM

for _ in $(seq $(($(nproc) * 2))); do
    sh -c 'while :; do :; done' &
    busy_pids+=($!)
done
echo "$(date -u +%FT%TZ): ${#busy_pids[@]} busy processes on $(nproc) cores, $runs runs"

failed=0
made=0
for run in $(seq "$runs"); do
    [ -n "$stop" ] && break
    log="$logs/run-$run.log"
    ctest --preset dev -L 'e2e|screen' -j"$(nproc)" "$@" >"$log" 2>&1
    status=$?
    if [ -n "$stop" ]; then
        echo "run $run: interrupted, not counted"
        break
    elif [ "$status" -eq 0 ]; then
        echo "run $run: passed"
    else
        failed=$((failed + 1))
        # ctest lists the failed tests after this line, one "NUMBER - NAME (WHY)" a line.
        echo "run $run: failed ($log):"
        sed -n '/^The following tests FAILED:/,$p' "$log" | tail -n +2 | grep -E '^[[:space:]]+[0-9]+ - ' ||
            tail -n 5 "$log"
    fi
    made=$run
done
if [ "$made" -lt "$runs" ]; then
    echo "failed runs: $failed of $made (stopped after $made of $runs runs)"
else
    echo "failed runs: $failed of $runs"
fi
