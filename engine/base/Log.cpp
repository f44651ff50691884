// Log output to stderr or a file, and an optional sink.
#include "engine/base/Log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace eng {
namespace {
std::mutex logMutex_;
LogSink sink_;
bool toStderr_ = true;
// Never closed: other threads may log until the process ends. Each line is flushed, so a
// crash loses nothing of what came before it.
FILE* file_ = nullptr;
}  // namespace

void log(const char* format, ...) {
    char buf[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(logMutex_);
    if (file_) {
        fprintf(file_, "%s\n", buf);
        fflush(file_);
    } else if (toStderr_) {
        fprintf(stderr, "%s\n", buf);
    }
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

bool setLogFile(const std::string& path, std::string& error) {
    std::lock_guard<std::mutex> lock(logMutex_);
    if (path.empty()) {
        if (file_) fclose(file_);
        file_ = nullptr;
        return true;
    }
    std::string previous = path + ".1";
    if (std::rename(path.c_str(), previous.c_str()) != 0 && errno != ENOENT) {
        error = "cannot keep " + path + " as " + previous + ": " + std::strerror(errno);
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    if (file_) fclose(file_);
    file_ = f;
    return true;
}

}  // namespace eng
