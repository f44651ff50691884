// The game as a benchmark that plays shipped levels needs it: assets, the store on a data
// directory of the run's own and the level loader, set up once per run.
#pragma once

#include "app/SimBot.h"
#include "bench/BenchDataDir.h"
#include "board/GameLayer.h"
#include "board/HeadlessLevel.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/LevelManager.h"
#include "store/TUserDefault.h"

inline void setUpBenchGame() {
    static BenchDataDir dir;
    static bool done = false;
    if (done) return;
    done = true;
    eng::setLogToStderr(false);
    auto* files = eng::FileUtils::getInstance();
    files->setSearchPaths({ORCHARD_SOURCE_ASSETS, ORCHARD_GENERATED_ASSETS});
    files->setWritablePath(dir.path + "/");
    TUserDefault::GetInstance()->initData("bench");
    g_levelmanager_ = new LevelManager(GameLayer::kMaxLevel);
}

// One attempt at `level` by orchard-sim's greedy bot: it swaps whenever the board takes a
// move, until the level check decides.
inline void playGreedyAttempt(int level, long seed) {
    GameLayer::setFixedSeed(seed);
    GameLayer* board = HeadlessLevel::play(level);
    SimBot bot(SimBot::kGreedy, seed);
    while (board->attempt.levelResult == Attempt::kResultNone) {
        bot.play(*board);
        eng::HeadlessRunner::step();
    }
}

// A board with its layers and no level read, alone on the running scene, for benchmarks that
// place their own pieces. The boards before it are freed by the next frame's autorelease pool.
inline GameLayer* freshBenchBoard() {
    auto* director = eng::Director::getInstance();
    if (!director->getRunningScene()) director->runWithScene(eng::Scene::create());
    auto* scene = director->getRunningScene();
    scene->removeAllChildren();
    auto* board = new GameLayer();
    board->autorelease();
    scene->addChild(board);
    board->initBoardLayers();
    return board;
}
