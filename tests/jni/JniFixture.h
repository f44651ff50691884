// Bridge tests on a real JVM started once per process with our own TestJni class: a fresh store on
// hand-set clocks, and the test's hold on the Java class's call record and answer table.
#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/DeiceInfo.h"
#include "platform/jni/JniJavaSide.h"
#include "tests/support/PlatformFixture.h"

class JniTest : public PlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static JavaVM* vm();
    static JNIEnv* env();
    DeiceInfo* bridge() const { return DeiceInfo::GetInstance(); }
    // The answer of one Java method (see TestJni.answer for the special ones).
    void setAnswer(const std::string& method, const std::string& answer);
    // The calls the Java class received since the last take.
    std::vector<std::string> takeCalls();
    // Fires a native callback from a Java thread of its own and waits for that thread.
    void fireFromThread(const std::string& callback, int code, const char* text = nullptr);
    // One frame of the game thread.
    void step();

    std::unique_ptr<JniJavaSide> side_;
};
