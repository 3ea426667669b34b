#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with sanitizers) and runs each for a bounded time over a
# copy of its corpus. Usage: tools/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
. tools/packages.sh
# shellcheck disable=SC2086
install_missing $build_packages $test_packages
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"
# The seeds of a target: its own corpus, or the one of the reader whose pictures it draws.
seeds_of() {
    case $1 in
    bmp_draw) echo fuzz/corpus/bmp ;;
    *) echo "fuzz/corpus/$1" ;;
    esac
}
for fuzzer in build/fuzz/fuzz/*_fuzzer; do
    name=$(basename "$fuzzer" _fuzzer)
    corpus=$(mktemp -d)
    cp -r "$(seeds_of "$name")/." "$corpus/"
    echo "== $name: $seconds s"
    "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
    rm -rf "$corpus"
done
