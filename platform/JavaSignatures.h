// The three shapes of the Java side's static methods: every one answers a string.
#pragma once

namespace java_sig {
constexpr const char* kInt = "(I)Ljava/lang/String;";
constexpr const char* kText = "(Ljava/lang/String;)Ljava/lang/String;";
constexpr const char* kIntText = "(ILjava/lang/String;)Ljava/lang/String;";
}  // namespace java_sig
