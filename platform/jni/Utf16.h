// UTF-8 to UTF-16 and back, as texts cross to Java: JNI's modified UTF-8 mangles characters
// outside the basic plane (emoji), and NewStringUTF may abort on them.
#pragma once

#include <string>

// Malformed input becomes U+FFFD, one per bad sequence.
std::u16string utf8ToUtf16(const std::string& text);
// A lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(const char16_t* units, size_t count);
