# Shared by the package tests: makes the Debian package with cpack from the build directory
# $build into $work_dir/package and sets deb to its path. Source it after xvfb_session.sh.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work_dir/package" \
    >"$work_dir/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work_dir/cpack.log")"
packages=("$work_dir"/package/dornavel_*_amd64.deb)
[ ${#packages[@]} = 1 ] && [ -f "${packages[0]}" ] ||
    fail "no single dornavel_<version>_amd64.deb: $(ls "$work_dir/package")"
deb=${packages[0]}
