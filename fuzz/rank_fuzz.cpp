// Fuzz target: arbitrary bytes as a level's ranking cache file. The cache is read as the
// ranking screen reads it (a broken file counts as none and the ranking is fetched); a
// document that reads keeps at most its first hundred entries and gains the player's own.
#include <cstdint>
#include <fstream>

#include "fuzz/FuzzSupport.h"
#include "fuzz/NetFuzz.h"
#include "net/HttpUtil.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startNetLayer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kLevel = 7;
    {
        std::ofstream file(HttpUtil::rankFilePath(kLevel), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    HttpUtil* http = HttpUtil::sharedHttpUtil();
    http->parseRankJsonData(fuzz::bytes(data, size));
    fuzz::require(http->rankList().size() <= 100);
    http->RankWillUpdate(kLevel, false);
    fuzz::runPosted();
    fuzz::require(http->rankList().size() <= 100);
    return 0;
}
