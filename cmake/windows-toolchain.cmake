# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads) against the libraries
# that tools/windows/build-deps.sh installs under DORNAVEL_WINDOWS_PREFIX. Programs built with it
# run under Wine through tools/windows/wine-run.sh, which CTest uses as the cross-compiling emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The same prefix as build-deps.sh and wine-env.sh: DORNAVEL_WINDOWS_PREFIX or the one prefix.sh names.
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/windows/prefix.sh
    OUTPUT_VARIABLE dornavel_default_prefix OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(DORNAVEL_WINDOWS_PREFIX ${dornavel_default_prefix} CACHE PATH
    "Where tools/windows/build-deps.sh installed Qt, libjpeg, GoogleTest and Google Benchmark")

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The build reaches the prefix through a link in the build folder: the linker orders a program's
# import table by the paths of the libraries it is given, and a path relative to the build folder
# (as the generator writes it) is the same wherever the prefix and the build folder are.
set(dornavel_prefix_link ${CMAKE_BINARY_DIR}/windows-prefix)
file(CREATE_LINK ${DORNAVEL_WINDOWS_PREFIX} ${dornavel_prefix_link} SYMBOLIC)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${dornavel_prefix_link})
set(CMAKE_PREFIX_PATH ${dornavel_prefix_link})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's Qt leaves its plugins' targets out of find_package unless asked for them; the packages
# name the platform and style plugins' files by their targets.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

# Qt's code generators (moc, rcc, uic) come from the system's own Qt of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/windows/wine-run.sh)
