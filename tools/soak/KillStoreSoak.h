// Preference writes killed with SIGKILL at seeded moments: every key must read its old or its
// new value afterwards, and no value may fail its check.
#pragma once

#include <string>

class SoakProgress;

class KillStoreSoak {
public:
    KillStoreSoak(const std::string& dataDir, unsigned seed) : dataDir_(dataDir), seed_(seed) {}
    // The number of keys found with a value that was never stored or that failed its check.
    int run(int kills, SoakProgress& progress);
    int writes() const { return writes_; }

private:
    std::string dataDir_;
    unsigned seed_;
    int writes_ = 0;
};
