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
# names), and the accent colour every Windows 10 and 11 has and a Wine prefix lacks (the toolkit
# takes its link colours from it): set when the prefix is made or reports another version, which
# the prefix keeps a note of.
export DORNAVEL_WINDOWS_VERSION=${DORNAVEL_WINDOWS_VERSION:-win10}
# Windows' own default accent, blue 0078D4, as the registry keeps it: 0xAABBGGRR.
windows_accent=0xffd47800
use_windows_version() {
    local note="$WINEPREFIX/dornavel-windows-version"
    [ "$(cat "$note" 2>/dev/null)" != "$DORNAVEL_WINDOWS_VERSION accent $windows_accent" ] || return 0
    wine winecfg -v "$DORNAVEL_WINDOWS_VERSION" >/dev/null 2>&1 || {
        echo "Wine cannot take the Windows version $DORNAVEL_WINDOWS_VERSION" >&2
        return 1
    }
    wine reg add 'HKCU\Software\Microsoft\Windows\DWM' /v AccentColor /t REG_DWORD \
        /d "$windows_accent" /f >/dev/null 2>&1 || {
        echo "Wine takes no accent colour" >&2
        return 1
    }
    echo "$DORNAVEL_WINDOWS_VERSION accent $windows_accent" >"$note"
}
