// Answers the server spoils on purpose, set by flag or through /control.
#include "tools/server/Faults.h"

namespace server {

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

FaultKind Faults::take(const std::string& method) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (!it->method.empty() && it->method != method) continue;
        FaultKind kind = it->kind;
        if (it->left > 0 && --it->left == 0) entries_.erase(it);
        return kind;
    }
    return FaultKind::None;
}

}  // namespace server
