# The packages the build and the tests need, by names that both Debian 12 and Debian 13 know,
# and a function that installs the missing ones.
# Sourced by the scripts in tools/ that install what they need.

build_packages="g++ make cmake qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libjpeg62-turbo-dev
    libxcb1-dev libxcb-damage0-dev fonts-dejavu-core"
# The toolkit's Wayland plugin: on a Wayland desktop the program runs natively, not through
# XWayland.
desktop_packages="qt6-wayland"
# The tests' fonts: a mathematics face beside the text faces, which the dialog font must pass over.
font_packages="fonts-dejavu-extra"
# A virtual X server, and the tools that type into a window there and read its fields back.
virtual_display_packages="xvfb xdotool xclip"
# A headless Wayland compositor and its test clients (screenshots, clipboard), what the test
# keyboard and pointer are built with (wayland-scanner, xkbcommon for the keyboard's keymap), the
# compositor's window list read with jq, one cursor theme for compositor and program alike;
# pkgconf finds the Wayland client library.
wayland_packages="sway grim wl-clipboard libwayland-dev libxkbcommon-dev pkgconf jq dmz-cursor-theme
    $desktop_packages"
# A desktop's dark colour scheme for the programs under test: qt6ct's platform theme and its
# shipped colour schemes.
colour_scheme_packages="qt6ct"
# The documents' link check.
docs_packages="python3"
# cpack's Debian package: dpkg-shlibdeps computes its dependencies, finding the binaries with file.
deb_packages="dpkg-dev file"
test_packages="$font_packages $docs_packages libgtest-dev libbenchmark-dev clang libclang-rt-dev
    $virtual_display_packages $wayland_packages $colour_scheme_packages x11-utils valgrind desktop-file-utils appstream $deb_packages lintian
    devscripts man-db groff-base imagemagick
    xdg-utils"
# Shows where two builds of a package differ (tools/reproducible.sh).
comparison_packages="diffoscope"

install_missing() {
    local missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# Makes the UTF-8 locale $1 (de_DE.UTF-8, say) available where the system lacks it. Wine takes
# the encoding of Unix file names from the locale: without one, a folder named in letters outside
# ASCII cannot be reached from a Windows program.
ensure_locale() {
    locale -a 2>/dev/null | grep -qix "${1%%.*}\.utf-\?8" && return 0
    install_missing locales
    echo "Making the locale $1"
    localedef -i "${1%%.*}" -f UTF-8 "$1"
}

# The Windows cross build: compiler, Wine to run it, NSIS for its installer, strip-nondeterminism
# to put the zip's entries in order, the toolkit's German texts to ship, what
# tools/windows/build-deps.sh needs to build the libraries from Debian's source packages, and the
# tests' X11 tools (xprop reads the window's icons) and ImageMagick (area_sum crops screenshots).
windows_packages="g++-mingw-w64-x86-64-posix wine wine64 nsis strip-nondeterminism ninja-build nasm
    dpkg-dev $virtual_display_packages x11-utils imagemagick qt6-translations-l10n $font_packages"
