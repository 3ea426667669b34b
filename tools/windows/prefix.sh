#!/usr/bin/env bash
# Prints the prefix of the Windows libraries: DORNAVEL_WINDOWS_PREFIX when set, else a folder of
# the cache of built libraries (DORNAVEL_WINDOWS_CACHE, default /var/cache/dornavel/windows, which
# tools/test.sh windows shares with the host) named after what builds them: the release, the
# recipe of build-deps.sh, the versions of the sources and of the tools. A change of any makes a
# new prefix.
# Usage: tools/windows/prefix.sh   (in the Debian 13 root, after build-deps.sh installed the tools)
set -euo pipefail
if [ -n "${DORNAVEL_WINDOWS_PREFIX:-}" ]; then
    echo "$DORNAVEL_WINDOWS_PREFIX"
    exit 0
fi
# shellcheck source=tools/windows/recipe.sh
. "$(dirname "$0")/recipe.sh"
key=$(
    echo "recipe $recipe"
    for binary in $recipe_libraries $recipe_tools; do
        dpkg-query -W -f='${binary:Package} ${source:Package}=${source:Version} ${Version}\n' "$binary"
    done | sort
)
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "${DORNAVEL_WINDOWS_CACHE:-/var/cache/dornavel/windows}/$release-$(sha256sum <<<"$key" | cut -c1-16)"
