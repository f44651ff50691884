// Fuzz target: arbitrary text as a server answer handed to the database's answer handler, with
// the database in a temporary folder; the lists stay within their bounds and the file sound.
#include <memory>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "fuzz/FuzzSupport.h"
#include "store/DbClock.h"
#include "store/DbWorker.h"
#include "store/GameDao.h"
#include "store/OutboxUploader.h"
#include "store/ResponseQueue.h"

namespace {
std::unique_ptr<GameDao> dao_;
std::unique_ptr<DbWorker> worker_;
ResponseQueue responses_;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    eng::FileUtils::getInstance()->setWritablePath(fuzz::scratchDir());
    GameDao::setBridge({"0123456789abcdef0123456789abcdef", "", ""});
    dao_ = std::make_unique<GameDao>(*DbClock::system(), fuzz::scratchDir() + "game.db");
    worker_ =
        std::make_unique<DbWorker>(*dao_, *DbClock::system(), OutboxUploader::none(), responses_);
    fuzz::require(worker_->startPhase());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dao_->disposeResponseData(fuzz::bytes(data, size));
    // The cycle writes what the answer queued, as the database thread would.
    worker_->runOnce();
    auto friends = dao_->friends();
    fuzz::require(friends.size() <= static_cast<size_t>(GameDao::kMaxFriends));
    for (const FriendData& f : friends) {
        fuzz::require(f.bestLevel >= 1 && f.bestLevel <= GameDao::kLastLevel);
        fuzz::require(f.starTotal >= 0 && f.starTotal <= GameDao::kMaxStars);
    }
    fuzz::require(dao_->inbox().size() <= static_cast<size_t>(GameDao::kMaxMails));
    return 0;
}
