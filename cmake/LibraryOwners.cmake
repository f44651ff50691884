# Which library owns a source path; shared by the build (cmake/GameLibrary.cmake) and the
# include check it runs (cmake/CheckIncludes.cmake).
#
# ORCHARD_ROW_PATHS and ORCHARD_ROW_NAMES are parallel lists: a path (a folder, or a file's stem
# such as net/Util) and the library it belongs to. A file belongs to the longest path that holds
# it, so a subfolder with a row of its own is taken out of its parent's library.

# `out` := the library owning `path` (relative to the source root), or "" when none does.
function(orchard_owner_of out path)
    string(REGEX REPLACE "\\.(h|cpp)$" "" stem "${path}")
    set(best "")
    set(best_length 0)
    list(LENGTH ORCHARD_ROW_PATHS count)
    if(count EQUAL 0)
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        list(GET ORCHARD_ROW_PATHS ${i} row)
        string(LENGTH "${row}" length)
        string(FIND "${path}" "${row}/" at)
        if((at EQUAL 0 OR stem STREQUAL row) AND length GREATER best_length)
            list(GET ORCHARD_ROW_NAMES ${i} best)
            set(best_length ${length})
        endif()
    endforeach()
    set(${out} "${best}" PARENT_SCOPE)
endfunction()
