// Fuzz target: sealed texts as they come from the preference store and the database. Unsealing
// never fails hard, sealing then unsealing gives the text back, and a damaged best value reads
// as "0" or as the digits that were sealed.
#include <memory>

#include "engine/base/Log.h"
#include "fuzz/FuzzSupport.h"
#include "net/Util.h"
#include "store/DbClock.h"
#include "store/GameDao.h"

namespace {
const std::string kDevice = "0123456789abcdef0123456789abcdef";
std::unique_ptr<GameDao> dao_;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    GameDao::setBridge({kDevice, "", ""});
    dao_ = std::make_unique<GameDao>(*DbClock::system(), fuzz::scratchDir() + "game.db");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::bytes(data, size);
    Util::deData(text);
    // Sealed texts end at their first zero byte.
    const std::string plain = text.substr(0, text.find('\0'));
    fuzz::require(Util::deData(Util::enData(plain)) == plain);

    const std::string value = dao_->decodeData(text, "7", "f2");
    fuzz::require(value == "0" || Util::deData(text).size() > kDevice.size() + 6);
    const std::string level = std::to_string(size % 302);
    fuzz::require(dao_->decodeData(Util::enData(kDevice + std::string(4 - level.size(), '0') +
                                                level + "f3" + plain),
                                   level, "f3") == (plain.empty() ? "0" : plain));
    return 0;
}
