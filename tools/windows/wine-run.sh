#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine, finding the Qt and mingw runtime DLLs and the
# Qt plugins where the Windows build keeps them. CTest uses it as the cross-compiling emulator.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
prefix=${DORNAVEL_WINDOWS_PREFIX:-/opt/dornavel-mingw64}
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPREFIX=${WINEPREFIX:-${XDG_RUNTIME_DIR:-/tmp}/dornavel-wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer prompts in a fresh prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEPATH="Z:${prefix//\//\\}\\bin;Z:${runtime//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
export QT_PLUGIN_PATH="Z:${prefix//\//\\}\\plugins"
exec wine "$@"
