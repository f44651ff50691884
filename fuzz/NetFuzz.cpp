// The server layer set up for fuzzing.
#include "fuzz/NetFuzz.h"

#include <memory>

#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "fuzz/FuzzSupport.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "platform/clock/DeviceClock.h"
#include "store/DbClock.h"
#include "store/DbWorker.h"
#include "store/GameDao.h"
#include "store/OutboxUploader.h"
#include "store/PrefOutbox.h"
#include "store/ResponseQueue.h"
#include "store/TUserDefault.h"

namespace fuzz {
namespace {

// Builds the preference store, database, worker and HTTP layer once, then lets a fuzz target drive
// them by hand. startNetLayer has to run before dao or worker, which dereference pointers that are
// null until then. The store is given the addresses of the clock and outbox, so both are globals
// that last as long as the process.
class FixedClock : public DeviceClock {
public:
    int64_t now() const override { return 1700000000; }
};

class NoOutbox : public PrefOutbox {
public:
    void insertTool() override {}
    void insertBuyprop(int, int, int, int) override {}
};

FixedClock clock_;
NoOutbox outbox_;
std::unique_ptr<GameDao> dao_;
// Declared after dao_, so it is destroyed before the database object it was built on.
std::unique_ptr<DbWorker> worker_;

}  // namespace

void startNetLayer() {
    eng::setLogToStderr(false);
    eng::FileUtils::getInstance()->setWritablePath(scratchDir());
    TUserDefault* prefs = TUserDefault::GetInstance();
    prefs->setClock(&clock_);
    prefs->setOutbox(&outbox_);
    prefs->initData("0123456789abcdef0123456789abcdef");
    GameDao::setBridge({"0123456789abcdef0123456789abcdef", "", ""});
    dao_ = std::make_unique<GameDao>(*DbClock::system(), scratchDir() + "game.db");
    worker_ = std::make_unique<DbWorker>(*dao_, *DbClock::system(), OutboxUploader::none(),
                                         ResponseQueue::shared());
    // Stops the process at once if the start-up fails, so no input runs against a half-ready
    // database.
    require(worker_->startPhase());
    HttpUtil* http = HttpUtil::sharedHttpUtil();
    http->setServerBases("", "");
    http->init();
    http->setDao(dao_.get());
    NetHooks::gameClock = [] { return clock_.now(); };
}

GameDao& dao() {
    return *dao_;
}

DbWorker& worker() {
    return *worker_;
}

void runPosted() {
    // A handler run by the update may send a new request, which the next round picks up; the limit
    // of four ends a chain that keeps renewing itself.
    for (int round = 0; round < 4; ++round) {
        while (eng::HttpClient::getInstance()->runOnce()) {
        }
        eng::Director::getInstance()->getScheduler()->update(0);
    }
}

}  // namespace fuzz
