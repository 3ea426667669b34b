# The Debian package, made by cpack in the build directory. Under /usr: the program, its menu
# entry, metainfo, icons and manual pages, with the shared libraries it needs computed from the
# binary by dpkg-shlibdeps. The banner files are configuration files in /etc/dornavel, which
# the administrator owns and dpkg keeps; the program directory links to them, so the program
# still finds them beside itself. A plain `cmake --install` keeps the files in the directory.
get_directory_property(programdir DIRECTORY app DEFINITION DORNAVEL_INSTALL_PROGRAMDIR)
get_directory_property(banner_sources DIRECTORY app DEFINITION banner_sources)
set(debian_sources ${PROJECT_SOURCE_DIR}/packaging/debian)
set(debian_build ${PROJECT_BINARY_DIR}/debian)
set(config_dir /etc/dornavel)
# The administrator's own pictures: a directory of theirs that the program directory links to.
set(own_pictures bilder)

# Manual pages, German by default and English for English locales, compressed as Debian wants.
set(manual_pages)
foreach(language de en)
    set(source ${PROJECT_SOURCE_DIR}/docs/man/${language}/dornavel.1)
    set(compressed ${PROJECT_BINARY_DIR}/man/${language}/dornavel.1.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man/${language}
        COMMAND gzip -9n -c ${source} > ${compressed}
        DEPENDS ${source} VERBATIM)
    list(APPEND manual_pages ${compressed})
endforeach()
add_custom_command(OUTPUT ${debian_build}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${debian_build}
    COMMAND gzip -9n -c ${debian_sources}/changelog > ${debian_build}/changelog.gz
    DEPENDS ${debian_sources}/changelog VERBATIM)
add_custom_target(dornavel_package_files ALL DEPENDS ${manual_pages}
    ${debian_build}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/man/de/dornavel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/man/en/dornavel.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/en/man1)

# What only the package installs. Stripped as Debian strips, without the compilers' notes.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${programdir}/dornavel\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
" COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${debian_sources}/copyright ${debian_build}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dornavel COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${debian_sources}/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dornavel
    COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${banner_sources} DESTINATION ${config_dir} COMPONENT debian EXCLUDE_FROM_ALL)
install(DIRECTORY DESTINATION ${config_dir}/${own_pictures} COMPONENT debian EXCLUDE_FROM_ALL)
set(linked_names ${own_pictures})
set(conffiles "")
foreach(source ${banner_sources})
    get_filename_component(name ${source} NAME)
    list(APPEND linked_names ${name})
    string(APPEND conffiles "${config_dir}/${name}\n")
endforeach()
install(CODE "
    set(programdir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${programdir}\")
    file(MAKE_DIRECTORY \"\${programdir}\")
    foreach(name ${linked_names})
        file(CREATE_LINK ${config_dir}/\${name} \"\${programdir}/\${name}\" SYMBOLIC)
    endforeach()
" COMPONENT debian EXCLUDE_FROM_ALL)
file(WRITE ${debian_build}/conffiles "${conffiles}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dornavel)
set(CPACK_PACKAGE_VENDOR "Lumtrax Gmbh")
set(CPACK_PACKAGE_CONTACT "Lumtrax Gmbh <dornavel@lumtrax.example>")
file(READ ${debian_sources}/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# One package of the default component and the package's own; the banner files beside the
# program are replaced by the links.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
# Each release gets a package of its own, since its dependencies name that release's libraries:
# the version says which release it was built for (1.0~debian13), from the build machine's
# os-release.
file(STRINGS /etc/os-release os_release REGEX "^(ID|VERSION_ID)=")
foreach(line ${os_release})
    if(line MATCHES "^(ID|VERSION_ID)=\"?([^\"]*)")
        set(os_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION}~${os_ID}${os_VERSION_ID})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.lumtrax.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit loads its window-system plugin at run time, so that dependency is named.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# German texts in the toolkit's own menus and buttons; xdg-open for the links and the banner; the
# toolkit's Wayland plugin, without which a Wayland desktop runs the program through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${debian_build}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/NormaliseDeb.cmake)
include(CPack)
