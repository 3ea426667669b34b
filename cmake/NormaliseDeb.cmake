# Run by cpack after it made the Debian package, which then holds what the staged tree is on the
# build machine, and makes it again with dpkg-deb (which takes its times from SOURCE_DATE_EPOCH,
# set by PackageTime.cmake) the same on every machine:
# - The modes are Debian's whatever the builder's umask, which the staged folders follow:
#   folders and programs 0755, other files 0644.
# - cpack's Installed-Size adds up the size the build machine's file system gives each
#   directory, and the files that the program directory's links lead to when the package is
#   installed there; this puts in the size of the package's own files (KiB, rounded up).
foreach(package ${CPACK_PACKAGE_FILES})
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/normalised)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find ${tree} -path ${tree}/DEBIAN -prune -o -type f -printf "%s\n"
        OUTPUT_VARIABLE sizes COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" sizes "${sizes}")
    set(bytes 0)
    foreach(size ${sizes})
        math(EXPR bytes "${bytes} + ${size}")
    endforeach()
    math(EXPR kib "(${bytes} + 1023) / 1024")
    file(READ ${tree}/DEBIAN/control control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control
        "${control}")
    file(WRITE ${tree}/DEBIAN/control "${control}")
    execute_process(COMMAND chmod -R u=rwX,go=rX ${tree} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${tree} ${package}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
