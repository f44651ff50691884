# The engine and the game as one library per folder, linked in one direction (see
# docs/architecture.md). Every library's files are checked before it compiles: an include of a
# library it does not link fails the build (cmake/CheckIncludes.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/LibraryOwners.cmake)

set(ORCHARD_ROW_PATHS)
set(ORCHARD_ROW_NAMES)
set(ORCHARD_LAYERS)
set(ORCHARD_CHAIN_LAST)

# orchard_layer(<name> PATHS <folder or file stem>... [LINKS <library>...] [PACKAGES <target>...]
#               [EXECUTABLE])
# Without LINKS the library is the next of the chain: it links the chain's last library, and so
# every one before it. With LINKS it stands beside the chain and links only those.
macro(orchard_layer name)
    cmake_parse_arguments(layer "EXECUTABLE" "" "PATHS;LINKS;PACKAGES" ${ARGN})
    list(APPEND ORCHARD_LAYERS ${name})
    foreach(path ${layer_PATHS})
        list(APPEND ORCHARD_ROW_PATHS ${path})
        list(APPEND ORCHARD_ROW_NAMES ${name})
    endforeach()
    if(layer_LINKS)
        set(ORCHARD_LINKS_${name} ${layer_LINKS})
    else()
        set(ORCHARD_LINKS_${name} ${ORCHARD_CHAIN_LAST})
        set(ORCHARD_CHAIN_LAST ${name})
    endif()
    set(ORCHARD_ALLOWED_${name} ${name})
    foreach(link ${ORCHARD_LINKS_${name}})
        list(APPEND ORCHARD_ALLOWED_${name} ${ORCHARD_ALLOWED_${link}})
    endforeach()
    list(REMOVE_DUPLICATES ORCHARD_ALLOWED_${name})
    set(ORCHARD_PACKAGES_${name} ${layer_PACKAGES})
    set(ORCHARD_EXECUTABLE_${name} ${layer_EXECUTABLE})
endmacro()

# Lowest first. A new folder or subfolder of its own is one more line here.
orchard_layer(engine PATHS engine PACKAGES pugixml::pugixml CURL::libcurl Threads::Threads)
orchard_layer(engine_sdl PATHS engine/platform/sdl LINKS engine PACKAGES PkgConfig::SDL2)
orchard_layer(clock PATHS platform/clock)
orchard_layer(netutil PATHS net/Util net/StringUtil net/Md5 net/Base64)
orchard_layer(store PATHS store PACKAGES SQLite::SQLite3)
orchard_layer(net PATHS net PACKAGES CURL::libcurl)
orchard_layer(platform PATHS platform PACKAGES orchard_jni_headers)
orchard_layer(jvm PATHS platform/jni/JavaVm LINKS platform PACKAGES orchard_jvm_library)
orchard_layer(frame PATHS app/base)
orchard_layer(level PATHS level)
orchard_layer(board PATHS board level/pieces)
orchard_layer(screens PATHS screens)
orchard_layer(social PATHS social)
orchard_layer(app PATHS app)
orchard_layer(orchardpop PATHS app/main LINKS app engine_sdl jvm EXECUTABLE)

# Writes the library's layer file and makes `target` depend on checking its includes.
function(orchard_check_includes name target files)
    set(layers ${CMAKE_BINARY_DIR}/layers/${name}.cmake)
    set(stamp ${CMAKE_BINARY_DIR}/layers/${name}.stamp)
    file(CONFIGURE OUTPUT ${layers} @ONLY CONTENT
"set(ORCHARD_ROW_PATHS \"@ORCHARD_ROW_PATHS@\")
set(ORCHARD_ROW_NAMES \"@ORCHARD_ROW_NAMES@\")
set(ORCHARD_LIBRARY ${name})
set(ORCHARD_ALLOWED \"${ORCHARD_ALLOWED_${name}}\")
set(ORCHARD_ROOT \"${CMAKE_SOURCE_DIR}\")
set(ORCHARD_FILES \"${files}\")
")
    list(TRANSFORM files PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE absolute)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DORCHARD_LAYERS=${layers} -DORCHARD_STAMP=${stamp}
                -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
        DEPENDS ${absolute} ${layers} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking the includes of ${name}"
        VERBATIM)
    add_custom_target(${name}_includes ALL DEPENDS ${stamp})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        add_dependencies(${target} ${name}_includes)
    endif()
endfunction()

function(orchard_build_layers)
    set(all)
    foreach(path ${ORCHARD_ROW_PATHS})
        set(base ${CMAKE_SOURCE_DIR}/${path})
        if(IS_DIRECTORY ${base})
            file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
                 ${base}/*.cpp ${base}/*.h)
        else()
            file(GLOB found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${base}.cpp ${base}.h)
        endif()
        list(APPEND all ${found})
    endforeach()
    list(REMOVE_DUPLICATES all)
    foreach(file ${all})
        orchard_owner_of(owner ${file})
        list(APPEND files_${owner} ${file})
    endforeach()

    foreach(name ${ORCHARD_LAYERS})
        set(sources ${files_${name}})
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/)
        set(links ${ORCHARD_LINKS_${name}} ${ORCHARD_PACKAGES_${name}})
        if(ORCHARD_EXECUTABLE_${name})
            add_executable(${name} ${sources})
            target_link_libraries(${name} PRIVATE ${links})
        elseif(sources)
            add_library(${name} STATIC ${sources})
            target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
            target_link_libraries(${name} PUBLIC ${links})
        else()
            add_library(${name} INTERFACE)
            target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
            target_link_libraries(${name} INTERFACE ${links})
        endif()
        orchard_check_includes(${name} ${name} "${files_${name}}")
    endforeach()
endfunction()

orchard_build_layers()
target_include_directories(engine PUBLIC ${RAPIDJSON_INCLUDE_DIR})
target_compile_definitions(app PUBLIC ORCHARD_SOURCE_ASSETS="${ORCHARD_ASSETS_DIR}"
                                      ORCHARD_GENERATED_ASSETS="${ORCHARD_GENERATED_ASSETS_DIR}")

# What the tools, tests and benchmarks link: the whole game, as the binary has it.
add_library(orchard_game INTERFACE)
target_link_libraries(orchard_game INTERFACE app)
include(${CMAKE_CURRENT_LIST_DIR}/NativeLibrary.cmake)
