// The purchase log texts.
#include "store/BuypropLogData.h"

// Builds the two purchase texts as "name:value;" pairs; `outTradeNo` goes in unescaped, so a
// semicolon in it would read as a separator.
std::string BuypropLogData::getLevelLog(int64_t dealTime) const {
    return "levelId:" + std::to_string(levelId) + ";gold:" + std::to_string(gold) +
           ";losttime:" + std::to_string(losttime) +
           ";dealTime:" + std::to_string(static_cast<int32_t>(dealTime)) +
           ";outTradeNo:" + outTradeNo + ";";
}

std::string BuypropLogData::getBuyLog() const {
    return "price:" + std::to_string(price) + ";count:" + std::to_string(count) +
           ";payType:" + std::to_string(payType) + ";propType:" + std::to_string(propType) + ";";
}
