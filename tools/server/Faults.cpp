// Answers the server spoils on purpose, set by flag or through /control.
#include "tools/server/Faults.h"

namespace server {

// Decides which answers are to be spoiled and how. Planned entries and a random rate sit side by
// side behind one mutex: take() looks through the entries first and draws at random if none fits
// the method. The name lookup turns outside text into a kind for add().
FaultKind faultByName(const std::string& name) {
    static const std::pair<const char*, FaultKind> kNames[] = {
        {"status500", FaultKind::Status500}, {"garbage", FaultKind::Garbage},
        {"badsum", FaultKind::BadSum},       {"lastbyte", FaultKind::LastByte},
        {"notjson", FaultKind::NotJson},     {"nosuccess", FaultKind::NoSuccess},
        {"short", FaultKind::Short},         {"stall", FaultKind::Stall},
    };
    for (const auto& [n, kind] : kNames) {
        if (name == n) return kind;
    }
    return FaultKind::None;
}

void Faults::add(FaultKind kind, const std::string& method, int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back({kind, method, count});
}

void Faults::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
}

void Faults::setRate(double rate, unsigned seed) {
    std::lock_guard<std::mutex> lock(mutex_);
    rate_ = rate;
    // The same seed followed by the same calls gives the same faults.
    random_.seed(seed);
}

FaultKind Faults::take(const std::string& method) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // The oldest fitting entry wins, and an empty method fits any request.
        if (!it->method.empty() && it->method != method) continue;
        FaultKind kind = it->kind;
        // A count of 2 goes to 1 on the first use and is erased on the second; a negative count is
        // left alone. The kind was copied beforehand because erasing destroys the entry.
        if (it->left > 0 && --it->left == 0) entries_.erase(it);
        return kind;
    }
    static const FaultKind kDrawn[] = {
        FaultKind::Status500, FaultKind::Garbage,   FaultKind::BadSum, FaultKind::LastByte,
        FaultKind::NotJson,   FaultKind::NoSuccess, FaultKind::Short,  FaultKind::Stall};
    // A rate of 0 returns before a number is drawn, so the generator does not advance.
    if (rate_ <= 0 || std::uniform_real_distribution<double>(0, 1)(random_) >= rate_)
        return FaultKind::None;
    return kDrawn[random_() % (sizeof kDrawn / sizeof kDrawn[0])];
}

}  // namespace server
