// The level cache: one record per level, read from its file on first demand.
#include "level/LevelManager.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/base/Log.h"
#include "level/LevelReader.h"

LevelManager* g_levelmanager_ = nullptr;

// A negative capacity becomes 0 before the cast to size_t, where it would turn into a huge size.
LevelManager::LevelManager(int capacity)
    : cache_(size_t(std::max(capacity, 0))), capacity_(std::max(capacity, 0)) {}

// The number is padded to at least three digits: level 7 gives level/GameString007.xml.
std::string LevelManager::fileName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level/GameString%03d.xml", level);
    return name;
}

const ChengyuInfo* LevelManager::GetLevel(int level) {
    // Cleared first, so that no failing path leaves the previous level as current.
    current_ = nullptr;
    int index = level - 1;
    if (index < 0 || index >= capacity_) return nullptr;
    // A failed load leaves the slot empty, so the next call for that level tries the file again.
    if (!cache_[index]) Init(index);
    current_ = cache_[index].get();
    return current_;
}

// Called for a slot already filled, a successful load frees the old record, and pointers to it
// from GetLevel become invalid.
void LevelManager::Init(int index) {
    if (index < 0 || index >= capacity_) return;
    std::string name = fileName(index + 1);
    std::string error;
    auto info = LevelReader::readFile(name, index, error);
    if (!info) {
        eng::log("level file %s rejected: %s", name.c_str(), error.c_str());
        return;
    }
    cache_[index] = std::move(info);
    eng::log("load level data %d", index + 1);
}

int LevelManager::ascii2Int(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return -1;
}

// Reorders the caller's array: {0, 3, -1, 2} becomes {-1, 0, 2, 3} and gives 2.
int LevelManager::getMinValue(int* values, int n) {
    std::sort(values, values + n);
    for (int i = 0; i < n; ++i) {
        if (values[i] > 0) return values[i];
    }
    return 0;
}

int LevelManager::getMaxValue(int* values, int n) {
    if (n <= 0) return 0;
    std::sort(values, values + n, std::greater<int>());
    return values[0];
}
