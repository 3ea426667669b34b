# The environment in which the Windows build's programs run under Wine: a Wine prefix of their
# own, and the Qt and mingw runtime DLLs and the Qt plugins found where the build keeps them.
# Sourced by wine-run.sh and by the scripts that start Wine themselves.
prefix=$("$(dirname "${BASH_SOURCE[0]}")/prefix.sh")
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/dornavel-wine}
mkdir -p "$(dirname "$WINEPREFIX")"
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer prompts in a fresh prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEPATH="Z:${prefix//\//\\}\\bin;Z:${runtime//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
export QT_PLUGIN_PATH="Z:${prefix//\//\\}\\plugins"

# The Windows version the prefix reports, DORNAVEL_WINDOWS_VERSION (win10 or win11, winecfg's
# names): set when the prefix is made or reports another, which the prefix keeps a note of.
export DORNAVEL_WINDOWS_VERSION=${DORNAVEL_WINDOWS_VERSION:-win10}
use_windows_version() {
    local note="$WINEPREFIX/dornavel-windows-version"
    [ "$(cat "$note" 2>/dev/null)" != "$DORNAVEL_WINDOWS_VERSION" ] || return 0
    wine winecfg -v "$DORNAVEL_WINDOWS_VERSION" >/dev/null 2>&1 || {
        echo "Wine cannot take the Windows version $DORNAVEL_WINDOWS_VERSION" >&2
        return 1
    }
    echo "$DORNAVEL_WINDOWS_VERSION" >"$note"
}
