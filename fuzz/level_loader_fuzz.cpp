// Fuzz target: arbitrary bytes as a level file must give a sound record or a refusal.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "fuzz/FuzzSupport.h"
#include "level/LevelReader.h"

namespace {
using fuzz::require;

// What the board set-up relies on when it builds cells from a record.
void checkRecord(const ChengyuInfo& info) {
    require(info.minRow >= 1 && info.minRow <= info.maxRow && info.maxRow <= 9);
    require(info.minCol >= 1 && info.minCol <= info.maxCol && info.maxCol <= 9);
    require(info.rows == info.maxRow - info.minRow + 1);
    require(info.cols == info.maxCol - info.minCol + 1);
    require(info.shoujiCount >= 0 && info.shoujiCount <= ChengyuInfo::kMaxShouji);
    require(info.mouseNum >= 0);
    bool anyCell = false;
    for (auto& row : info.mapGrid) {
        for (int code : row) {
            require(code >= 0 && code <= 35);
            anyCell |= code > 0;
        }
    }
    require(anyCell);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string xml(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto info = LevelReader::readString(xml, 0, error);
    if (info) {
        checkRecord(*info);
    } else {
        require(!error.empty());
    }
    return 0;
}
