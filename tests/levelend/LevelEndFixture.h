// Whole level ends on the real board with the real dialogs, on the virtual clock (header only,
// shared by the level-end tests).
#pragma once

#include <sqlite3.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/base/ZhuyanLayer.h"
#include "board/GameLayer.h"
#include "screens/level/LevelFlow.h"
#include "store/GameDao.h"
#include "tests/dialogs/DialogFixture.h"

// A 3 x 3 level without goals: three fruits on top, boxes below.
inline TinyLevel threeFruitLevel(const char* moves) {
    return {{"1 2 3", "x x x", "x x x"},
            {{"score", "100"}, {"moves", moves}, {"fruit_type1", "0"}}};
}

class LevelEndTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        LevelFlow::install();
    }
    void TearDown() override {
        LevelFlow::uninstall();
        DialogTest::TearDown();
    }

    // The board of `level` as level `number`, in a container over the scene as the entry
    // dialog opens it, played until it takes input.
    GameLayer* playLevel(const TinyLevel& level, int number) {
        writeLevel(level, number);
        store()->setIntegerForKeyT(prefs::kSelectLevel, number);
        ZhuyanLayer* box = ZhuyanLayer::create();
        box->setCanTouch();
        GameLayer* board = GameLayer::create();
        box->addChild(board);
        scene()->addChild(box);
        EXPECT_TRUE(waitForPlay(board));
        return board;
    }
    // The score reaches `score` with `movesLeft` moves left; the next idle check decides.
    static void scoreWith(GameLayer* board, int score, int movesLeft) {
        board->attempt.score = score;
        board->attempt.movesLeft = movesLeft;
    }
    static bool untilPhase(GameLayer* board, LevelEnd::Phase phase, double seconds = 30) {
        return eng::HeadlessRunner::runUntil(
            [board, phase] { return board->levelEnd.phase == phase; }, seconds);
    }
    // The attempt logs in "game.db" once the database thread has written what was queued,
    // each as its fields by name.
    using Log = std::map<std::string, int>;
    static std::vector<Log> battleLogs() {
        GameDao::lastDatabaseStep();
        std::vector<Log> logs;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(GameDao::GetInstance()->dbPath().c_str(), &db, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK) {
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(db, "select f1 || f2 || f3 from t13 order by id", -1, &rows,
                               nullptr);
            while (rows && sqlite3_step(rows) == SQLITE_ROW) {
                logs.push_back(fields(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))));
            }
            sqlite3_finalize(rows);
        }
        sqlite3_close(db);
        return logs;
    }
    static Log lastLog() {
        std::vector<Log> logs = battleLogs();
        return logs.empty() ? Log() : logs.back();
    }
    // "levelId:3;isWin:0;..." as a map.
    static Log fields(const std::string& text) {
        Log out;
        size_t start = 0;
        for (size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
            size_t colon = text.find(':', start);
            if (colon < end) {
                out[text.substr(start, colon - start)] = std::atoi(text.c_str() + colon + 1);
            }
        }
        return out;
    }
    // The dialog of type T inside the board's containers, or null.
    template <class T>
    static T* dialogOn(eng::Node* node) {
        for (eng::Node* child : node->getChildren()) {
            if (auto* d = dynamic_cast<T*>(child)) return d;
            if (T* d = dialogOn<T>(child)) return d;
        }
        return nullptr;
    }
};
