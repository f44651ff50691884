// Progress and summary lines of orchard-soak.
#include "tools/soak/SoakProgress.h"

#include <cstdio>

#include "platform/clock/MonotonicClock.h"

// Writes JSON lines to standard output and flushes each, so that a reader on a pipe sees it at
// once. The time of construction counts as the last line's, so the first progress line is at least
// a second away.
SoakProgress::SoakProgress(const std::string& mode, int total, MonotonicClock& clock)
    : mode_(mode), total_(total), clock_(clock), lastMillis_(clock.nowMillis()) {}

void SoakProgress::tick(int done, int lost) {
    const int64_t now = clock_.nowMillis();
    if (now - lastMillis_ < 1000) return;
    lastMillis_ = now;
    std::printf("{\"mode\":\"%s\",\"done\":%d,\"of\":%d,\"lost\":%d}\n", mode_.c_str(), done,
                total_, lost);
    std::fflush(stdout);
}

void SoakProgress::summary(const std::string& fields) {
    std::printf("{%s}\n", fields.c_str());
    std::fflush(stdout);
}
