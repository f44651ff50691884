// The database's cycle in a browser page, which has no threads: the start phase and the first
// cycle at once, then a cycle every second of the director's steps.
#ifdef __EMSCRIPTEN__
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "store/DbThread.h"
#include "store/DbWorker.h"
#include "store/GameDao.h"
#include "store/OutboxUploader.h"
#include "store/ResponseQueue.h"

namespace {
// Kept for the process, as the thread's state is on a desktop.
DbWorker* worker_ = nullptr;
}  // namespace

void DbThread::start(GameDao& dao) {
    if (worker_) return;
    worker_ = new DbWorker(dao, dao.clock(), OutboxUploader::game(), ResponseQueue::shared());
    worker_->startPhase();
    worker_->runOnce();
    eng::Director::getInstance()->getScheduler()->schedule([](float) { worker_->runOnce(); },
                                                           worker_, 1.0f, false, "databaseCycle");
}

void DbThread::driveByCaller() {}

void DbThread::finish() {
    if (worker_) worker_->runOnce();
}
#endif
