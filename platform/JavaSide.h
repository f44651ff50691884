// The Java part of the app as the native side sees it: static methods that answer a text.
#pragma once

#include <optional>
#include <string>

// One call of a static method of the game's Java class. The signature says which arguments are
// passed: "(I)…" the int, "(Ljava/lang/String;)…" the text, "(ILjava/lang/String;)…" both.
struct JavaCall {
    JavaCall(const char* m, const char* sig, int i = 0, std::string text = std::string())
        : method(m), signature(sig), intArg(i), textArg(std::move(text)) {}
    const char* method;
    const char* signature;
    int intArg;
    std::string textArg;
};

class JavaSide {
public:
    virtual ~JavaSide() = default;
    // The method's answer; nothing when the class or method is missing, the call threw or the
    // answer was null. Called on the game thread only.
    virtual std::optional<std::string> call(const JavaCall& c) = 0;
};
