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
// Sends the log to the file `path` instead of stderr, keeping the previous run's file as
// `path` + ".1"; "" goes back to stderr. False with `error` set when the file cannot be
// written, and the log stays where it was.
bool setLogFile(const std::string& path, std::string& error);

}  // namespace eng
