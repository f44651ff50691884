// Database batches killed with SIGKILL at seeded moments: the file must pass its integrity check
// and hold whole batches only, every committed one among them.
#pragma once

#include <string>

class SoakProgress;

class KillDbSoak {
public:
    KillDbSoak(const std::string& dataDir, const std::string& dbTool, unsigned seed)
        : dataDir_(dataDir), dbTool_(dbTool), seed_(seed) {}
    // The number of kills after which the file was damaged, held part of a batch or missed a
    // committed one.
    int run(int kills, SoakProgress& progress);
    int rows() const { return rows_; }

    static constexpr int kBatch = 40;

private:
    std::string dataDir_;
    std::string dbTool_;
    unsigned seed_;
    int rows_ = 0;
};
