// The Java side's callbacks as JNI natives: each copies its argument and hands it to the plain
// native function, which posts its work to the game thread.
#include "platform/jni/JniNatives.h"

#include <dlfcn.h>

#include <cstring>

#include "platform/DeiceInfo.h"
#include "platform/JavaCallbacks.h"
#include "platform/jni/JniJavaSide.h"

extern "C" {

// Receives the Java side's results and forwards them to java_callbacks, and connects the two sides
// at start-up. When a JVM loads the library, JNI_OnLoad gives the bridge a Java side built on that
// JVM; when the game starts the JVM, registerGameNatives binds the same functions to the class by
// hand. The exported names spell the package, class and method, so a rename in Java has to be
// matched here and in the binding table.
JNIEXPORT void JNICALL Java_com_kestrelsoft_orchardpop_TestJni_paySuccess(JNIEnv*, jclass) {
    java_callbacks::paySuccess();
}

JNIEXPORT void JNICALL Java_com_kestrelsoft_orchardpop_TestJni_addCoin(JNIEnv*, jclass, jint code) {
    java_callbacks::addCoin(code);
}

JNIEXPORT void JNICALL Java_com_kestrelsoft_orchardpop_TestJni_shareResult(JNIEnv*, jclass,
                                                                           jint code) {
    java_callbacks::shareResult(code);
}

JNIEXPORT void JNICALL Java_com_kestrelsoft_orchardpop_TestJni_loginResult(JNIEnv*, jclass,
                                                                           jint code) {
    java_callbacks::loginResult(code);
}

JNIEXPORT void JNICALL Java_com_kestrelsoft_orchardpop_TestJni_addCoinFromWall(JNIEnv*, jclass,
                                                                               jint n) {
    java_callbacks::addCoin_FromWall(n);
}

JNIEXPORT void JNICALL Java_com_kestrelsoft_orchardpop_TestJni_inputResult(JNIEnv* env, jclass,
                                                                           jstring text) {
    // The jstring is valid only until this native returns, so it is turned into a C++ string now,
    // before any work is posted.
    java_callbacks::inputResult(fromJavaString(env, text));
}

JNIEXPORT void JNICALL Java_com_kestrelsoft_orchardpop_TestJni_showUpdate(JNIEnv*, jclass,
                                                                          jint code) {
    java_callbacks::checkUpdateResult(code);
}

// A JVM that loads the library hands over itself: the bridge then calls the Java class through it.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    static JniJavaSide* side = nullptr;
    if (!side) side = new JniJavaSide(vm);  // kept for the process, like the bridge
    DeiceInfo::GetInstance()->setJavaSide(side);
    // The JNI version this library needs; a JVM that does not support the returned version refuses
    // the library.
    return JNI_VERSION_1_6;
}

}  // extern "C"

bool registerGameNatives(JNIEnv* env, const char* className) {
    // Each name and signature must match a native method declared in the class: "(I)V" takes one
    // int and returns nothing. Because the functions are bound by pointer, className may differ
    // from the class in the exported names.
    static const JNINativeMethod kNatives[] = {
        {const_cast<char*>("paySuccess"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(Java_com_kestrelsoft_orchardpop_TestJni_paySuccess)},
        {const_cast<char*>("addCoin"), const_cast<char*>("(I)V"),
         reinterpret_cast<void*>(Java_com_kestrelsoft_orchardpop_TestJni_addCoin)},
        {const_cast<char*>("shareResult"), const_cast<char*>("(I)V"),
         reinterpret_cast<void*>(Java_com_kestrelsoft_orchardpop_TestJni_shareResult)},
        {const_cast<char*>("loginResult"), const_cast<char*>("(I)V"),
         reinterpret_cast<void*>(Java_com_kestrelsoft_orchardpop_TestJni_loginResult)},
        {const_cast<char*>("addCoinFromWall"), const_cast<char*>("(I)V"),
         reinterpret_cast<void*>(Java_com_kestrelsoft_orchardpop_TestJni_addCoinFromWall)},
        {const_cast<char*>("inputResult"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(Java_com_kestrelsoft_orchardpop_TestJni_inputResult)},
        {const_cast<char*>("showUpdate"), const_cast<char*>("(I)V"),
         reinterpret_cast<void*>(Java_com_kestrelsoft_orchardpop_TestJni_showUpdate)},
    };
    jclass cls = env->FindClass(className);
    // A missing class skips the binding, and the exception FindClass left behind is cleared below.
    bool ok = cls && env->RegisterNatives(cls, kNatives, sizeof kNatives / sizeof kNatives[0]) == 0;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        // A pending exception counts as failure whatever RegisterNatives returned.
        ok = false;
    }
    if (cls) env->DeleteLocalRef(cls);
    return ok;
}

std::string nativeLibraryFolder() {
    Dl_info info{};
    // Looks up the loaded file that contains this function's own address, which is the library
    // itself when the code is built as one. A failed lookup gives "".
    if (!dladdr(reinterpret_cast<void*>(&registerGameNatives), &info) || !info.dli_fname) return "";
    std::string path = info.dli_fname;
    size_t slash = path.rfind('/');
    // A path such as "lib/libgame.so" gives "lib/", and a bare file name gives "./".
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}
