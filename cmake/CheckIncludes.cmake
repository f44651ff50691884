# Fails when a file of a library includes a header of a library it may not use (one above it in
# the table of cmake/GameLibrary.cmake). Run by the build before the library compiles:
#   cmake -DORCHARD_LAYERS=<library's layer file> -DORCHARD_STAMP=<stamp> -P CheckIncludes.cmake
# The layer file sets ORCHARD_ROW_PATHS/NAMES, ORCHARD_LIBRARY, ORCHARD_ALLOWED, ORCHARD_ROOT and
# ORCHARD_FILES.
cmake_policy(VERSION 3.20)
include(${ORCHARD_LAYERS})
include(${CMAKE_CURRENT_LIST_DIR}/LibraryOwners.cmake)

set(faults)
foreach(file ${ORCHARD_FILES})
    file(STRINGS ${ORCHARD_ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
        orchard_owner_of(owner "${header}")
        if(owner AND NOT owner IN_LIST ORCHARD_ALLOWED)
            list(APPEND faults "  ${file} includes ${header} (library ${owner})")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    list(JOIN ORCHARD_ALLOWED " " allowed)
    message(FATAL_ERROR "library ${ORCHARD_LIBRARY} may only include from: ${allowed}\n${text}")
endif()
file(TOUCH ${ORCHARD_STAMP})
