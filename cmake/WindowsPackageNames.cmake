# Read by cpack once per generator: the zip and the installer are named apart, and both take the
# build's time.
include(${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake)
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_PACKAGE_FILE_NAME "Dornavel-${CPACK_PACKAGE_VERSION}-win64")
elseif(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "Dornavel-${CPACK_PACKAGE_VERSION}-setup")
endif()
