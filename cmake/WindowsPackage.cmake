# The Windows packages (cpack in the build directory): Dornavel-<version>-win64.zip, to unpack and
# run anywhere, and Dornavel-<version>-setup.exe, an NSIS installer into Program Files with a
# Start-menu entry and an uninstaller. Both hold the program and its banner files with the Qt and
# mingw runtime DLLs beside it and Qt's plugins in the folders where Qt looks for them.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
# The Vista and Windows 11 styles, one plugin: the toolkit takes the one made for the system.
install(FILES $<TARGET_FILE:Qt6::QModernWindowsStylePlugin> DESTINATION styles)
# The toolkit's German texts, in the folder that qt.conf makes the toolkit's translations folder.
install(FILES ${DORNAVEL_WINDOWS_PREFIX}/translations/qtbase_de.qm DESTINATION translations)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../packaging/windows/qt.conf DESTINATION .)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}")
        find_file(runtime_path ${runtime} PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH
            NO_CACHE REQUIRED)
    endif()
    install(FILES ${runtime_path} DESTINATION .)
endforeach()

# An install with --strip (as cpack makes one) strips the libraries too, not only the program,
# each keeping the time of its sources.
set(installed_libraries Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll
    styles/qmodernwindowsstyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(library ${installed_libraries})
            execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-Dstrip=${CMAKE_STRIP}\"
                \"-Dlibrary=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${library}\"
                -P \"${CMAKE_CURRENT_LIST_DIR}/StripKeepingTime.cmake\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
")

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Dornavel)
set(CPACK_PACKAGE_VENDOR "Lumtrax Gmbh")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Euro-Umrechnung")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Dornavel)
set(CPACK_PACKAGE_EXECUTABLES dornavel Dornavel)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer for a 64-bit program: it runs where the program runs. It keeps no file times,
# so that it is the same wherever it is made.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\nSetDateSave off")
set(CPACK_NSIS_MUI_ICON ${DORNAVEL_ICON_FILE})
set(CPACK_NSIS_MUI_UNIICON ${DORNAVEL_ICON_FILE})
set(CPACK_NSIS_INSTALLED_ICON_NAME dornavel.exe)
set(CPACK_NSIS_DISPLAY_NAME Dornavel)
set(CPACK_NSIS_PACKAGE_NAME Dornavel)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The zip and the installer take names of their own.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsPackageNames.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/NormaliseZip.cmake)
include(CPack)
