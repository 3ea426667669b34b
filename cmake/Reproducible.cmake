# Packages with the same bytes from the same commit, whichever folder it is built in and whenever:
# the one time written into the toolkit's resource data, the Windows programs' headers and the
# packages is SOURCE_DATE_EPOCH, as Debian's tools read it, taken from the last commit when it is
# not set. (Release builds carry no debug information, so the folders' paths stay out of them.)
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

# The toolkit's resource compiler writes SOURCE_DATE_EPOCH instead of the files' times when it
# finds it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${DORNAVEL_SOURCE_DATE_EPOCH}")

# Handed to cpack, which reads it in PackageTime.cmake: the archives' entry times, and the header
# time that stripping writes into each Windows program and library.
set(CPACK_DORNAVEL_SOURCE_DATE_EPOCH ${DORNAVEL_SOURCE_DATE_EPOCH})
