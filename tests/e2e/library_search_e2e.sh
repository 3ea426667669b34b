#!/usr/bin/env bash
# End to end: the program loads its shared libraries from the system only. Started from a folder
# that holds a broken file in the name of every library it needs, it still answers --version.
# Usage: library_search_e2e.sh x11 BUILD_DIR
set -u
build=$2
. "$(dirname "$0")/display_session.sh" "$1"
program=$(realpath "$build/app/dornavel")

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || fail "readelf lists no libraries for $program"
mkdir "$work_dir/decoys"
for library in $needed; do
    echo "not a library" >"$work_dir/decoys/$library"
done
search=$(readelf -d "$program" | grep -E 'RPATH|RUNPATH')
answer=$(cd "$work_dir/decoys" && "$program" --version 2>&1) ||
    fail "started beside decoy libraries it failed: $answer ($search)"
[ "$answer" = "Dornavel $(sed -n 's/^project(Dornavel VERSION \([0-9.]*\).*/\1/p' \
    "$(dirname "$0")/../../CMakeLists.txt")" ] || fail "unexpected answer: $answer"
echo "PASS: no library search path of its own; $(wc -w <<<"$needed") libraries from the system"
