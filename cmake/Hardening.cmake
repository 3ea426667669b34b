# The hardening flags Debian builds its packages with: a strong stack protector, checked libc
# calls, control-flow protection, a position-independent executable, and relocations made
# read-only and bound at start. Linux only; sanitizer and fuzz builds bring their own checks.
option(DORNAVEL_HARDENING "Build with Debian's hardening flags (not with sanitizers or fuzzing)" ON)

if(DORNAVEL_HARDENING AND NOT DORNAVEL_SANITIZE AND NOT DORNAVEL_BUILD_FUZZERS)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong -fcf-protection)
    # glibc checks the calls only in optimised code, and warns without optimisation.
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
