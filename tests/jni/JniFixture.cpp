// The JVM and the Java class's controls.
#include "tests/jni/JniFixture.h"

#include <sstream>

#include "engine/base/Director.h"
#include "platform/jni/JavaVm.h"
#include "platform/jni/JniNatives.h"

namespace {
// Runs bridge tests against one shared JVM. SetUp clears what the Java class kept from an earlier
// test, then gives the bridge a new JniJavaSide, and TearDown takes it away again. In between,
// setAnswer fixes what Java replies, takeCalls drains the record of what it was asked, and
// fireFromThread sends a callback whose effects on the game thread need a step. The helpers delete
// their local references by hand, because no native method returns here to free them.
jclass testClass(JNIEnv* e) {
    return e->FindClass(JniJavaSide::kGameClass);
}
}  // namespace

JavaVM* JniTest::vm() {
    // The start is tried once: a failed one stays null, so later tests stop at the check in SetUp.
    static JavaVM* vm = [] {
        std::string error;
        JavaVM* started = startJavaVm(ORCHARD_JNI_CLASSES, ORCHARD_BUILD_DIR, error);
        if (!started) ADD_FAILURE() << error;
        return started;
    }();
    return vm;
}

JNIEnv* JniTest::env() {
    void* e = nullptr;
    vm()->GetEnv(&e, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(e);
}

void JniTest::SetUp() {
    PlatformTest::SetUp();
    ASSERT_NE(vm(), nullptr);
    // Binding also happens once per process, and only after the null check, since env() goes
    // through vm().
    static bool bound = registerGameNatives(env(), JniJavaSide::kGameClass);
    ASSERT_TRUE(bound);
    JNIEnv* e = env();
    jclass cls = testClass(e);
    e->CallStaticVoidMethod(cls, e->GetStaticMethodID(cls, "reset", "()V"));
    e->DeleteLocalRef(cls);
    side_ = std::make_unique<JniJavaSide>(vm());
    bridge()->setJavaSide(side_.get());
}

void JniTest::TearDown() {
    // The bridge holds a raw pointer to side_, so it must let go before the object is destroyed.
    bridge()->setJavaSide(nullptr);
    side_.reset();
    PlatformTest::TearDown();
}

void JniTest::setAnswer(const std::string& method, const std::string& answer) {
    JNIEnv* e = env();
    jclass cls = testClass(e);
    jmethodID set =
        e->GetStaticMethodID(cls, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring m = toJavaString(e, method), a = toJavaString(e, answer);
    e->CallStaticVoidMethod(cls, set, m, a);
    e->DeleteLocalRef(m);
    e->DeleteLocalRef(a);
    e->DeleteLocalRef(cls);
}

std::vector<std::string> JniTest::takeCalls() {
    JNIEnv* e = env();
    jclass cls = testClass(e);
    auto all = static_cast<jstring>(e->CallStaticObjectMethod(
        cls, e->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;")));
    std::string text = fromJavaString(e, all);
    e->DeleteLocalRef(all);
    e->DeleteLocalRef(cls);
    std::vector<std::string> calls;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}

void JniTest::fireFromThread(const std::string& callback, int code, const char* text) {
    JNIEnv* e = env();
    jclass cls = testClass(e);
    jmethodID fire =
        e->GetStaticMethodID(cls, "fireFromThread", "(Ljava/lang/String;ILjava/lang/String;)V");
    jstring name = toJavaString(e, callback);
    // A null text reaches Java as null, not as an empty string.
    jstring t = text ? toJavaString(e, text) : nullptr;
    e->CallStaticVoidMethod(cls, fire, name, code, t);
    EXPECT_FALSE(e->ExceptionCheck());
    // Cleared so that an exception already reported does not stay pending for later JNI calls.
    e->ExceptionClear();
    e->DeleteLocalRef(name);
    if (t) e->DeleteLocalRef(t);
    e->DeleteLocalRef(cls);
}

void JniTest::step() {
    eng::Director::getInstance()->mainLoop(1.0f / 60);
}
