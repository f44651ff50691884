// The social screens' costs on the mail dialog's largest inbox and the friends' largest list:
// a rebuild over 2000 mails with its first row (target: under 2 ms), one mail row built (under
// 300 us), accept all over 2000 power requests (under 20 ms), and the once-a-second head step
// over 210 settled heads (under 5 us).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchLevel.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "screens/meta/HeadPicture.h"
#include "social/MailLayer.h"
#include "store/DBUtil.h"
#include "store/GameDao.h"

namespace {

eng::Scene* freshScene() {
    setUpBenchGame();
    eng::Director::getInstance()->reset();
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    return scene;
}

void fillInbox(int type) {
    static const bool opened = [] {
        DBUtil::dbPath = eng::FileUtils::getInstance()->getWritablePath() + "game.db";
        return true;
    }();
    (void)opened;
    GameDao* dao = GameDao::GetInstance();
    dao->emptyDBdata();
    static int mailId = 1;
    for (int i = 0; i < GameDao::kMaxMails; ++i) {
        MsgData m;
        m.fromId = 20000000 + i;
        m.type = type;
        m.mailId = mailId++;
        m.nickName = "6d6179";
        m.headImage = "NULL";
        dao->insertMsgData(m);
    }
}

MailLayer* openMail(eng::Scene* scene) {
    MailLayer* d = MailLayer::open(scene);
    d->loadMsgs(0);  // the first rebuild
    return d;
}

void BM_mailRebuild(benchmark::State& state) {
    eng::Scene* scene = freshScene();
    fillInbox(3);
    MailLayer* d = openMail(scene);
    for (auto _ : state) {
        MailLayer::update = true;
        d->loadMsgs(0);
        benchmark::DoNotOptimize(d->rows().size());
    }
    state.SetLabel("target < 2 ms");
    state.counters["target"] = 2000;  // us
}
BENCHMARK(BM_mailRebuild)->Unit(benchmark::kMicrosecond);

void BM_mailRow(benchmark::State& state) {
    freshScene();
    MsgData m;
    m.fromId = 20000001;
    m.type = 4;
    m.state = 1;
    m.nickName = "6d6179";
    m.headImage = "NULL";
    for (auto _ : state) {
        std::unique_ptr<MsgList> row = MsgList::create();
        row->init(m, nullptr, MailLayer::kOpen);
        benchmark::DoNotOptimize(row.get());
    }
    state.SetLabel("target < 300 us");
    state.counters["target"] = 300;  // us
}
BENCHMARK(BM_mailRow)->Unit(benchmark::kMicrosecond);

void BM_acceptAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        eng::Scene* scene = freshScene();
        fillInbox(3);
        MailLayer* d = openMail(scene);
        state.ResumeTiming();
        d->AgreeAllFunc();
        benchmark::DoNotOptimize(d->rows().size());
    }
    state.SetLabel("target < 20 ms");
    state.counters["target"] = 20;  // ms
}
BENCHMARK(BM_acceptAll)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_headTick(benchmark::State& state) {
    freshScene();
    std::vector<HeadPicture> heads(210);
    for (size_t i = 0; i < heads.size(); ++i)
        heads[i].setFriend(static_cast<int>(i) + 1, "NULL", nullptr);
    auto self = [](HeadPicture& h) { return &h; };
    HeadPicture::stepInOrder(heads, self);  // every head settles on its first step
    for (auto _ : state) {
        HeadPicture::stepInOrder(heads, self);
        benchmark::DoNotOptimize(heads.data());
    }
    state.SetLabel("target < 5 us");
    state.counters["target"] = 5000;  // ns
}
BENCHMARK(BM_headTick);

}  // namespace

BENCHMARK_MAIN();
