// The request frame and the outbox over the network. Targets: httpEnData and httpDeData of a
// 64 KB body in at most 100 us each; 100 outbox records drained against the local game server
// on the virtual clock, each confirmation applied within one database cycle of its answer
// (counter "late" = 0).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/BenchDataDir.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "net/Util.h"
#include "store/BattleLogData.h"
#include "store/DBUtil.h"
#include "store/DbClock.h"
#include "store/DbWorker.h"
#include "store/GameDao.h"
#include "store/ResponseQueue.h"
#include "store/TUserDefault.h"

namespace {

// Measures the framing of request bodies and the emptying of a battle outbox through a real server
// process. The two framing benchmarks share one generated body, and the decoder gets its input
// from the encoder. The outbox benchmark starts the server, fills a new database with battles,
// then alternates worker cycles, HTTP transfers and scheduler updates until no answer is queued
// and no row is left. Time for the worker comes from a clock that only this loop moves, so waits
// cost no real time.
std::string body64k() {
    std::string body(64 * 1024, '\0');
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 131 + 7);
    return body;
}

void BM_httpEnData64K(benchmark::State& state) {
    std::string body = body64k();
    for (auto _ : state) benchmark::DoNotOptimize(Util::httpEnData(body));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body.size()));
}
BENCHMARK(BM_httpEnData64K)->Unit(benchmark::kMicrosecond);

void BM_httpDeData64K(benchmark::State& state) {
    // Framing happens once, before the loop, so only decoding is timed.
    std::string framed = Util::httpEnData(body64k()), text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::httpDeData(framed, text));
        benchmark::DoNotOptimize(text.data());
    }
    // Throughput here counts framed bytes, while the encoding benchmark counts the plain body.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(framed.size()));
}
BENCHMARK(BM_httpDeData64K)->Unit(benchmark::kMicrosecond);

// orchard-server beside this benchmark's binary, on a free port.
struct Server {
    explicit Server(const std::string& dir) {
        int out[2];
        if (pipe(out) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], 1);
            std::string db = dir + "/server.db",
                        exe = std::string(ORCHARD_BUILD_DIR) + "/orchard-server";
            execl(exe.c_str(), exe.c_str(), "--port", "0", "--db", db.c_str(), nullptr);
            _exit(127);
        }
        // With the parent's write end closed, a child that dies early gives end of file, so the
        // read below fails and port stays 0 instead of blocking forever.
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        if (f && std::fscanf(f, "{\"port\":%d}", &port) != 1) port = 0;
        if (f) fclose(f);
    }
    ~Server() {
        // The check matters because pid is -1 when pipe or fork failed, and kill with -1 would
        // signal every process it may reach. waitpid then reaps the child.
        if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
    }
    pid_t pid = -1;
    int port = 0;
};

int battleRows(const std::string& dir) {
    // The -1 differs from 0, so a failed open is not taken for an empty outbox.
    if (!DBUtil::initDB(dir + "/game.db")) return -1;
    int n = DBUtil::getDataCount("select count(*) from t13");
    DBUtil::closeDB();
    return n;
}

class BenchClock : public DbClock {
public:
    int64_t monotonic() const override { return mono; }
    int64_t gameTime() const override { return 1700000000; }
    int64_t deviceTime() const override { return 1700000000; }
    int64_t deviceMillis() const override { return 1700000000000; }
    int64_t mono = 1000;
};

void BM_outboxDrain100(benchmark::State& state) {
    BenchDataDir dir;
    eng::setLogToStderr(false);
    eng::FileUtils::getInstance()->setWritablePath(dir.path + "/");
    // Declared after dir, so the server is stopped before dir is destroyed.
    Server server(dir.path);
    if (server.port == 0) {
        state.SkipWithError("orchard-server did not start");
        return;
    }
    NetHooks::device = [] {
        DeviceProfile d;
        d.deviceId = "bench-device-0000000000000000000";
        d.accountId = std::string(32, '1');
        return d;
    };
    TUserDefault::GetInstance()->initData("bench-device-0000000000000000000");
    HttpUtil* http = HttpUtil::sharedHttpUtil();
    std::string base = "http://127.0.0.1:" + std::to_string(server.port);
    http->setServerBases(base, base);
    BenchClock clock;
    int64_t cycles = 0, late = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts without the previous database, so the row count covers just its
        // own 100 battles.
        std::remove((dir.path + "/game.db").c_str());
        GameDao dao(clock, dir.path + "/game.db");
        http->setDao(&dao);
        DbWorker worker(dao, clock, *http, ResponseQueue::shared());
        worker.startPhase();
        for (int i = 0; i < 100; ++i) {
            BattleLogData log;
            // Levels cycle through 1 to 30: i = 29 gives 30 and i = 30 gives 1 again.
            log.levelId = i % 30 + 1;
            log.score = 1000 + i;
            dao.insertBattle(log);
        }
        worker.runOnce();
        state.ResumeTiming();
        // The limit ends a drain that never completes after 1000 cycles.
        for (int guard = 0; guard < 1000; ++guard) {
            // Jumps the clock by the worker's own waiting time, which depends on the last network
            // error time, instead of sleeping.
            clock.mono += DbWorker::waitTime(http->netErrorTime());
            worker.runOnce();
            ++cycles;
            // An answer queued before this cycle and still waiting after it came late.
            late += ResponseQueue::shared().size() > 0;
            while (eng::HttpClient::getInstance()->runOnce()) {
            }
            eng::Director::getInstance()->getScheduler()->update(0);
            if (ResponseQueue::shared().size() == 0 && battleRows(dir.path) == 0) break;
        }
        // The DAO is a local of this iteration, so the shared HttpUtil must let go of it before it
        // is destroyed.
        http->setDao(nullptr);
        DBUtil::closeDB();
    }
    state.counters["cycles"] =
        benchmark::Counter(double(cycles), benchmark::Counter::kAvgIterations);
    // A total over all iterations, unlike cycles, which is averaged per iteration.
    state.counters["late"] = double(late);
}
BENCHMARK(BM_outboxDrain100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
