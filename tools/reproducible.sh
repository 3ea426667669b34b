#!/usr/bin/env bash
# Checks that the packages are reproducible: builds each package twice from the last commit, in two
# clones in different folders one after the other, the second with another umask, and compares
# the two byte for byte. The Windows packages' second build reaches the libraries by another path
# and runs, when started as root, as the user nobody, and every program and library in the zip
# must carry no time of its build. Where two packages differ, diffoscope shows how.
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
# The Windows packages' second build reaches the same libraries by another path, one that sorts
# after the system's own libraries where the default prefix sorts before them.
elsewhere=$(mktemp -d /var/tmp/dornavel-prefix.XXXXXX)
chmod 755 "$elsewhere"
ln -s "${DORNAVEL_WINDOWS_PREFIX:-/opt/dornavel-mingw64}" "$elsewhere/prefix"
trap 'rm -rf "$work" "$elsewhere"' EXIT

# shellcheck disable=SC2086
install_missing $build_packages $deb_packages $comparison_packages
case " $kinds " in *" windows "*) tools/windows/build-deps.sh ;; esac

# Clones the commit into folder $1 and builds the packages of kind $2 there, both with umask $3, the
# build as user $4 when given. The build's output goes to $1.log.
build() (
    local folder=$1 kind=$2 mask=$3 user=${4:-}
    umask "$mask"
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
    (cd "$folder" && "${as_user[@]}" sh -c "$steps") >"$folder.log" 2>&1 || {
        tail -n 40 "$folder.log" >&2
        echo "the $kind build in $folder failed" >&2
        return 1
    }
)

# The times PE file $1 carries, one a line after what holds it: its header's, its export table's
# and its resource tables', in seconds since 1970.
pe_times() {
    local header
    header=$(od -An -tu4 -j60 -N4 "$1")
    echo "header $(od -An -tu4 -j$((header + 8)) -N4 "$1" | tr -d ' ')"
    x86_64-w64-mingw32-objdump -p "$1" |
        sed -n -e 's/^Time\/Date stamp[[:space:]]*\([0-9a-f]*\)$/export \1/p' \
            -e 's/.* Table: .*Time: \([0-9a-f]*\),.*/resources \1/p' |
        while read -r part hex; do echo "$part $((16#$hex))"; done
}

# Every program and library in the Windows zip $1 carries no time of its build: each time in it
# is 0 or the date of its sources. That is the commit's for the program; for the toolkit's
# libraries the date of their source package, which tools/windows/build-deps.sh built them with
# and kept in the prefix; the compiler's runtime libraries come built in Debian's packages and
# keep the times Debian's build gave them, the dates of those packages' changelogs.
check_pe_times() {
    local zip=$1 unpacked="$work/unpacked" status=0
    local prefix=${DORNAVEL_WINDOWS_PREFIX:-/opt/dornavel-mingw64}
    local commit_time=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct "$commit")}
    mkdir "$unpacked"
    (cd "$unpacked" && cmake -E tar xf "$zip")
    while IFS= read -r -d '' file; do
        local name=${file#"$unpacked"/} runtime source_times
        runtime=$(x86_64-w64-mingw32-g++-posix -print-file-name="$(basename "$file")")
        if [ -f "$runtime" ]; then
            source_times=$(pe_times "$runtime" | cut -d' ' -f2)
        elif [ -n "$(find "$prefix" -name "$(basename "$file")")" ]; then
            source_times=$(cat "$prefix/stamps/qtbase.source-date")
        else
            source_times=$commit_time
        fi
        local times
        times=$(pe_times "$file" | sort -u)
        echo "$name: $(tr '\n' ' ' <<<"$times")"
        while read -r part time; do
            [ "$time" = 0 ] || grep -qx "$time" <<<"$source_times" || {
                echo "  its $part carries $(date -u -d "@$time"), not the date of its sources"
                status=1
            }
        done <<<"$times"
    done < <(find "$unpacked" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 | sort -z)
    return $status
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
    # Open to the second build's user whatever umask this script was started with.
    (umask 022 && mkdir -p "$(dirname "$first")" "$(dirname "$second")")
    # Debian builds its packages with umask 022; the second build takes the umask of users on
    # many desktops, 002, or for the Windows packages a stricter one.
    mask=002 user=
    if [ "$kind" = windows ]; then
        mask=077
        [ "$(id -u)" -eq 0 ] && user=nobody
    fi
    started=$SECONDS
    build "$first" "$kind" 022
    if [ "$kind" = windows ]; then
        DORNAVEL_WINDOWS_PREFIX="$elsewhere/prefix" build "$second" "$kind" $mask $user
    else
        build "$second" "$kind" $mask $user
    fi
    for package in $(packages "$kind" "$first"); do
        if cmp -s "$first/$package" "$second/$package"; then
            echo "reproducible: $(basename "$package") $(sha256sum <"$first/$package" | cut -d' ' -f1)"
        else
            echo "NOT reproducible: $(basename "$package") differs between the two builds:"
            diffoscope "$first/$package" "$second/$package" || true
            status=1
        fi
    done
    if [ "$kind" = windows ]; then
        check_pe_times "$first/build/windows/Dornavel-1.0-win64.zip" || {
            echo "NOT reproducible on another machine: times of the build in the zip (above)"
            status=1
        }
    fi
    echo "$kind: two builds and the checks took $((SECONDS - started)) s"
done
exit $status
