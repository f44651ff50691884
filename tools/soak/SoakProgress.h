// The soak's output: a progress line a second and one summary line, each a JSON object.
#pragma once

#include <cstdint>
#include <string>

class MonotonicClock;

class SoakProgress {
public:
    SoakProgress(const std::string& mode, int total, MonotonicClock& clock);
    // Prints {"mode":..,"done":n,"of":total,"lost":..} when a second has passed since the last.
    void tick(int done, int lost);
    // The summary line, `fields` being the members without braces.
    static void summary(const std::string& fields);

private:
    std::string mode_;
    int total_;
    MonotonicClock& clock_;
    int64_t lastMillis_;
};
