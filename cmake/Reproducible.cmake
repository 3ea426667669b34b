# The same bytes from the same commit, whichever folder it is built in and whenever: the source and
# build folders are kept out of the compiled code, and the one time written into the toolkit's
# resource data, the Windows programs' headers and the packages is SOURCE_DATE_EPOCH, as Debian's
# tools read it, taken from the last commit when it is not set.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(DORNAVEL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE DORNAVEL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT DORNAVEL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No time for the build: set SOURCE_DATE_EPOCH (seconds since 1970) or "
        "build from a git checkout")
endif()

# Later maps win: the build folder may lie inside the source folder.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
    $<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)

# The resource compiler and the Windows linker write SOURCE_DATE_EPOCH instead of file and
# clock times when they find it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${DORNAVEL_SOURCE_DATE_EPOCH}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${DORNAVEL_SOURCE_DATE_EPOCH}")

# Handed to cpack, which reads it in PackageTime.cmake.
set(CPACK_DORNAVEL_SOURCE_DATE_EPOCH ${DORNAVEL_SOURCE_DATE_EPOCH})
