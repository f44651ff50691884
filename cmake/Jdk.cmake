# The JDK the Java bridge builds against and its tests run: without default-jdk, Debian gives
# FindJNI nothing to search, so JAVA_HOME is taken from the real path of javac, two folders up.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    find_program(ORCHARD_JAVAC javac REQUIRED)
    file(REAL_PATH ${ORCHARD_JAVAC} javac_real)
    get_filename_component(jdk_bin ${javac_real} DIRECTORY)
    get_filename_component(JAVA_HOME ${jdk_bin} DIRECTORY)
endif()
find_package(JNI 17 REQUIRED COMPONENTS JVM)
find_package(Java 17 COMPONENTS Development)

# jni.h alone: the bridge calls the JVM only through the pointers it is handed.
add_library(orchard_jni_headers INTERFACE)
target_include_directories(orchard_jni_headers INTERFACE ${JNI_INCLUDE_DIRS})
# libjvm for the game binary and the tests, which start the JVM; found again at run time.
get_filename_component(ORCHARD_JVM_DIR ${JAVA_JVM_LIBRARY} DIRECTORY)
add_library(orchard_jvm_library INTERFACE)
target_link_libraries(orchard_jvm_library INTERFACE ${JAVA_JVM_LIBRARY} -Wl,-rpath,${ORCHARD_JVM_DIR})
