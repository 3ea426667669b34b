#!/usr/bin/env bash
# Checks that the packages are reproducible: builds each package twice from the last commit, in two
# clones in different folders one after the other, and compares the two byte for byte. The Windows
# packages' second build runs with another umask and, when started as root, as the user nobody.
# Where they differ, diffoscope shows how.
# Usage: tools/reproducible.sh [deb] [windows]   (both when none is named)
#   deb:     the Debian package (cpack in the release build)
#   windows: the zip and the NSIS installer (cpack in the Windows build; its libraries are built
#            first by tools/windows/build-deps.sh where they are missing)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
. tools/packages.sh
kinds=${*:-deb windows}
commit=$(git rev-parse HEAD)
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2086
install_missing $build_packages $deb_packages $comparison_packages
case " $kinds " in *" windows "*) tools/windows/build-deps.sh ;; esac

# Clones the commit into folder $1 and builds the packages of kind $2 there, with umask $3, as user
# $4 when given. The build's output goes to $1.log.
build() {
    local folder=$1 kind=$2 mask=$3 user=${4:-}
    git clone --quiet --no-checkout "$top" "$folder"
    git -C "$folder" checkout --quiet --detach "$commit"
    local as_user=()
    if [ -n "$user" ]; then
        chown -R "$user" "$folder"
        as_user=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups env HOME="$folder")
    fi
    local steps
    case $kind in
    deb) steps='cmake --preset release && cmake --build --preset release -j2 &&
            cd build/release && cpack' ;;
    windows) steps='cmake --preset windows -DDORNAVEL_BUILD_TESTS=OFF -DDORNAVEL_BUILD_BENCHMARKS=OFF &&
            cmake --build --preset windows -j2 && cd build/windows && cpack' ;;
    esac
    (cd "$folder" && umask "$mask" && "${as_user[@]}" sh -c "$steps") >"$folder.log" 2>&1 || {
        tail -n 40 "$folder.log" >&2
        echo "the $kind build in $folder failed" >&2
        return 1
    }
}

# The package files of kind $1 in clone $2, relative to it.
packages() {
    case $1 in
    deb) (cd "$2" && ls build/release/*.deb) ;;
    windows) (cd "$2" && ls build/windows/*-win64.zip build/windows/*-setup.exe) ;;
    esac
}

status=0
for kind in $kinds; do
    case $kind in deb | windows) ;; *) echo "unknown package kind: $kind" >&2; exit 2 ;; esac
    first="$work/$kind/first/dornavel"
    second="$work/$kind/elsewhere/at another time/dornavel"
    mkdir -p "$(dirname "$first")" "$(dirname "$second")"
    # Debian builds its packages with umask 022, and cpack keeps it in the directories' modes.
    mask=022 user=
    if [ "$kind" = windows ]; then
        mask=077
        [ "$(id -u)" -eq 0 ] && user=nobody
    fi
    started=$SECONDS
    build "$first" "$kind" 022
    build "$second" "$kind" $mask $user
    for package in $(packages "$kind" "$first"); do
        if cmp -s "$first/$package" "$second/$package"; then
            echo "reproducible: $(basename "$package") $(sha256sum <"$first/$package" | cut -d' ' -f1)"
        else
            echo "NOT reproducible: $(basename "$package") differs between the two builds:"
            diffoscope "$first/$package" "$second/$package" || true
            status=1
        fi
    done
    echo "$kind: two builds and the comparison took $((SECONDS - started)) s"
done
exit $status
