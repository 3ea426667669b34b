#!/usr/bin/env bash
# Checks that the packages are reproducible: builds each package twice from the last commit, in two
# clones in different folders one after the other, the second with another umask, and compares
# the two byte for byte. Where two packages differ, diffoscope shows how.
# The Debian package is built twice on this machine. The Windows packages are built by two
# builders: this machine, which builds them in a fresh Debian 13 root (tools/debian-root.sh) as
# tools/test.sh windows does, and a fresh Debian 13 machine, a root of its own that does the same
# on its own, from its own nested root to libraries it builds itself and keeps in a cache of its
# own (/var/cache/dornavel/builder-trixie), by another path, with a stricter umask and as the
# user nobody. Every program and library in the first builder's zip must carry no time of its
# build.
# Usage: tools/reproducible.sh [deb] [windows]   (both when none is named)
#   deb:     the Debian package (cpack in the release build)
#   windows: the zip and the NSIS installer (cpack in the Windows build; each builder's libraries
#            are built first by tools/windows/build-deps.sh where they are missing)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
. tools/packages.sh
cache=${DORNAVEL_ROOT_CACHE:-/var/cache/dornavel}
commit=$(git rev-parse HEAD)
work=$(mktemp -d /var/tmp/dornavel-reproducible.XXXXXX)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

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
    local prefix=$DORNAVEL_WINDOWS_PREFIX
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

# In a Debian 13 root, as one builder of the Windows packages: --windows-builder OUT FOLDER MASK
# [USER] builds the libraries where they are missing, the packages in FOLDER (umask MASK, as USER
# when given) and checks the zip's times, then copies the packages and the times (times.txt) to
# OUT, a folder of the host.
if [ "${1:-}" = --windows-builder ]; then
    out=$2
    tools/windows/build-deps.sh
    DORNAVEL_WINDOWS_PREFIX=$(tools/windows/prefix.sh)
    export DORNAVEL_WINDOWS_PREFIX
    (umask 022 && mkdir -p "$(dirname "$3")")
    build "$3" windows "$4" "${5:-}"
    check_pe_times "$3/build/windows/Dornavel-1.0-win64.zip" >"$out/times.txt" || {
        cat "$out/times.txt"
        echo "NOT reproducible on another machine: times of the build in the zip (above)"
        exit 1
    }
    for package in $(packages windows "$3"); do cp "$3/$package" "$out/"; done
    exit 0
fi

kinds=${*:-deb windows}
# shellcheck disable=SC2086
install_missing $deb_packages $comparison_packages
# shellcheck disable=SC2086
case " $kinds " in *" deb "*) install_missing $build_packages ;; esac

# The two Windows builders, each leaving its packages in folder $1 of this machine. The first is
# this machine's own way, tools/test.sh windows's root with this machine's library cache; the
# second a fresh Debian 13 machine that runs the same from scratch with a cache of its own, so
# that nothing this machine built reaches it.
first_windows_builder() {
    DORNAVEL_ROOT_BINDS="$cache/windows:$1" tools/debian-root.sh trixie \
        env DORNAVEL_WINDOWS_CACHE="$cache/windows" \
        tools/reproducible.sh --windows-builder "$1" /var/tmp/first/dornavel 022
}
second_windows_builder() {
    local own="$cache/builder-trixie"
    DORNAVEL_ROOT_BINDS="$own:$1" tools/debian-root.sh trixie \
        env DORNAVEL_ROOT_CACHE="$own" DORNAVEL_ROOT_BINDS="$own/windows:$1" tools/debian-root.sh trixie \
        env DORNAVEL_WINDOWS_CACHE="$own/windows" \
        tools/reproducible.sh --windows-builder "$1" "/var/tmp/elsewhere/at another time/dornavel" 077 nobody
}

status=0
for kind in $kinds; do
    case $kind in deb | windows) ;; *) echo "unknown package kind: $kind" >&2; exit 2 ;; esac
    started=$SECONDS
    if [ "$kind" = windows ]; then
        first="$work/windows/debian-$(cat /etc/debian_version)" second="$work/windows/fresh-debian-13"
        mkdir -p "$first" "$second"
        first_windows_builder "$first" >"$first.log" 2>&1 || {
            tail -n 40 "$first.log" >&2
            echo "the Windows packages' build on this machine failed" >&2
            exit 1
        }
        second_windows_builder "$second" >"$second.log" 2>&1 || {
            tail -n 40 "$second.log" >&2
            echo "the Windows packages' build on a fresh Debian 13 machine failed" >&2
            exit 1
        }
        echo "The times in the zip built on this machine:"
        cat "$first/times.txt"
        packages=$(cd "$first" && ls ./*.zip ./*.exe)
    else
        first="$work/deb/first/dornavel"
        second="$work/deb/elsewhere/at another time/dornavel"
        mkdir -p "$(dirname "$first")" "$(dirname "$second")"
        # Debian builds its packages with umask 022; the second build takes the umask of users
        # on many desktops, 002.
        build "$first" deb 022
        build "$second" deb 002
        packages=$(packages deb "$first")
    fi
    for package in $packages; do
        if cmp -s "$first/$package" "$second/$package"; then
            echo "reproducible: $(basename "$package") $(sha256sum <"$first/$package" | cut -d' ' -f1)"
        else
            echo "NOT reproducible: $(basename "$package") differs between the two builds:"
            sha256sum "$first/$package" "$second/$package"
            diffoscope "$first/$package" "$second/$package" || true
            status=1
        fi
    done
    echo "$kind: two builds and the checks took $((SECONDS - started)) s"
done
exit $status
