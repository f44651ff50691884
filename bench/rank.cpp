// The ranking panel's costs: taking a list of 30 (target: under 100 us), the first expansion
// that builds the 30 rows (under 10 ms headless), a later filling of the rows (under 200 us) and
// an idle head tick once every head has settled (under 2 us).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchLevel.h"
#include "net/HttpUtil.h"
#include "social/RankLayer.h"
#include "store/PrefKeys.h"

namespace {

constexpr int kLevel = 12;
constexpr int kMe = 1015;

// 30 entries with names, the player among them, handed to the server layer's list.
void loadList() {
    std::string list;
    for (int i = 1; i <= 30; ++i) {
        list += std::string(i > 1 ? "," : "") + "{\"s\":\"" + std::to_string(90000 - i) +
                "\",\"u\":\"" + std::to_string(1000 + i) + "\",\"n\":\"6e616d65\"}";
    }
    HttpUtil::sharedHttpUtil()->parseRankJsonData(
        "{\"method\":\"getrank\",\"levelId\":" + std::to_string(kLevel) +
        ",\"timestamp\":\"1\",\"dataList\":[" + list + "]}");
}

// A fresh panel showing the level with its list taken. Without a server the request it makes
// would fail on the next frame; no frame runs here.
RankLayer* shownPanel() {
    setUpBenchGame();
    TUserDefault::GetInstance()->setIntegerForKey(prefs::kAccountId, kMe);
    RankLayer::destroyInstance();
    RankLayer* panel = RankLayer::GetInstance();
    panel->showLayer(kLevel, 1);
    loadList();
    panel->SetPara(kLevel);
    return panel;
}

void BM_setPara30(benchmark::State& state) {
    RankLayer* panel = shownPanel();
    for (auto _ : state) panel->SetPara(kLevel);
    state.SetLabel("target < 100 us");
    state.counters["target"] = 100000;  // ns
}
BENCHMARK(BM_setPara30);

void BM_firstExpansion(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        RankLayer* panel = shownPanel();
        state.ResumeTiming();
        panel->rankBigFunc();
    }
    state.SetLabel("target < 10 ms");
    state.counters["target"] = 10;  // ms
}
BENCHMARK(BM_firstExpansion)->Unit(benchmark::kMillisecond);

void BM_laterInitBigRank(benchmark::State& state) {
    RankLayer* panel = shownPanel();
    panel->rankBigFunc();
    for (auto _ : state) panel->InitBigRank();
    state.SetLabel("target < 200 us");
    state.counters["target"] = 200000;  // ns
}
BENCHMARK(BM_laterInitBigRank);

void BM_idleHeadTick(benchmark::State& state) {
    RankLayer* panel = shownPanel();
    panel->loadImg(1);  // no addresses: every head settles on its stock face at once
    for (auto _ : state) panel->loadImg(1);
    state.SetLabel("target < 2 us");
    state.counters["target"] = 2000;  // ns
}
BENCHMARK(BM_idleHeadTick);

}  // namespace
BENCHMARK_MAIN();
