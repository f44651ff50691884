// Fuzz target: arbitrary bytes as a server answer's frame. Unframing refuses what does not
// check, framing then unframing gives the body back, and what unframes goes to the database's
// answer handler as a real answer would.
#include <memory>

#include "engine/base/Log.h"
#include "fuzz/FuzzSupport.h"
#include "net/Util.h"
#include "store/DbClock.h"
#include "store/GameDao.h"

namespace {
std::unique_ptr<GameDao> dao_;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    GameDao::setBridge({"0123456789abcdef0123456789abcdef", "", ""});
    dao_ = std::make_unique<GameDao>(*DbClock::system(), fuzz::scratchDir() + "game.db");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::bytes(data, size);
    std::string text;
    if (Util::httpDeData(bytes, text)) {
        fuzz::require(bytes.size() >= 2 && bytes.back() == 0x01 && text.size() == size - 2);
        dao_->disposeResponseData(text);
    }
    std::string back;
    fuzz::require(Util::httpDeData(Util::httpEnData(bytes), back) && back == bytes);
    return 0;
}
