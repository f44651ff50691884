// One purchase, and the two log texts sent to the server.
#pragma once

#include <cstdint>
#include <string>

struct BuypropLogData {
    int32_t levelId = 0, gold = 0, losttime = 0, price = 0, count = 0, payType = 0, propType = 0;
    std::string outTradeNo;

    // `dealTime`: the device time when the log is written.
    std::string getLevelLog(int64_t dealTime) const;
    std::string getBuyLog() const;
};
