#!/usr/bin/env bash
# Builds the Windows libraries the cross build links (Qt 6 as DLLs, libjpeg with the 6b interface,
# GoogleTest, Google Benchmark) from Debian 13's source packages of the versions installed in its
# root, with its mingw-w64, and installs them under one prefix named after what built them
# (prefix.sh). It runs only in Debian 13, the one release the Windows build is made in, so that
# every builder makes the same libraries: tools/test.sh windows and tools/reproducible.sh windows
# run it in the root tools/debian-root.sh makes. Each library is skipped when the prefix already
# holds it, so only the first run pays (about 40 minutes on two cores, nearly all of it Qt).
# Usage: tools/windows/build-deps.sh   (prefix: $DORNAVEL_WINDOWS_PREFIX, default from prefix.sh;
#        sources and build folders: $DORNAVEL_WINDOWS_WORK, default /var/tmp/dornavel-windows-deps)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
. tools/packages.sh
. tools/windows/recipe.sh
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
[ "$release" = "$recipe_release" ] || {
    echo "The Windows libraries are built in Debian $recipe_release only, this is $release:" \
        "run tools/test.sh windows, which builds them in a root of $recipe_release" >&2
    exit 2
}
work=${DORNAVEL_WINDOWS_WORK:-/var/tmp/dornavel-windows-deps}
toolchain="$top/cmake/windows-toolchain.cmake"
jobs=$(nproc)

# shellcheck disable=SC2086
install_missing $build_packages $recipe_libraries $recipe_tools $windows_packages
prefix=$(tools/windows/prefix.sh)
mkdir -p "$prefix"
# One build of a prefix at a time; a second run waits and then finds the libraries there.
exec 9>"$prefix.lock"
flock 9

# The source package behind an installed binary package, in the installed version.
source_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }

built() { [ "$(cat "$prefix/stamps/$1" 2>/dev/null)" = "$2 recipe $recipe" ]; }
# Also keeps the source date ($3) the library was built with, which tools/reproducible.sh
# expects in the headers of its DLLs.
mark_built() {
    mkdir -p "$prefix/stamps"
    echo "$3" >"$prefix/stamps/$1.source-date"
    echo "$2 recipe $recipe" >"$prefix/stamps/$1"
}

enable_source_packages() {
    apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:' && return 0
    local list=/etc/apt/sources.list.d/dornavel-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$list"
    else
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            >/etc/apt/sources.list.d/dornavel-deb-src.list
    fi
    apt-get update -qq
}

# Unpacks the source package into $work/src and prints its directory. A source already unpacked
# in this version is kept, so that an interrupted build goes on where it stopped.
fetch_source() {
    local pinned=$1 name=${1%%=*}
    if [ "$(cat "$work/src/$name.unpacked" 2>/dev/null)" != "$pinned" ]; then
        rm -rf "$work/src/$name" "$work/src/$name.unpacked"
        mkdir -p "$work/src/$name"
        (cd "$work/src/$name" && apt-get source -qq "$pinned" >/dev/null 2>&1)
        echo "$pinned" >"$work/src/$name.unpacked"
    fi
    find "$work/src/$name" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# The folders a library is built in are mapped away from the file names compiled into it.
cmake_build() {
    local name=$1 source=$2
    shift 2
    local flags="\"-ffile-prefix-map=$work=.\""
    cmake -S "$source" -B "$work/build/$name" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DDORNAVEL_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" "$@"
    cmake --build "$work/build/$name" -j"$jobs"
    cmake --install "$work/build/$name"
    rm -rf "$work/build/$name" "$(dirname "$source")" "$(dirname "$source").unpacked"
}

build_library() {
    local binary=$1 stamp=$2
    shift 2
    local pinned
    pinned=$(source_of "$binary")
    if built "$stamp" "$pinned"; then
        echo "$stamp: $pinned is in $prefix"
        return 0
    fi
    echo "$stamp: building $pinned for Windows"
    enable_source_packages
    local source
    source=$(fetch_source "$pinned")
    # The same bytes from the same sources on any machine: the one time written into a library
    # (the headers and export tables of the DLLs, the resource data) is the date of its source
    # package's changelog, as Debian's own builds take it.
    local date
    date=$(cd "$source" && dpkg-parsechangelog -STimestamp)
    SOURCE_DATE_EPOCH=$date "$@" "$source"
    mark_built "$stamp" "$pinned" "$date"
}

# The assembler writes the clock's time and the source's path into its objects unless told not to.
build_libjpeg() {
    cmake_build libjpeg "$1" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
        -DWITH_JPEG8=OFF -DWITH_SIMD=ON -DCMAKE_ASM_NASM_FLAGS=--reproducible
}

build_googletest() {
    cmake_build googletest "$1" -DBUILD_SHARED_LIBS=OFF -DINSTALL_GTEST=ON -DBUILD_GMOCK=ON
}

# Debian's source names its version from outside, as its own build does.
build_benchmark() {
    cmake_build benchmark "$1" -DGIT_VERSION="${1##*-}" -DBUILD_SHARED_LIBS=OFF -DBENCHMARK_ENABLE_TESTING=OFF \
        -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF \
        -DBENCHMARK_ENABLE_INSTALL=ON -DBENCHMARK_INSTALL_DOCS=OFF
}

# Core, Gui, Widgets and Test as DLLs with the windows and offscreen platform plugins and the
# Vista and Windows 11 styles. The tablet header is not in Debian's repackaged source; without
# OpenGL the windows plugin needs dynamic GL off as well. Qt 6.8's Windows font code builds only
# with DirectWrite, Direct2D and DirectWrite 3 (mingw-w64 12 has all three); Direct2D 1.1 would
# add a second, OpenGL-bound platform plugin, so not that.
build_qt() {
    cmake_build qtbase "$1" -DBUILD_SHARED_LIBS=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF \
        -DFEATURE_directwrite=ON -DFEATURE_directwrite3=ON \
        -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=OFF \
        -DFEATURE_zstd=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_testlib=ON -DFEATURE_style_windowsvista=ON -DFEATURE_style_windows11=ON
}

build_library libjpeg62-turbo-dev libjpeg build_libjpeg
build_library libgtest-dev googletest build_googletest
build_library libbenchmark-dev benchmark build_benchmark
build_library qt6-base-dev qtbase build_qt
# The toolkit's German texts are data, the same on every system: Debian's own, of the same version.
install -D -m 644 /usr/share/qt6/translations/qtbase_de.qm "$prefix/translations/qtbase_de.qm"
echo "The Windows libraries are in $prefix"
