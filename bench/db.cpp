// The database thread's costs on a real file. Targets: 2048 queued inserts carried out in one
// cycle within 50 ms; the game thread's pushData waits at most 50 us while that batch runs
// (counter worst_push_us; p999_push_us shows how rare a longer wait is, a thread the machine
// put aside); the start phase over 301 best results, 210 friends and 4000 mails
// within 30 ms.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchDataDir.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "store/DbClock.h"
#include "store/DbWorker.h"
#include "store/GameDao.h"
#include "store/OutboxUploader.h"
#include "store/PrefOutbox.h"
#include "store/ResponseQueue.h"
#include "store/TUserDefault.h"

namespace {
const char kDevice[] = "0123456789ABCDEF0123456789ABCDEF";
constexpr int kBatch = 2048;

class NoOutbox : public PrefOutbox {
public:
    void insertTool() override {}
    void insertBuyprop(int, int, int, int) override {}
};

// A database object and its worker on a file of their own, started; uploads off.
struct Store {
    explicit Store(const std::string& file) : dao(*DbClock::system(), file) {
        worker =
            std::make_unique<DbWorker>(dao, *DbClock::system(), OutboxUploader::none(), responses);
        worker->setUploads(false);
        worker->startPhase();
    }
    ResponseQueue responses;
    GameDao dao;
    std::unique_ptr<DbWorker> worker;
};

void prepareProcess(const std::string& dir) {
    static NoOutbox outbox;
    eng::setLogToStderr(false);
    eng::FileUtils::getInstance()->setWritablePath(dir);
    GameDao::setBridge({kDevice, "", ""});
    TUserDefault::GetInstance()->setOutbox(&outbox);
    TUserDefault::GetInstance()->initData(kDevice);
    TUserDefault::GetInstance()->setIntegerForKeyT(prefs::kAccountId, 1);
}

void queueBatch(GameDao& dao) {
    BattleLogData log;
    for (int i = 0; i < kBatch; ++i) {
        log.levelId = 1 + i % GameDao::kLastLevel;
        dao.insertBattle(log);
    }
}

void BM_QueuedInsertsInOneCycle(benchmark::State& state) {
    BenchDataDir dir;
    prepareProcess(dir.path);
    Store store(dir.path + "/game.db");
    for (auto _ : state) {
        state.PauseTiming();
        queueBatch(store.dao);
        state.ResumeTiming();
        store.worker->runOnce();
    }
    state.counters["target"] = 50;  // ms
}
BENCHMARK(BM_QueuedInsertsInOneCycle)->Unit(benchmark::kMillisecond);

void BM_PushDataDuringABatch(benchmark::State& state) {
    BenchDataDir dir;
    prepareProcess(dir.path);
    Store store(dir.path + "/game.db");
    std::vector<int64_t> waits;
    for (auto _ : state) {
        queueBatch(store.dao);
        std::atomic<bool> done{false};
        // The game thread queues work while the cycle carries out the batch, one item every
        // 5 us: far more than a frame ever queues.
        std::thread game([&] {
            for (auto next = std::chrono::steady_clock::now(); !done;
                 next += std::chrono::microseconds(5)) {
                while (std::chrono::steady_clock::now() < next) {
                }
                WorkItem item = WorkItem::make(DbTable::t7, WorkKind::Update,
                                               " set flag=0 where f1=?", {std::string("tool")});
                auto start = std::chrono::steady_clock::now();
                store.dao.pushData(std::move(item));
                waits.push_back((std::chrono::steady_clock::now() - start).count());
            }
        });
        store.worker->runOnce();
        done = true;
        game.join();
        store.dao.ring().takeAll();
    }
    std::sort(waits.begin(), waits.end());
    state.counters["pushes"] = static_cast<double>(waits.size());
    state.counters["worst_push_us"] = static_cast<double>(waits.back()) / 1000.0;
    state.counters["over_50us"] = static_cast<double>(
        waits.end() - std::upper_bound(waits.begin(), waits.end(), int64_t{50000}));
    state.counters["p999_push_us"] = static_cast<double>(waits[waits.size() * 999 / 1000]) / 1000.0;
    state.counters["target"] = 0;  // the target is on worst_push_us
}
BENCHMARK(BM_PushDataDuringABatch)->Unit(benchmark::kMillisecond)->Iterations(10);

// 301 best results, 210 friends, 2000 mails received and 2000 sent today.
void fillFullStore(const std::string& file) {
    Store store(file);
    GameDao& dao = store.dao;
    for (int level = 1; level <= GameDao::kLastLevel; ++level) {
        dao.updateBestBattle1(level, 1000 + level, 1 + level % 3, 1);
    }
    for (int id = 2; id < 2 + GameDao::kMaxFriends; ++id) {
        FriendData f;
        f.userId = id;
        f.starTotal = id % 90;
        f.nickName = "6e616d65";
        dao.insertFriend(f);
    }
    for (int i = 0; i < GameDao::kMaxMails; ++i) {
        MsgData m;
        m.fromId = 5000 + i;
        m.type = 3;
        m.mailId = i;
        dao.insertMsgData(m);
        dao.insertMsg(1, 9000 + i, 4, 0, i, "", "", "", "");
    }
    store.worker->runOnce();
}

void BM_StartPhase(benchmark::State& state) {
    BenchDataDir dir;
    prepareProcess(dir.path);
    const std::string file = dir.path + "/game.db";
    fillFullStore(file);
    ResponseQueue responses;
    for (auto _ : state) {
        GameDao dao(*DbClock::system(), file);
        DbWorker worker(dao, *DbClock::system(), OutboxUploader::none(), responses);
        worker.setUploads(false);
        worker.startPhase();
        benchmark::DoNotOptimize(dao.getTotalStars());
        if (dao.inbox().size() != static_cast<size_t>(GameDao::kMaxMails) ||
            dao.friends().size() != static_cast<size_t>(GameDao::kMaxFriends)) {
            state.SkipWithError("the store was not loaded whole");
        }
    }
    state.counters["target"] = 30;  // ms
}
BENCHMARK(BM_StartPhase)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
