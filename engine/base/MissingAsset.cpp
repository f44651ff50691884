// Missing-asset lines, each logged once.
#include "engine/base/MissingAsset.h"

#include <mutex>
#include <set>

#include "engine/base/Log.h"

namespace eng {
namespace {
std::mutex seenMutex_;
std::set<std::string> seen_;
}  // namespace

void logMissingOnce(const std::string& line) {
    {
        std::lock_guard<std::mutex> lock(seenMutex_);
        if (!seen_.insert(line).second) return;
    }
    log("%s", line.c_str());
}

}  // namespace eng
