# The environment in which the Windows build's programs run under Wine: a Wine prefix of their
# own, and the Qt and mingw runtime DLLs and the Qt plugins found where the build keeps them.
# Sourced by wine-run.sh and by the scripts that start Wine themselves.
prefix=${DORNAVEL_WINDOWS_PREFIX:-/opt/dornavel-mingw64}
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/dornavel-wine}
mkdir -p "$(dirname "$WINEPREFIX")"
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer prompts in a fresh prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEPATH="Z:${prefix//\//\\}\\bin;Z:${runtime//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
export QT_PLUGIN_PATH="Z:${prefix//\//\\}\\plugins"
