#!/usr/bin/env bash
# Runs a command in a fresh minimal root of another Debian release, as a new user's machine of that
# release would be: debootstrap's minbase with git, the checkout copied in (the build folders left
# out), a bare environment. The root is made anew for every run from a pristine copy kept in
# $DORNAVEL_ROOT_CACHE (default /var/cache/dornavel), which is made again once it is a week old;
# the packages a run downloads are kept there too, per release, and copied into the next run's
# root, so that it fetches only what is new.
# The mirror is the machine's own, read from its apt sources.
# Usage: tools/debian-root.sh RELEASE [COMMAND [ARG ...]]   (as root; the default command is bash)
#   RELEASE: a Debian code name (trixie, bookworm); COMMAND runs in the checkout's copy.
#   DORNAVEL_ROOT_BINDS: host folders, separated by colons, that the root shares with the host at
#   the same paths (what a run keeps for the next, such as built libraries); each is made when
#   missing, and none may be or hold a folder of the root's own system (/usr, /etc, /var/lib...).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/packages.sh"
release=${1:?usage: tools/debian-root.sh RELEASE [COMMAND [ARG ...]]}
shift
[ $# -gt 0 ] || set -- bash
[ "$(id -u)" -eq 0 ] || {
    echo "tools/debian-root.sh makes and enters a root: run it as root" >&2
    exit 2
}
cache=${DORNAVEL_ROOT_CACHE:-/var/cache/dornavel}

# The shared folders, checked before anything is made: each a plain absolute path below a
# top-level folder, none of them the root's own system or a folder that holds part of it.
shareable() {
    case $1 in /*) ;; *) return 1 ;; esac
    case $1 in *//* | */ | */./* | */../* | */. | */..) return 1 ;; esac
    case ${1#/} in */*) ;; *) return 1 ;; esac
    case $1 in
    /bin/* | /boot/* | /dev/* | /etc/* | /lib/* | /lib32/* | /lib64/* | /proc/* | /root/* | /run/* | \
        /sbin/* | /src/* | /sys/* | /tmp/* | /usr/* | /var/lib | /var/lib/* | /var/cache | \
        /var/cache/apt | /var/cache/apt/* | /var/log | /var/log/*) return 1 ;;
    esac
}
binds=()
IFS=: read -r -a requested <<<"${DORNAVEL_ROOT_BINDS:-}"
for folder in "${requested[@]}"; do
    [ -n "$folder" ] || continue
    shareable "$folder" || {
        echo "DORNAVEL_ROOT_BINDS: $folder cannot be shared: not a plain absolute path below a" \
            "top-level folder, or part of the root's own system" >&2
        exit 2
    }
    mkdir -p "$folder"
    binds+=("$folder")
done
install_missing debootstrap debian-archive-keyring

# The machine's mirror of Debian's archive and of its security archive, from its apt sources in
# either format: the first address that serves the machine's own release (and its -security).
# A machine may lack either format's files (Debian 13 has only .sources, a root made here only
# sources.list).
sources_uris() {
    local suite=$1
    {
        { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
            awk -v suite="$suite" '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if ($(i + 1) == suite) print $i }'
        # One file at a time: a stanza ends with its file.
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] || continue
            awk -v suite="$suite" 'BEGIN { RS = ""; FS = "\n" } {
                uris = ""; found = 0; binary = 0
                for (n = 1; n <= NF; n++) {
                    if ($n ~ /^URIs:/) { uris = $n; sub(/^URIs:[ \t]*/, "", uris); sub(/[ \t].*/, "", uris) }
                    if ($n ~ /^Suites:/ && index($n " ", " " suite " ")) found = 1
                    if ($n ~ /^Types:/ && index($n " ", " deb ")) binary = 1
                }
                if (found && binary && uris != "") print uris }' "$file"
        done
    } | head -n 1
}
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(sources_uris "$host_release")
security=$(sources_uris "$host_release-security")
[ -n "$mirror" ] || {
    echo "no mirror of Debian's archive for $host_release in this machine's apt sources" >&2
    exit 1
}

