// Loads level files on first demand and keeps their records for the life of the process.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/ChengyuInfo.h"

class LevelManager {
public:
    // `capacity` levels can be asked for: levels 1 to capacity.
    explicit LevelManager(int capacity);

    // The record of level `level` (counted from 1), read from its file on the first call and
    // the same record on every later one; null for a level beyond the capacity or a file that
    // is missing or invalid. Callers treat the record as read-only.
    const ChengyuInfo* GetLevel(int level);
    // Loads level index + 1 into cache slot `index`; the slot stays empty when the file is
    // missing or invalid, with a logged error naming the file.
    void Init(int index);
    // The record last returned by GetLevel; null after a failed call.
    const ChengyuInfo* getCurrent() const { return current_; }
    int getCapacity() const { return capacity_; }

    // The asset name of a level's file, "level/GameString%03d.xml" filled with the level.
    static std::string fileName(int level);
    // Cell code of a grid character: '0'-'9' 0 to 9, 'A'-'Z' and 'a'-'z' 10 to 35; -1 for
    // any other character, which no level may contain.
    static int ascii2Int(unsigned char c);
    // Sorts the n values ascending and returns the first above 0, or 0 when none is.
    static int getMinValue(int* values, int n);
    // Sorts the n values descending and returns the first (the largest); 0 when n is 0.
    static int getMaxValue(int* values, int n);

private:
    std::vector<std::unique_ptr<ChengyuInfo>> cache_;
    const ChengyuInfo* current_ = nullptr;
    int capacity_;
};

// The one level manager of the process, created by the start screen and never destroyed.
extern LevelManager* g_levelmanager_;
