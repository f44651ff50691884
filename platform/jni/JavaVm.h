// Starts the JVM the game's Java side runs in (one per process, for the game binary and tests).
#pragma once

#include <jni.h>

#include <string>

// A JVM with `classPath` and `libraryFolder` as java.library.path, the calling thread attached;
// nullptr with `error` set when it cannot start.
JavaVM* startJavaVm(const std::string& classPath, const std::string& libraryFolder,
                    std::string& error);
