# The game's own code: one library shared by the game binary, the tools and the tests.
set(ORCHARD_GAME_DIRS app board level screens store net platform social)
set(ORCHARD_GAME_SOURCES)
foreach(dir ${ORCHARD_GAME_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND ORCHARD_GAME_SOURCES ${found})
endforeach()
list(FILTER ORCHARD_GAME_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")
add_library(orchard_game STATIC ${ORCHARD_GAME_SOURCES})
target_include_directories(orchard_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(orchard_game PUBLIC engine SQLite::SQLite3 CURL::libcurl Threads::Threads)
target_compile_definitions(orchard_game PUBLIC ORCHARD_SOURCE_ASSETS="${ORCHARD_ASSETS_DIR}"
                                                ORCHARD_GENERATED_ASSETS="${ORCHARD_GENERATED_ASSETS_DIR}")

add_executable(orchardpop ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(orchardpop PRIVATE orchard_game engine_sdl)
