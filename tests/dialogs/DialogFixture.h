// The level dialogs on a scene of their own, on the virtual clock, with the board's side
// recorded (header only, shared by the dialog tests).
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include <memory>

#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "platform/clock/MonotonicClock.h"
#include "platform/desktop/DesktopJavaSide.h"
#include "screens/level/BoardLink.h"
#include "screens/level/LevelServices.h"
#include "store/DBUtil.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "tests/setup/LevelBoardFixture.h"
#include "tests/store/StoreFixture.h"

// The process's database object lives as long as the test binary, on one file in a folder of
// its own, chosen before the first test makes the object; each test starts it empty.
inline void useProcessDatabase() {
    static const std::string path = makeTempDir() + "game.db";
    DBUtil::dbPath = path;
    GameDao::GetInstance()->emptyDBdata();
    GameDao::lastDatabaseStep();
}

class DialogTest : public LevelBoardTest {
protected:
    void SetUp() override {
        // Before the store's start-up, which already asks the database.
        useProcessDatabase();
        LevelBoardTest::SetUp();
        DeiceInfo::GetInstance()->reset();
        DeiceInfo::GetInstance()->setClocks(&clock_, &mono_);
        useAppState(DesktopOptions().appState);
        GlobalSchedule::resetState();
        GlobalSchedule::setDeviceClock(&clock_);
        scene_ = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene_);
        BoardLink& link = BoardLink::get();
        link = BoardLink();
        link.transToLevelScene = [this](int code) {
            calls.push_back("trans " + std::to_string(code));
        };
        link.ContinueToPlay = [this](int p) { calls.push_back("continue " + std::to_string(p)); };
        link.loseAttempt = [this](int score) { calls.push_back("lose " + std::to_string(score)); };
        link.NextLevel = [this] { calls.push_back("next"); };
        link.EnterGame = [this](int level, int origin) {
            calls.push_back("enter " + std::to_string(level) + " " + std::to_string(origin));
        };
        link.restartAt = [this](int level, bool log) {
            calls.push_back("restart " + std::to_string(level) + (log ? " logged" : ""));
        };
        link.OpenTimer = [this] { calls.push_back("timer"); };
        link.HappyTimeRemoveCallbak = [this] { calls.push_back("bonus ready"); };
        link.callbackAdd3bu = [this](bool use) { calls.push_back(use ? "add3 yes" : "add3 no"); };
    }
    void TearDown() override {
        BoardLink::get() = BoardLink();
        GlobalSchedule::resetState();
        DeiceInfo::GetInstance()->setJavaSide(nullptr);
        DeiceInfo::GetInstance()->setClocks(nullptr, nullptr);
        DeiceInfo::GetInstance()->reset();
        side_.reset();
        LevelBoardTest::TearDown();
    }

    // The desktop stand-in of the Java side answering with this application state.
    void useAppState(const std::string& state) {
        DesktopOptions options;
        options.appState = state;
        auto side = std::make_unique<DesktopJavaSide>(options);
        DeiceInfo::GetInstance()->setJavaSide(side.get());
        DeiceInfo::GetInstance()->reset();
        side_ = std::move(side);
    }
    static void setPower(int power) { GlobalSchedule::PowerCurrentNum = power; }
    // Time passes on both clocks of the game clock.
    void advance(int64_t seconds) {
        clock_.t += seconds;
        mono_.t += seconds;
    }
    TUserDefault* store() const { return TUserDefault::GetInstance(); }
    eng::Scene* scene() const { return scene_; }
    // Touches the widget's centre through the real touch path, a frame apart.
    static void press(eng::ui::Widget* w) {
        ASSERT_NE(w, nullptr);
        eng::Vec2 centre = w->convertToWorldSpace(
            eng::Vec2(w->getContentSize().width / 2, w->getContentSize().height / 2));
        eng::HeadlessRunner::touchBegan(centre);
        eng::HeadlessRunner::step();
        eng::HeadlessRunner::touchEnded(centre);
        eng::HeadlessRunner::step();
    }
    // The purchase rows of "game.db" as "price count payType propType".
    static std::vector<std::string> buyRows() { return dbRows("select f2 from t14 order by id"); }
    // The first column of every row a query of "game.db" selects, once the database caught up.
    static std::vector<std::string> dbRows(const char* sql) {
        GameDao::lastDatabaseStep();
        std::vector<std::string> out;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(GameDao::GetInstance()->dbPath().c_str(), &db, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK) {
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &rows, nullptr);
            while (rows && sqlite3_step(rows) == SQLITE_ROW)
                out.push_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
            sqlite3_finalize(rows);
        }
        sqlite3_close(db);
        return out;
    }
    bool called(const std::string& call) const {
        for (const auto& c : calls) {
            if (c == call) return true;
        }
        return false;
    }

    ManualClock clock_;
    struct HandMonotonic : MonotonicClock {
        int64_t now() const override { return t; }
        int64_t t = 1000;
    } mono_;
    std::unique_ptr<DesktopJavaSide> side_;
    std::vector<std::string> calls;

private:
    eng::Scene* scene_ = nullptr;
};
