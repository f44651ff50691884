// The game as a benchmark that plays shipped levels needs it: assets, the store on a data
// directory of the run's own and the level loader, set up once per run.
#pragma once

#include "bench/BenchDataDir.h"
#include "board/GameLayer.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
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
