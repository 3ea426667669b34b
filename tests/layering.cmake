# The program's folders use one another only downwards:
#
#     app -> banner, controls, conversion, resources -> image, support -> platform
#
# Reads every #include of every source and header in these folders and every library their CMake
# files link, and fails on each one that points up or sideways, naming the file and the rule.
# Also: an include across folders names its folder and one within a folder stays bare; libraries
# that need no display or no widgets reach none through their links; conversion/ uses Qt only for
# its two control accesses; per-system code (#if _WIN32 ...) lives in platform/ and the program's
# entry alone.
#
#     cmake -DSOURCE_DIR=<checkout> -P tests/layering.cmake
cmake_minimum_required(VERSION 3.20)

# Each folder and the folders below it that it may use.
set(uses_app banner controls conversion resources image support platform)
set(uses_banner image support platform)
set(uses_controls platform)
set(uses_conversion platform)
set(uses_resources image platform)
set(uses_image platform)
set(uses_support platform)
set(uses_platform)
set(folders app banner controls conversion resources image support platform)

# Libraries that build and run without a display reach no Qt Gui; those that need no widgets reach
# no Qt Widgets, through their own links or any library below them.
set(without_gui dornavel_platform_core dornavel_conversion dornavel_image)
set(without_widgets dornavel_platform_screen dornavel_support dornavel_image_draw
    dornavel_resources)

# The only files of conversion/ that include Qt headers: the amount and result field accesses.
set(qt_files_conversion amountcontrols.h amountcontrols.cpp)

# Where per-system code may be; elsewhere a stand-in of platform/ takes it.
set(per_system_files app/main.cpp)
set(per_system_macros _WIN32 _WIN64 WIN32 __linux__ __unix__ __APPLE__ __MINGW32__ __MINGW64__
    _MSC_VER Q_OS_[A-Z0-9]+)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<checkout> -P layering.cmake")
endif()

string(REPLACE ";" "|" per_system "${per_system_macros}")
set(per_system "[^A-Za-z0-9_](${per_system})([^A-Za-z0-9_]|$)")

set(faults)
macro(fault)
    string(CONCAT fault_text ${ARGN})
    list(APPEND faults "${fault_text}")
endmacro()

function(allowed_text folder out)
    if(uses_${folder})
        string(REPLACE ";" "/, " text "${uses_${folder}}")
        set(${out} "${folder}/ may use ${text}/" PARENT_SCOPE)
    else()
        set(${out} "${folder}/ uses nothing of the program" PARENT_SCOPE)
    endif()
endfunction()

# Includes.
foreach(folder ${folders})
    allowed_text(${folder} allowed)
    file(GLOB sources RELATIVE ${SOURCE_DIR}/${folder}
        ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    foreach(source ${sources})
        set(file ${folder}/${source})
        file(STRINGS ${SOURCE_DIR}/${file} directives
            REGEX "^[ \t]*#[ \t]*(include|if|ifdef|ifndef|elif)[ \t]")
        foreach(line ${directives})
            if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
                set(header ${CMAKE_MATCH_1})
                if(header MATCHES "^([^/]+)/")
                    set(home ${CMAKE_MATCH_1})
                    if(home STREQUAL folder)
                        fault("${file}: #include \"${header}\": "
                              "within a folder the include is bare")
                    elseif(NOT home IN_LIST folders)
                        fault("${file}: #include \"${header}\": ${home}/ is no part of the program")
                    elseif(NOT home IN_LIST uses_${folder})
                        fault("${file}: #include \"${header}\": ${home}/ is not below ${folder}/ "
                              "(${allowed})")
                    elseif(NOT EXISTS ${SOURCE_DIR}/${header})
                        fault("${file}: #include \"${header}\": no such header")
                    endif()
                elseif(NOT EXISTS ${SOURCE_DIR}/${folder}/${header})
                    fault("${file}: #include \"${header}\": no such header in ${folder}/ "
                          "(an include across folders names its folder)")
                endif()
            elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>")
                if(DEFINED qt_files_${folder} AND NOT source IN_LIST qt_files_${folder})
                    string(REPLACE ";" ", " files "${qt_files_${folder}}")
                    fault("${file}: #include <${CMAKE_MATCH_1}>: "
                          "in ${folder}/ only ${files} use Qt")
                endif()
            elseif(line MATCHES "${per_system}" AND NOT folder STREQUAL "platform"
                   AND NOT file IN_LIST per_system_files)
                string(STRIP "${line}" line)
                fault("${file}: \"${line}\": per-system code belongs to a stand-in in platform/")
            endif()
        endforeach()
    endforeach()
endforeach()

# Links: first every library's folder and links, then each link against the table.
set(targets)
foreach(folder ${folders})
    file(READ ${SOURCE_DIR}/${folder}/CMakeLists.txt text)
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REGEX MATCHALL "(add_library|add_executable|qt_add_executable)\\([A-Za-z0-9_]+"
        made "${text}")
    foreach(call ${made})
        string(REGEX REPLACE ".*\\(" "" target ${call})
        set(folder_of_${target} ${folder})
        list(APPEND targets ${target})
    endforeach()
    list(REMOVE_DUPLICATES targets)
    string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" calls "${text}")
    foreach(call ${calls})
        string(REGEX REPLACE "^target_link_libraries\\(|\\)$" "" call "${call}")
        string(STRIP "${call}" call)
        string(REGEX REPLACE "[ \t\n]+" ";" words "${call}")
        list(POP_FRONT words target)
        list(REMOVE_ITEM words PUBLIC PRIVATE INTERFACE)
        list(APPEND links_${target} ${words})
    endforeach()
endforeach()

foreach(target ${targets})
    set(folder ${folder_of_${target}})
    allowed_text(${folder} allowed)
    foreach(library ${links_${target}})
        set(home ${folder_of_${library}})
        if(home AND NOT home STREQUAL folder AND NOT home IN_LIST uses_${folder})
            fault("${folder}/CMakeLists.txt: ${target} links ${library}: "
                  "${home}/ is not below ${folder}/ (${allowed})")
        endif()
    endforeach()
endforeach()

# The Qt modules a library reaches, through its links and theirs.
function(qt_reach target out)
    set(seen)
    set(modules)
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(current MATCHES "^Qt6::(Widgets|Gui)")
            list(APPEND modules Gui ${CMAKE_MATCH_1})
        endif()
        list(APPEND pending ${links_${current}})
    endwhile()
    list(REMOVE_DUPLICATES modules)
    set(${out} ${modules} PARENT_SCOPE)
endfunction()

foreach(kind gui widgets)
    foreach(target ${without_${kind}})
        if(NOT DEFINED folder_of_${target})
            fault("tests/layering.cmake: no library ${target} in the program's folders")
            continue()
        endif()
        qt_reach(${target} modules)
        string(TOLOWER "${modules}" modules)
        if(kind IN_LIST modules)
            fault("${folder_of_${target}}/CMakeLists.txt: ${target} reaches Qt ${kind} "
                  "through its links, and must do without")
        endif()
    endforeach()
endforeach()

if(faults)
    list(LENGTH faults count)
    string(REPLACE ";" "\n  " text "${faults}")
    message(FATAL_ERROR "${count} against the layers of the program's folders:\n  ${text}")
endif()
list(LENGTH targets count)
message(STATUS "The layers hold: every include and the links of ${count} targets point down")
