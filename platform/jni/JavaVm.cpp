// JVM start-up.
#include "platform/jni/JavaVm.h"

#include <vector>

// Builds the JVM's option list from the two paths and creates the JVM with it, turning a failed
// status into a text in error. The env that creation returns is not passed on, so a caller gets
// its own from the JavaVM.
JavaVM* startJavaVm(const std::string& classPath, const std::string& libraryFolder,
                    std::string& error) {
    std::string classOption = "-Djava.class.path=" + classPath;
    std::string libraryOption = "-Djava.library.path=" + libraryFolder;
    // -Xrs: the game, not the JVM, decides what SIGINT and SIGTERM do.
    std::vector<JavaVMOption> options = {{&classOption[0], nullptr},
                                         {&libraryOption[0], nullptr},
                                         {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the JVM does not recognise makes the start fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    jint status = JNI_CreateJavaVM(&vm, &env, &args);
    if (status != JNI_OK) {
        error = "JNI_CreateJavaVM failed with " + std::to_string(status);
        return nullptr;
    }
    return vm;
}
