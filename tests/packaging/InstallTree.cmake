# cmake -DBUILD_DIR=build -DPREFIX=folder -P InstallTree.cmake
#
# Installs the build into PREFIX and checks that everything a desktop needs is
# there, that the programs run from the installed tree, and that the guide lies
# where the installed program looks for it (../share/fernmoor from bin).

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    OUTPUT_QUIET RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${error}")
endif()

set(id org.fernmoor.Fernmoor)
set(expected
    bin/fernmoor
    bin/fernmoor-table
    bin/../share/fernmoor/fernmoor-help.html
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg
    share/man/man1/fernmoor.1.gz
    share/man/man1/fernmoor-table.1.gz
    share/doc/fernmoor/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
set(missing)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${path})
        list(APPEND missing ${path})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed: ${missing}")
endif()

# The icon the desktop entry names is the one installed.
file(STRINGS ${PREFIX}/share/applications/${id}.desktop icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${id}")
    message(FATAL_ERROR "the desktop entry names ${icon}, the theme holds ${id}")
endif()

# The version is filled into what names it.
file(STRINGS ${BUILD_DIR}/CMakeCache.txt version REGEX "^CMAKE_PROJECT_VERSION:")
string(REGEX REPLACE "^[^=]*=" "" version "${version}")
foreach(file share/man/man1/fernmoor.1.gz share/man/man1/fernmoor-table.1.gz
        share/doc/fernmoor/changelog.gz share/metainfo/${id}.metainfo.xml)
    if(file MATCHES "[.]gz$")
        execute_process(COMMAND gzip -dc ${PREFIX}/${file} OUTPUT_VARIABLE text)
    else()
        file(READ ${PREFIX}/${file} text)
    endif()
    if(text MATCHES "@[A-Z_0-9]+@" OR NOT text MATCHES "[\"(](Fernmoor )?${version}[\")]")
        message(FATAL_ERROR "${file} does not name the version ${version}")
    endif()
endforeach()

foreach(program fernmoor fernmoor-table)
    execute_process(COMMAND ${PREFIX}/bin/${program} --help
        OUTPUT_VARIABLE usage RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT usage MATCHES "usage: ${program}")
        message(FATAL_ERROR "installed ${program} --help: ${status}\n${usage}")
    endif()
    execute_process(COMMAND ${PREFIX}/bin/${program} --version
        OUTPUT_VARIABLE said RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT said STREQUAL "${program} ${version}\n")
        message(FATAL_ERROR "installed ${program} --version: ${status}: ${said}")
    endif()
endforeach()
execute_process(COMMAND ${PREFIX}/bin/fernmoor-table --years 1 --format csv
    OUTPUT_VARIABLE csv RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT csv MATCHES "\n12,")
    message(FATAL_ERROR "installed fernmoor-table --years 1: ${status}\n${csv}")
endif()
