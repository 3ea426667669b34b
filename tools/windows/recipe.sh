# What the Windows libraries are made of, shared by build-deps.sh, which builds them, and prefix.sh,
# which names their prefix after it. Sourced.

# Bumped whenever the way a library is configured changes, so that it is built again.
recipe=3
# The installed packages whose source packages are built, in their versions.
recipe_libraries="libjpeg62-turbo-dev libgtest-dev libbenchmark-dev qt6-base-dev"
# The tools that build them: compiler, its runtime headers and binutils, Qt's host tools (moc,
# rcc, uic come from the installed Qt of the same version), the generators and the assembler.
recipe_tools="g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 qt6-base-dev-tools
    cmake ninja-build nasm"
# The one Debian release the Windows build runs in, whatever the builder's own.
recipe_release=trixie
