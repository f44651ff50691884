// Cost of reading a preference value (the turn cycle reads one every frame; target: under
// 50 ns) and of setting one (encoded and written through, crash-safe, to the file).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDataDir.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
// A started store, as the game has it after start-up.
TUserDefault* startedStore() {
    static BenchDataDir dir;
    static TUserDefault* prefs = [] {
        eng::FileUtils::getInstance()->setWritablePath(dir.path);
        eng::setLogToStderr(false);
        TUserDefault* p = TUserDefault::GetInstance();
        p->initData("bench-device");
        return p;
    }();
    return prefs;
}

void BM_getIntegerForKey(benchmark::State& state) {
    TUserDefault* prefs = startedStore();
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs->getIntegerForKey(id));
        id = id % 50 + 1;
    }
    state.counters["target"] = 50;  // ns
}
BENCHMARK(BM_getIntegerForKey);

void BM_setIntegerForKey(benchmark::State& state) {
    TUserDefault* prefs = startedStore();
    int32_t value = 0;
    for (auto _ : state) prefs->setIntegerForKey(prefs::kHammer, ++value);
    state.counters["target"] = 0;  // reported: the file's write dominates
}
BENCHMARK(BM_setIntegerForKey);

void BM_encodeDecode(benchmark::State& state) {
    TUserDefault* prefs = startedStore();
    int32_t value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            prefs->decode(prefs->encode(++value, prefs::kCoins), prefs::kCoins));
    state.counters["target"] = 0;  // reported
}
BENCHMARK(BM_encodeDecode);
}  // namespace

BENCHMARK_MAIN();
