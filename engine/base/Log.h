// The engine's one log function: printf-style, one line per call, no levels.
#pragma once

#include <functional>
#include <string>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives every logged line (without the newline) in addition to stderr; tests and tools use it.
using LogSink = std::function<void(const std::string&)>;
void setLogSink(LogSink sink);
// Turns the copy to stderr on or off (tools that print JSON keep stderr clean).
void setLogToStderr(bool on);

}  // namespace eng
