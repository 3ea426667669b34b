# Read by cpack for each package: the archives' entry times and the header times that stripping
# writes into the Windows programs and libraries are the build's time (Reproducible.cmake), not
# the clock's.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DORNAVEL_SOURCE_DATE_EPOCH})
