# build/liborchardpop.so: the whole game in one shared library that exports the Java class's
# natives and JNI_OnLoad. The game binary links it instead of the static libraries, so a process
# holds one copy of the game even when its JVM loads the library too; only the binary links libjvm.
set(ORCHARD_NATIVE_LAYERS engine engine_sdl clock netutil store net platform frame level board
    screens social app)
set(native_archives)
foreach(layer ${ORCHARD_NATIVE_LAYERS})
    get_target_property(type ${layer} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
        list(APPEND native_archives $<TARGET_FILE:${layer}>)
    endif()
endforeach()
set(native_stub ${CMAKE_BINARY_DIR}/generated/NativeLibrary.cpp)
file(CONFIGURE OUTPUT ${native_stub} CONTENT "// The game's native library: its code comes from the static libraries.\n")
add_library(orchardpop_native SHARED ${native_stub})
set_target_properties(orchardpop_native PROPERTIES OUTPUT_NAME orchardpop)
target_link_libraries(orchardpop_native PRIVATE -Wl,--whole-archive ${native_archives}
                      -Wl,--no-whole-archive app engine_sdl)

# The binary: its own sources, the native library, and the JVM start-up (not part of the library).
set_property(TARGET orchardpop PROPERTY LINK_LIBRARIES orchardpop_native $<TARGET_FILE:jvm>
                                                        orchard_jvm_library)
add_dependencies(orchardpop jvm)
target_include_directories(orchardpop PRIVATE $<TARGET_PROPERTY:app,INTERFACE_INCLUDE_DIRECTORIES>
                           $<TARGET_PROPERTY:engine_sdl,INTERFACE_INCLUDE_DIRECTORIES>
                           ${JNI_INCLUDE_DIRS})
target_compile_definitions(orchardpop PRIVATE $<TARGET_PROPERTY:app,INTERFACE_COMPILE_DEFINITIONS>)
set_target_properties(orchardpop PROPERTIES BUILD_RPATH "${CMAKE_BINARY_DIR};${ORCHARD_JVM_DIR}")
