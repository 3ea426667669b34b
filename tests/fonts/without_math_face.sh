#!/usr/bin/env bash
# Runs a command on the installed fonts less the mathematics face: the font configuration leaves
# it out (without-math-face.conf), and in a mount namespace of the command's own its file reads
# as empty, for programs that find fonts by other ways (Wine).
# Usage: without_math_face.sh COMMAND [ARGUMENTS...]
set -euo pipefail
face=/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf
[ -f "$face" ] || { echo "without_math_face.sh: $face is not installed" >&2; exit 1; }
export FONTCONFIG_FILE
FONTCONFIG_FILE="$(cd "$(dirname "$0")" && pwd)/without-math-face.conf"
user=()
[ "$(id -u)" -eq 0 ] || user=(--map-root-user)
exec unshare --mount --propagation private "${user[@]}" \
    sh -c 'mount --bind /dev/null "$0" && exec "$@"' "$face" "$@"
