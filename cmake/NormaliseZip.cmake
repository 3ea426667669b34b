# Run by cpack after it made the Windows packages: the zip's entries in name order, each with the
# build's time, mode 0755 or 0644 and no owner, whoever made it with whatever umask.
foreach(package ${CPACK_PACKAGE_FILES})
    if(package MATCHES "\\.zip$")
        execute_process(COMMAND strip-nondeterminism --type zip
            --timestamp ${CPACK_DORNAVEL_SOURCE_DATE_EPOCH} ${package} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
