// Answers the server spoils on purpose, set by flag or through /control, for the client's tests.
#pragma once

#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace server {

enum class FaultKind {
    None,
    Status500,
    Garbage,
    BadSum,
    LastByte,
    NotJson,
    NoSuccess,
    Short,
    Stall
};

// "status500" … "stall"; None for an unknown name.
FaultKind faultByName(const std::string& name);

class Faults {
public:
    // `count` < 0: every matching answer from now on.
    void add(FaultKind kind, const std::string& method, int count);
    void clear();
    // Besides those, spoils each answer with probability `rate` by a kind drawn at random.
    void setRate(double rate, unsigned seed);
    // The fault for the next answer of `method`, using one of its count.
    FaultKind take(const std::string& method);

private:
    struct Entry {
        FaultKind kind;
        std::string method;  // "" = every method
        int left;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
    double rate_ = 0;
    std::mt19937 random_;
};

}  // namespace server
