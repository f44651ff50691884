// The Java side through a real JVM: static methods of the game's Java class, looked up per call.
#pragma once

#include <jni.h>

#include <string>

#include "platform/JavaSide.h"

class JniJavaSide : public JavaSide {
public:
    static constexpr const char* kGameClass = "com/kestrelsoft/orchardpop/TestJni";

    explicit JniJavaSide(JavaVM* vm, std::string className = kGameClass);
    // A missing class or method, an exception or a null answer: nothing (the exception cleared).
    std::optional<std::string> call(const JavaCall& c) override;

private:
    JNIEnv* env();

    JavaVM* vm_;
    std::string className_;
};

// A Java string as UTF-8 (read as UTF-16); "" for null.
std::string fromJavaString(JNIEnv* env, jstring s);
// A new local Java string from UTF-8 (made from UTF-16); nullptr when the JVM is out of memory.
jstring toJavaString(JNIEnv* env, const std::string& text);
