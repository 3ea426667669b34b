# Read by cpack for each package: the archives' entry times, the stripped Windows programs'
# headers and the installer take the build's time (Reproducible.cmake), not the clock's.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DORNAVEL_SOURCE_DATE_EPOCH})
