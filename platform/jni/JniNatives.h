// The native methods of the game's Java class: exported under their JNI names for a JVM that loads
// the library, and bound by RegisterNatives when the game starts the JVM itself.
#pragma once

#include <jni.h>

#include <string>

// Binds the seven natives to `className`; false (the exception cleared) when it lacks them.
bool registerGameNatives(JNIEnv* env, const char* className);
// The folder of the file that holds the natives (the game's native library), with a final '/'.
std::string nativeLibraryFolder();
