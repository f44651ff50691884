// Calls of the Java class through JNI.
#include "platform/jni/JniJavaSide.h"

#include <cstring>

#include "platform/jni/Utf16.h"

namespace {
// Local references made by one call: the class, the argument and the answer.
constexpr jint kLocalRefs = 8;

// Tells whether a Java exception was pending and removes it, since most JNI functions must not be
// called while one is.
bool cleared(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

bool startsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}
}  // namespace

std::string fromJavaString(JNIEnv* env, jstring s) {
    if (!s) return "";
    jsize length = env->GetStringLength(s);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies the units into our own buffer, so there is nothing to release afterwards.
    env->GetStringRegion(s, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units.data(), units.size());
}

jstring toJavaString(JNIEnv* env, const std::string& text) {
    std::u16string units = utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                          static_cast<jsize>(units.size()));
}

JniJavaSide::JniJavaSide(JavaVM* vm, std::string className)
    : vm_(vm), className_(std::move(className)) {}

JNIEnv* JniJavaSide::env() {
    void* env = nullptr;
    // A thread the JVM already knows gets its env here; another one is attached first, and its
    // later calls then succeed on this line.
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
    if (vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
    return nullptr;
}

std::optional<std::string> JniJavaSide::call(const JavaCall& c) {
    JNIEnv* e = env();
    // The frame collects the local references made below, so repeated calls from a native thread
    // do not pile them up.
    if (!e || e->PushLocalFrame(kLocalRefs) != JNI_OK) return std::nullopt;
    std::optional<std::string> answer;
    jclass cls = e->FindClass(className_.c_str());
    jmethodID method =
        cls && !cleared(e) ? e->GetStaticMethodID(cls, c.method, c.signature) : nullptr;
    if (method && !cleared(e)) {
        jvalue args[2] = {};
        bool takesInt = startsWith(c.signature, "(I");
        // The signature decides the slots: "(I" followed by a string puts the text in args[1], a
        // string alone puts it in args[0].
        jvalue& text = takesInt ? args[1] : args[0];
        if (takesInt) args[0].i = c.intArg;
        // The closing bracket in the pattern matters: it matches a string as last parameter, not
        // the string return type.
        bool takesText = std::strstr(c.signature, "Ljava/lang/String;)") != nullptr;
        if (takesText) text.l = toJavaString(e, c.textArg);
        if (!takesText || text.l) {
            jobject result = e->CallStaticObjectMethodA(cls, method, args);
            if (!cleared(e) && result) answer = fromJavaString(e, static_cast<jstring>(result));
        }
    }
    // Catches what a failed lookup or string creation left pending.
    cleared(e);
    // The answer is already a C++ copy, so the Java result can go with the frame.
    e->PopLocalFrame(nullptr);
    return answer;
}
