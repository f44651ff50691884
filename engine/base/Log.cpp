// Log output to stderr and an optional sink.
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex logMutex_;
LogSink sink_;
bool toStderr_ = true;
}  // namespace

void log(const char* format, ...) {
    char buf[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(logMutex_);
    if (toStderr_) fprintf(stderr, "%s\n", buf);
    if (sink_) sink_(buf);
}

void setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(logMutex_);
    sink_ = std::move(sink);
}

void setLogToStderr(bool on) {
    std::lock_guard<std::mutex> lock(logMutex_);
    toStderr_ = on;
}

}  // namespace eng