# The pristine root of $release as a tar file, made anew when missing or a week old.
pristine="$cache/roots/$release.tar"
packages="$cache/apt/$release"
mkdir -p "$cache/roots" "$packages"
if [ -z "$(find "$pristine" -mtime -7 2>/dev/null)" ]; then
    echo "Making a minimal Debian $release root from $mirror"
    staging=$(mktemp -d "$cache/roots/$release.XXXXXX")
    trap 'rm -rf "$staging"' EXIT
    debootstrap --variant=minbase --include=git "$release" "$staging" "$mirror" >"$staging.log" 2>&1 || {
        tail -n 30 "$staging.log" >&2
        exit 1
    }
    {
        echo "deb $mirror $release main"
        echo "deb $mirror $release-updates main"
        [ -z "$security" ] || echo "deb $security $release-security main"
    } >"$staging/etc/apt/sources.list"
    rm -f "$staging/var/cache/apt/archives/"*.deb
    tar -C "$staging" -cf "$pristine.new" .
    mv "$pristine.new" "$pristine"
    rm -rf "$staging" "$staging.log"
    trap - EXIT
fi

# This run's root, with the checkout in /src: a clone at its commit (from a work tree of its own
# too) with the files as they are in the checkout, tracked and untracked, laid over it.
root=$(mktemp -d /var/tmp/dornavel-root.XXXXXX)
# The packages the run downloaded go to the cache, each file whole, for runs side by side.
keep_packages() {
    local deb
    for deb in "$root"/var/cache/apt/archives/*.deb; do
        [ -f "$deb" ] && [ ! -e "$packages/${deb##*/}" ] || continue
        cp "$deb" "$packages/.${deb##*/}.$$" && mv "$packages/.${deb##*/}.$$" "$packages/${deb##*/}"
    done
}
# A shared folder is mounted only in the command's own namespace, gone when it ends; should one
# still be mounted, the root is left in place rather than emptied through it.
remove_root() {
    local folder
    for folder in "${binds[@]}"; do
        if mountpoint -q "$root$folder"; then
            echo "$root$folder is still mounted: $root is left in place" >&2
            return 0
        fi
    done
    rm -rf --one-file-system "$root"
}
trap 'keep_packages; remove_root' EXIT
tar -C "$root" -xf "$pristine"
# Open to every user of the root, as / is: the folder mktemp made for it is not.
chmod 755 "$root"
cp /etc/resolv.conf /etc/hosts "$root/etc/"
find "$packages" -maxdepth 1 -name '*.deb' -exec sh -c \
    'cp -l -t "$0" "$@" 2>/dev/null || cp -t "$0" "$@"' "$root/var/cache/apt/archives" {} +
git clone --quiet --no-checkout "$top" "$root/src"
git -C "$root/src" checkout --quiet --detach "$(git -C "$top" rev-parse HEAD)"
(cd "$top" && git ls-files -z --cached --others --exclude-standard |
    tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -C "$root/src" -xf -
(cd "$top" && git ls-files -z --deleted) | (cd "$root/src" && xargs -0 -r rm -f --)

# The command in the root, in a mount and process namespace of its own, so that neither a mount
# nor a process outlives it.
# DORNAVEL_ROOT names the release, for the scripts that run themselves in a root.
inner=(env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb
    DORNAVEL_ROOT="$release")
[ -z "${CI:-}" ] || inner+=(CI="$CI")
for folder in "${binds[@]}"; do mkdir -p "$root$folder"; done
unshare --mount --pid --fork --propagation private sh -c '
    root=$1 binds=$2
    shift 2
    # The root is a mount of its own, as / is on a machine: unshare and mount work on it there.
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount -t sysfs sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount -t tmpfs -o mode=755 tmpfs "$root/run"
    set -f
    IFS=:
    for folder in $binds; do mount --bind "$folder" "$root$folder"; done
    unset IFS
    set +f
    exec chroot "$root" sh -c "cd /src && exec \"\$@\"" sh "$@"
' sh "$root" "$(IFS=: && echo "${binds[*]}")" "${inner[@]}" "$@"
